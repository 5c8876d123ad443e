/*
 * Draws overlay and scene text through a CTextContext, whose layout each call sets up anew with
 * font, line length and alignment. Pixmap fonts go through the raster position: their kept layouts
 * from TextLayouts are placed once, and their glyphs are queued with the glyph atlas. Texture
 * fonts render the layout directly, after DrawQueuedGlyphs is called. Each drawing call pushes the
 * attribute groups it changes.
 */
#include "engine/draw_text.h"

#include <GL/gl.h>

#include "engine/font_table.h"
#include "engine/glyph_atlas.h"
#include "engine/math/math_utils.h"
#include "engine/render_engine.h"
#include "engine/scene_manager.h"
#include "engine/text_batch.h"
#include "engine/text_layouts.h"
#include "platform/fatal_check.h"
#include "platform/unicode.h"

// One context for the program, created on first use.
CTextContext& CTextContext::Shared() {
  static CTextContext context;
  return context;
}

// The overlay's half-height is the scene's ortho size, and its half-width is that times the
// aspect; these bounds are mapped onto the window's width and height.
OverlayPixel OverlayPointToPixel(float x, float y) {
  const CRenderEngine& engine = CRenderEngine::GetInstance();
  const float aspect = engine.m_Aspect;
  const float half_height = CSceneManager::GetInstance().GetOrthoSize();
  return {MapRange(-aspect * half_height, aspect * half_height, 0.0f, static_cast<float>(engine.m_Width), x),
          MapRange(-half_height, half_height, 0.0f, static_cast<float>(engine.m_Height), y)};
}

