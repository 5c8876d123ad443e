#pragma once
#include <vector>

#include "platform/font.h"

// Where a glyph's bitmap lies in an atlas page: the page's texture and the
// bitmap's texel rectangle, its top row at t0.
struct AtlasGlyph {
  unsigned int texture = 0;
  float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
  int width = 0;
  int height = 0;
};

// One font's glyph bitmaps in alpha textures, each glyph uploaded once, on
// its first use. Pages are filled shelf by shelf; a full page starts another.
class CGlyphAtlas {
 public:
  explicit CGlyphAtlas(const platform::Font& font) : m_Font(font) {}
  ~CGlyphAtlas();
  CGlyphAtlas(const CGlyphAtlas&) = delete;
  CGlyphAtlas& operator=(const CGlyphAtlas&) = delete;

  const AtlasGlyph& Find(int glyph);

 private:
  const AtlasGlyph& Add(int glyph);
  void StartPage();

  const platform::Font& m_Font;
  std::vector<AtlasGlyph> m_Glyphs;  // by glyph number; width 0 until added
  std::vector<unsigned int> m_Pages;
  int m_ShelfX = 0, m_ShelfY = 0, m_ShelfHeight = 0;
};

// The atlas of the loaded font of that id, made on first use.
CGlyphAtlas& GlyphAtlasOf(int font_id, const platform::Font& font);
// Deletes every atlas; needs the OpenGL context they were made in.
void DeleteGlyphAtlases();
