#include "engine/text_batch.h"

#include <GL/gl.h>

#include <cmath>

namespace {

// One vertex of a glyph quad: atlas texel, colour and window pixel.
struct GlyphVertex {
  GLfloat s, t;
  GLubyte red, green, blue, alpha;
  GLint x, y;
};

struct PendingGlyphs {
  int open_batches = 0;
  size_t draw_calls = 0;
  std::vector<GlyphVertex> vertices;
  std::vector<unsigned int> textures;  // one a quad
};

PendingGlyphs& Pending() {
  static PendingGlyphs pending;
  return pending;
}

// The window pixel a pixmap is drawn at from a raster position: rounded, as
// the GL rounds the raster position of glDrawPixels.
int RasterPixel(float position) { return static_cast<int>(std::lround(position)); }

// Draws the quads in their order at whole window pixels, one draw call for
// each run on one atlas page.
void DrawPending(PendingGlyphs& pending) {
  if (pending.textures.empty()) return;
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glPushAttrib(GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(viewport[0], viewport[0] + viewport[2], viewport[1], viewport[1] + viewport[3], -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  const GlyphVertex& first_vertex = pending.vertices.front();
  glVertexPointer(2, GL_INT, sizeof(GlyphVertex), &first_vertex.x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(GlyphVertex), &first_vertex.s);
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(GlyphVertex), &first_vertex.red);
  const std::vector<unsigned int>& textures = pending.textures;
  for (size_t first = 0; first < textures.size();) {
    size_t end = first + 1;
    while (end < textures.size() && textures[end] == textures[first]) ++end;
    glBindTexture(GL_TEXTURE_2D, textures[first]);
    glDrawArrays(GL_QUADS, static_cast<GLint>(4 * first), static_cast<GLsizei>(4 * (end - first)));
    ++pending.draw_calls;
    first = end;
  }
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopClientAttrib();
  glPopAttrib();
  pending.vertices.clear();
  pending.textures.clear();
}

}  // namespace

size_t GlyphDrawCalls() { return Pending().draw_calls; }

void DrawQueuedGlyphs() { DrawPending(Pending()); }

CTextBatch::CTextBatch() { ++Pending().open_batches; }

CTextBatch::~CTextBatch() {
  PendingGlyphs& pending = Pending();
  if (--pending.open_batches == 0) DrawPending(pending);
}

void QueueGlyphs(CGlyphAtlas& atlas, const std::vector<platform::PlacedGlyph>& placed, float raster_x, float raster_y,
                 int colour) {
  PendingGlyphs& pending = Pending();
  const GLubyte red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  for (const platform::PlacedGlyph& glyph : placed) {
    const AtlasGlyph& image = atlas.Find(glyph.glyph);
    // Stepped there and back in float, as a pixmap glyph steps the raster
    // position, so that the rounding matches.
    raster_x += static_cast<float>(glyph.dx);
    raster_y += static_cast<float>(glyph.dy);
    const GLint left = RasterPixel(raster_x), bottom = RasterPixel(raster_y);
    const GLint right = left + image.width, top = bottom + image.height;
    pending.vertices.push_back({image.s0, image.t1, red, green, blue, 255, left, bottom});
    pending.vertices.push_back({image.s1, image.t1, red, green, blue, 255, right, bottom});
    pending.vertices.push_back({image.s1, image.t0, red, green, blue, 255, right, top});
    pending.vertices.push_back({image.s0, image.t0, red, green, blue, 255, left, top});
    pending.textures.push_back(image.texture);
    raster_x -= static_cast<float>(glyph.dx);
    raster_y -= static_cast<float>(glyph.dy);
  }
  if (pending.open_batches == 0) DrawPending(pending);
}