namespace {

// An id missing from FontTable is fatal.
platform::Font& LoadedFont(int font_id) {
  const auto font = FontTable().find(font_id);
  if (font == FontTable().end()) platform::FatalCheck("Font not found");
  return *font->second;
}

// The colour is 0x00BBGGRR: 0x0000FF is pure red, 0xFF0000 pure blue, and the top byte is dropped.
void SetColour(int colour) { glColor3ub(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// A pixmap text whose raster origin is (pixel_x, pixel_y) moved by `shift` in
// the model-view: nothing when that origin lies outside the view, as with a
// raster position.
void DrawPixmapText(CTextContext& context, int font_id, platform::Font& font, const std::wstring& text,
                    float line_length, float pixel_x, float pixel_y, float shift, int colour) {
  // The shift is applied only while the raster position is set, so it moves the origin and leaves
  // the model-view as it was.
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslatef(shift, 0.0f, 0.0f);
  glRasterPos2f(pixel_x, pixel_y);
  glPopMatrix();
  // A raster position outside the view is invalid and nothing is drawn; otherwise its window
  // coordinates become the glyphs' origin.
  GLint valid = GL_FALSE;
  glGetIntegerv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
  if (!valid) return;
  GLfloat raster[4];
  glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);

  // Layouts are kept per font, line length and text, so a text's glyphs are placed once and reused
  // on later frames.
  KeptLayout& layout = TextLayouts().Find(font_id, line_length, text);
  if (!layout.placed) {
    context.m_Layout.Place(text, layout.glyphs);
    layout.placed = true;
  }
  QueueGlyphs(GlyphAtlasOf(font_id, font), layout.glyphs, raster[0], raster[1], colour);
}

void DrawLaidOut(CTextContext& context, const std::wstring& text, float x, float y, uint8_t centred, int colour,
                 int font_id) {
  platform::Font& font = LoadedFont(font_id);
  // The shared layout takes this font before anything is measured or placed.
  context.m_FontId = font_id;
  context.m_Layout.SetFont(&font);

  const float width = static_cast<float>(CRenderEngine::GetInstance().m_Width);
  const OverlayPixel pixel = OverlayPointToPixel(x, y);

  // The layout is shared: another drawing site may have left it centred over
  // some line, which would move the measured box and put the text elsewhere.
  context.m_Layout.SetLineLength(width);
  context.m_Layout.SetAlignment(platform::TextAlignment::kLeft);
  // Centring shifts the text left by half its measured right edge: a text 200 pixels wide starts
  // 100 pixels left of the point.
  float shift = 0.0f;
  if (centred) {
    // The right edge is kept in the layout record for this font, window width and text, so it is
    // measured only once.
    KeptLayout& layout = TextLayouts().Find(font_id, width, text);
    if (!layout.measured) {
      layout.right = context.m_Layout.MeasureRight(text);
      layout.measured = true;
    }
    shift = -0.5f * layout.right;
  }

  // The enables, matrix mode, list base and current colour changed below are restored by the
  // matching pop.
  glPushAttrib(GL_LIST_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT);
  if (font.Kind() == platform::FontKind::kPixmap) {
    DrawPixmapText(context, font_id, font, text, width, pixel.x, pixel.y, shift, colour);
  } else {
    // Texture fonts draw quads at the model-view origin, moved to the pixel.
    DrawQueuedGlyphs();
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    SetColour(colour);
    // The quads start at the overlay pixel, moved left by the centring shift.
    glTranslatef(shift + pixel.x, pixel.y, 0.0f);
    context.m_Layout.Render(text);
    glPopMatrix();
  }
  glColor3ub(255, 255, 255);
  glPopAttrib();
}

// Texture-font text, centred on its line, in whatever projection is set, drawn from an identity
// model-view.
void DrawPlaced(const std::wstring& text, float x, float y, int colour, int font_id, float line_length) {
  CTextContext& context = CTextContext::Shared();
  context.m_FontId = font_id;
  context.m_Layout.SetFont(&LoadedFont(font_id));
  context.m_Layout.SetAlignment(platform::TextAlignment::kCentre);
  context.m_Layout.SetLineLength(line_length);
  DrawQueuedGlyphs();
  glPushAttrib(GL_LIST_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT);
  glEnable(GL_TEXTURE_2D);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // Scaling by 0.02 and then translating by (51x - 500, 51y) puts the origin at (1.02x - 10,
  // 1.02y): x = 10 gives 0.02 * 10 = 0.2, and z = 1.
  glScalef(0.02f, 0.02f, 1.0f);
  glTranslatef(51.0f * x - 500.0f, 51.0f * y, 1.0f);
  SetColour(colour);
  context.m_Layout.Render(text);
  glColor3ub(255, 255, 255);
  glPopMatrix();
  glDisable(GL_TEXTURE_2D);
  glPopAttrib();
}

}  // namespace

void DrawText(CTextContext& context, const std::u16string& text, float x, float y, uint8_t centred, int colour,
              int font_id) {
  // UTF-16 text is widened before layout.
  DrawLaidOut(context, platform::Utf16ToWide(text), x, y, centred, colour, font_id);
}

void DrawText(CTextContext& context, const std::string& text, float x, float y, uint8_t centred, int colour,
              int font_id) {
  // Each byte becomes one character.
  DrawLaidOut(context, platform::Latin1ToWide(text), x, y, centred, colour, font_id);
}

// Takes the pixmap path whatever the font's kind, never centres, and always draws white.
void DrawParagraph(const std::u16string& text, float x, float y, int font_id, float line_length) {
  CTextContext& context = CTextContext::Shared();
  platform::Font& font = LoadedFont(font_id);
  context.m_FontId = font_id;
  context.m_Layout.SetFont(&font);
  context.m_Layout.SetLineLength(line_length);
  context.m_Layout.SetAlignment(platform::TextAlignment::kLeft);

  const CRenderEngine& engine = CRenderEngine::GetInstance();
  const float h = CSceneManager::GetInstance().GetOrthoSize();
  const float a = engine.m_Aspect;
  glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_LIST_BIT);
  // Window pixel = width * (x + a*h) / (2*a*h): with a = 1.5, h = 10 and width 1200, x = 0 gives
  // 1200 * 15 / 30 = 600, the middle.
  DrawPixmapText(context, font_id, font, platform::Utf16ToWide(text), line_length,
                 static_cast<float>(engine.m_Width) * (x + a * h) / (2 * a * h),
                 static_cast<float>(engine.m_Height) * (y + h) / (2 * h), 0.0f, 0xFFFFFF);
  glColor3ub(255, 255, 255);
  glPopAttrib();
}

void DrawSceneText(const std::u16string& text, float x, float y, int colour, int font_id, float line_length) {
  DrawPlaced(platform::Utf16ToWide(text), x, y, colour, font_id, line_length);
}

void DrawSceneText(const std::string& text, float x, float y, int colour, int font_id, float line_length) {
  DrawPlaced(platform::Latin1ToWide(text), x, y, colour, font_id, line_length);
}

// Ends in GL_MODELVIEW mode with an identity model-view, which later drawing relies on.
void SetTextureScaleY(float y) {
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glScalef(1.0f, y, 1.0f);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}
