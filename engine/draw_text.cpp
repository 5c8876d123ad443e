#include "engine/draw_text.h"

#include <GL/gl.h>

#include "engine/font_table.h"
#include "engine/math/math_utils.h"
#include "engine/render_engine.h"
#include "engine/scene_manager.h"
#include "platform/fatal_check.h"
#include "platform/unicode.h"

CTextContext& CTextContext::Shared() {
  static CTextContext context;
  return context;
}

namespace {

void DrawLaidOut(CTextContext& context, const std::wstring& text, float x, float y, uint8_t centred, int colour,
                 int font_id) {
  const auto font = FontTable().find(font_id);
  if (font == FontTable().end()) platform::FatalCheck("Font not found");
  context.m_FontId = font_id;
  context.m_Layout.SetFont(font->second.get());

  const CRenderEngine& engine = CRenderEngine::GetInstance();
  const float width = static_cast<float>(engine.m_Width);
  const float height = static_cast<float>(engine.m_Height);
  const float aspect = engine.m_Aspect;
  const float half_height = CSceneManager::GetInstance().GetOrthoSize();
  const float pixel_x = MapRange(-aspect * half_height, aspect * half_height, 0.0f, width, x);
  const float pixel_y = MapRange(-half_height, half_height, 0.0f, height, y);

  // The layout is shared: another drawing site may have left it centred over
  // some line, which would move the measured box and put the text elsewhere.
  context.m_Layout.SetLineLength(width);
  context.m_Layout.SetAlignment(platform::TextAlignment::kLeft);
  float shift = 0.0f;
  if (centred) shift = -0.5f * context.m_Layout.MeasureRight(text);

  glPushAttrib(GL_LIST_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT);
  glEnable(GL_TEXTURE_2D);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glColor3ub(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  glTranslatef(shift, 0.0f, 0.0f);
  // Pixmap fonts draw at the raster position (taking the colour set before it
  // as theirs); texture fonts draw quads at the model-view origin, so they
  // are moved to the same pixel.
  glRasterPos2f(pixel_x, pixel_y);
  if (font->second->Kind() == platform::FontKind::kTexture) glTranslatef(pixel_x, pixel_y, 0.0f);
  context.m_Layout.Render(text);
  glColor3ub(255, 255, 255);
  glPopMatrix();
  glDisable(GL_TEXTURE_2D);
  glPopAttrib();
}

}  // namespace

void DrawText(CTextContext& context, const std::u16string& text, float x, float y, uint8_t centred, int colour,
              int font_id) {
  DrawLaidOut(context, platform::Utf16ToWide(text), x, y, centred, colour, font_id);
}

void DrawText(CTextContext& context, const std::string& text, float x, float y, uint8_t centred, int colour,
              int font_id) {
  DrawLaidOut(context, platform::Latin1ToWide(text), x, y, centred, colour, font_id);
}
