#pragma once
#include <cstddef>
#include <vector>

#include "engine/glyph_atlas.h"
#include "platform/font.h"

// While one lives, pixmap texts gather their glyph quads in drawing order and
// are drawn when the outermost one ends: one draw call for each run of quads
// on one atlas page, whatever their colours. Without one each text is drawn
// at once. Open one around text only: texts in texture fonts draw the queued
// glyphs first, but no other drawing does, so it would end up under them.
class CTextBatch {
 public:
  CTextBatch();
  ~CTextBatch();
  CTextBatch(const CTextBatch&) = delete;
  CTextBatch& operator=(const CTextBatch&) = delete;
};

// How many draw calls drew glyph quads so far (tests).
size_t GlyphDrawCalls();

// Draws the glyphs queued so far. Texts in texture fonts call it before they
// draw, so that an open batch keeps the order of texts of both kinds.
void DrawQueuedGlyphs();

// Adds a text's placed glyphs in the colour 0x00BBGGRR, its raster origin at
// the window position (raster_x, raster_y).
void QueueGlyphs(CGlyphAtlas& atlas, const std::vector<platform::PlacedGlyph>& placed, float raster_x, float raster_y,
                 int colour);
