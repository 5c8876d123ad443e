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

// Alpha textures that the glyphs of every font share, filled shelf by shelf;
// a full page starts another. Sharing them lets a batch of texts in several
// fonts be drawn from one texture, in one draw call.
class CGlyphPages {
 public:
  CGlyphPages() = default;
  ~CGlyphPages();
  CGlyphPages(const CGlyphPages&) = delete;
  CGlyphPages& operator=(const CGlyphPages&) = delete;

  // Uploads the bitmap into the page being filled.
  AtlasGlyph Add(const platform::GlyphBitmap& bitmap);

 private:
  void StartPage();

  std::vector<unsigned int> m_Pages;
  int m_ShelfX = 0, m_ShelfY = 0, m_ShelfHeight = 0;
};

// One font's glyph bitmaps in the shared pages, each glyph uploaded once, on
// its first use.
class CGlyphAtlas {
 public:
  CGlyphAtlas(const platform::Font& font, CGlyphPages& pages) : m_Font(font), m_Pages(pages) {}
  CGlyphAtlas(const CGlyphAtlas&) = delete;
  CGlyphAtlas& operator=(const CGlyphAtlas&) = delete;

  const AtlasGlyph& Find(int glyph);

 private:
  const platform::Font& m_Font;
  CGlyphPages& m_Pages;
  std::vector<AtlasGlyph> m_Glyphs;  // by glyph number; width 0 until added
};

// The atlas of the loaded font of that id, made on first use.
CGlyphAtlas& GlyphAtlasOf(int font_id, const platform::Font& font);
// Deletes every atlas and the pages; needs the OpenGL context they were made in.
void DeleteGlyphAtlases();
