#include "orbitapp/overlay_text.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>

#include "engine/draw_text.h"
#include "engine/font_table.h"
#include "engine/render_engine.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/orbit_scale.h"
#include "platform/fatal_check.h"
#include "platform/unicode.h"
#include "webservice/document_records.h"

namespace {

platform::Font* RegisteredFont(int font_id) {
  const auto font = FontTable().find(font_id);
  if (font == FontTable().end()) platform::FatalCheck("Font not found");
  return font->second.get();
}

// Renders the text with the layout centred, scaled and moved so that the
// layout's origin lands at (1.02 x - 10, 1.02 y) in the current projection.
void DrawPlaced(const std::wstring& text, float x, float y, int colour, int font_id, float line_length) {
  CTextContext& context = CTextContext::Shared();
  context.m_FontId = font_id;
  context.m_Layout.SetFont(RegisteredFont(font_id));
  context.m_Layout.SetAlignment(platform::TextAlignment::kCentre);
  context.m_Layout.SetLineLength(line_length);
  glPushAttrib(GL_LIST_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT);
  glEnable(GL_TEXTURE_2D);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glScalef(0.02f, 0.02f, 1.0f);
  glTranslatef(51.0f * x - 500.0f, 51.0f * y, 1.0f);
  glColor3ub(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  context.m_Layout.Render(text);
  glColor3ub(255, 255, 255);
  glPopMatrix();
  glDisable(GL_TEXTURE_2D);
  glPopAttrib();
}

// The whole distance D over the divisor: whole when it divides evenly, else
// with one decimal. D stays a double, as the largest float distances lie far
// beyond the range of int.
std::string Fraction(double distance, int divisor) {
  char text[64];
  const double part = distance / divisor;
  std::snprintf(text, sizeof text, std::fmod(distance, divisor) == 0 ? "%.0f" : "%.1f", part);
  return text;
}

}  // namespace

void DrawOverlayTextList(const std::vector<OverlayText>& texts) {
  for (const OverlayText& entry : texts) {
    DrawText(CTextContext::Shared(), entry.text, entry.x, entry.y, entry.centred ? 1 : 0, entry.colour, entry.font);
  }
}

void SetTextureScaleY(float y) {
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glScalef(1.0f, y, 1.0f);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

int SlotFont(int slot, int language) {
  return language >= 0 && language <= 2 ? FontId(slot, language) : FontId(FONT_REGULAR_12, LANGUAGE_ENGLISH);
}

void DrawOverlayText(const std::u16string& text, float x, float y, int colour, int font_id) {
  DrawPlaced(platform::Utf16ToWide(text), x, y, colour, font_id, 1024.0f);
}

void DrawOverlayTextNarrow(float x, float y, int colour, const std::string& text) {
  DrawPlaced(platform::Latin1ToWide(text), x, y, colour, FONT_TEXTURE_BOLD_24,
             static_cast<float>(CRenderEngine::GetInstance().m_Width));
}

std::vector<std::string> RingLabelTexts(float largest_distance) {
  if (!HasOrbitScale(largest_distance)) return {"0"};
  const double whole = std::trunc(static_cast<double>(largest_distance));
  return {"0", Fraction(whole, 8), Fraction(whole, 4), Fraction(whole, 2), Fraction(whole, 1)};
}

std::u16string Shortened(const std::u16string& text, size_t limit, size_t keep) {
  return text.size() >= limit ? text.substr(0, keep) + u"..." : text;
}
