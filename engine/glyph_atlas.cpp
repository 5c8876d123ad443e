/*
 * Keeps glyph bitmaps in shared 512 by 512 alpha textures packed in shelves. Each glyph goes to
 * the right of the last one on the current shelf. A glyph too wide for that shelf opens a new
 * shelf below, and one too tall for the space left opens a new page. CGlyphAtlas caches one font's
 * placements by glyph number and uploads each glyph on its first request. GlyphAtlasOf keeps one
 * atlas per font id, all over a single shared CGlyphPages.
 */
#include "engine/glyph_atlas.h"

#include <GL/gl.h>

#include <map>
#include <memory>

#include "platform/fatal_check.h"

namespace {

// Large enough for some hundred glyphs of the biggest face a page.
constexpr int kPageSize = 512;

}  // namespace

CGlyphPages::~CGlyphPages() {
  // All pages are freed in one call, so this needs the context they were made in.
  if (!m_Pages.empty()) glDeleteTextures(static_cast<GLsizei>(m_Pages.size()), m_Pages.data());
}

void CGlyphPages::StartPage() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Nearest filtering and clamping keep samples from taking in texels of neighbouring glyphs or of
  // the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A null pointer allocates the page without data, so only the uploaded rectangles hold defined
  // texels.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, kPageSize, kPageSize, 0, GL_ALPHA, GL_UNSIGNED_BYTE, nullptr);
  m_Pages.push_back(texture);
  m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
}

AtlasGlyph CGlyphPages::Add(const platform::GlyphBitmap& bitmap) {
  if (bitmap.width > kPageSize || bitmap.height > kPageSize) platform::FatalCheck("Glyph larger than its atlas");
  // For example, at shelf x 500 a glyph 20 wide would end at 520, past 512, so a new shelf starts
  // at y plus the tallest height on the old shelf.
  if (m_ShelfX + bitmap.width > kPageSize) {
    m_ShelfX = 0;
    m_ShelfY += m_ShelfHeight;
    m_ShelfHeight = 0;
  }
  // This also makes the first page. StartPage resets the shelf to the page's top left corner.
  if (m_Pages.empty() || m_ShelfY + bitmap.height > kPageSize) StartPage();

  glPushAttrib(GL_TEXTURE_BIT);
  // Glyph rows are width bytes long, not padded to 4, hence alignment 1. The pushes restore the
  // caller's texture binding and unpack state.
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glBindTexture(GL_TEXTURE_2D, m_Pages.back());
  glTexSubImage2D(GL_TEXTURE_2D, 0, m_ShelfX, m_ShelfY, bitmap.width, bitmap.height, GL_ALPHA, GL_UNSIGNED_BYTE,
                  bitmap.coverage.data());
  glPopClientAttrib();
  glPopAttrib();

  AtlasGlyph placed;
  const float scale = 1.0f / kPageSize;
  placed.texture = m_Pages.back();
  // For example, a glyph at x 100 that is 20 wide gets s0 = 100/512 ≈ 0.195 and s1 = 120/512 ≈
  // 0.234.
  placed.s0 = m_ShelfX * scale;
  placed.t0 = m_ShelfY * scale;
  placed.s1 = (m_ShelfX + bitmap.width) * scale;
  placed.t1 = (m_ShelfY + bitmap.height) * scale;
  placed.width = bitmap.width;
  placed.height = bitmap.height;
  m_ShelfX += bitmap.width;
  if (bitmap.height > m_ShelfHeight) m_ShelfHeight = bitmap.height;
  return placed;
}

const AtlasGlyph& CGlyphAtlas::Find(int glyph) {
  // A width of 0 marks a slot that has not been filled yet.
  if (glyph < static_cast<int>(m_Glyphs.size()) && m_Glyphs[glyph].width != 0) return m_Glyphs[glyph];
  if (glyph >= static_cast<int>(m_Glyphs.size())) m_Glyphs.resize(glyph + 1);
  return m_Glyphs[glyph] = m_Pages.Add(m_Font.Glyph(glyph));
}

namespace {

struct GlyphAtlases {
  // Declared first, so destroyed after the atlases that point into it.
  std::unique_ptr<CGlyphPages> pages;
  std::map<int, std::unique_ptr<CGlyphAtlas>> by_font;
};

GlyphAtlases& Atlases() {
  static GlyphAtlases atlases;
  return atlases;
}

}  // namespace

CGlyphAtlas& GlyphAtlasOf(int font_id, const platform::Font& font) {
  GlyphAtlases& atlases = Atlases();
  // The pages are made on the first request for any atlas, not at static initialisation.
  if (!atlases.pages) atlases.pages = std::make_unique<CGlyphPages>();
  std::unique_ptr<CGlyphAtlas>& atlas = atlases.by_font[font_id];
  if (!atlas) atlas = std::make_unique<CGlyphAtlas>(font, *atlases.pages);
  return *atlas;
}

void DeleteGlyphAtlases() {
  // The atlases are cleared before the pages they refer to.
  Atlases().by_font.clear();
  Atlases().pages.reset();
}
