/*
 * Helpers that draw overlay and scene texts and build the distance scale's labels.
 * DrawOverlayTextList draws a prepared list through the shared text context. DrawOverlayText and
 * DrawOverlayTextNarrow pass scene texts to DrawSceneText with a width of 1024 or the window's
 * pixel width. RingLabelTexts formats the scale with Fraction, and Shortened cuts long texts.
 */
#include "orbitapp/overlay_text.h"

#include <cmath>
#include <cstdio>

#include "engine/draw_text.h"
#include "engine/font_table.h"
#include "engine/render_engine.h"
#include "engine/text_batch.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/orbit_scale.h"
#include "webservice/document_records.h"

namespace {

// The whole distance D over the divisor: whole when it divides evenly, else
// with one decimal. D stays a double, as the largest float distances lie far
// beyond the range of int.
std::string Fraction(double distance, int divisor) {
  char text[64];
  const double part = distance / divisor;
  // D = 1000 with divisor 8 prints 125; D = 1003 prints 125.4.
  std::snprintf(text, sizeof text, std::fmod(distance, divisor) == 0 ? "%.0f" : "%.1f", part);
  return text;
}

}  // namespace

void DrawOverlayTextList(const std::vector<OverlayText>& texts) {
  // One CTextBatch spans every entry of the list.
  const CTextBatch batch;
  for (const OverlayText& entry : texts) {
    DrawText(CTextContext::Shared(), entry.text, entry.x, entry.y, entry.centred ? 1 : 0, entry.colour, entry.font);
  }
}

int SlotFont(int slot, int language) {
  // Outside languages 0 to 2 the English regular 12 font is used, whatever the slot.
  return language >= 0 && language <= 2 ? FontId(slot, language) : FontId(FONT_REGULAR_12, LANGUAGE_ENGLISH);
}

void DrawOverlayText(const std::u16string& text, float x, float y, int colour, int font_id) {
  DrawSceneText(text, x, y, colour, font_id, 1024.0f);
}

void DrawOverlayTextNarrow(float x, float y, int colour, const std::string& text) {
  DrawSceneText(text, x, y, colour, FONT_TEXTURE_BOLD_24, static_cast<float>(CRenderEngine::GetInstance().m_Width));
}

std::vector<std::string> RingLabelTexts(float largest_distance) {
  // A zero, negative, infinite or NaN largest distance yields only the "0" label.
  if (!HasOrbitScale(largest_distance)) return {"0"};
  // Cut before dividing: 1000.9 gives D = 1000 and labels 0, 125, 250, 500, 1000.
  const double whole = std::trunc(static_cast<double>(largest_distance));
  return {"0", Fraction(whole, 8), Fraction(whole, 4), Fraction(whole, 2), Fraction(whole, 1)};
}

std::u16string Shortened(const std::u16string& text, size_t limit, size_t keep) {
  // A text of exactly `limit` units is cut too: limit 20, keep 15 turns a 20-unit text into 15
  // units plus "...".
  return text.size() >= limit ? text.substr(0, keep) + u"..." : text;
}
