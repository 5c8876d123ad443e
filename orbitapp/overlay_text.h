#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw_text.h"

// One text of the window's furniture, drawn with DrawText at a 2-D overlay
// position in a 0x00BBGGRR colour.
struct OverlayText {
  std::u16string text;
  float x = 0.0f;
  float y = 0.0f;
  bool centred = true;
  int colour = 0;
  int font = 0;
};

inline constexpr int kWhite = static_cast<int>(0xFFFFFFFF);
inline constexpr int kBlack = static_cast<int>(0xFF000000);

// Draws the texts in order through the shared text context; the caller has
// pushed the window-pixel projection (CScopedOrtho2D).
void DrawOverlayTextList(const std::vector<OverlayText>& texts);

// The pixmap font of a style slot in a language (slot + 10 per language);
// font 0 for a language that has none.
int SlotFont(int slot, int language);

// Draws a text with a texture font in the projection in force (scene texts
// such as the selected planet's name), centred about 10.24 units right of
// (1.02 x - 10, 1.02 y). The caller makes the texture matrix the identity.
void DrawOverlayText(const std::u16string& text, float x, float y, int colour, int font_id);
// The same for a narrow (Latin-1) text in font 36, laid out over the window's width.
void DrawOverlayTextNarrow(float x, float y, int colour, const std::string& text);

// The distance scale's labels at orbit radii 2, 3, 4, 6 and 10: 0, D/8, D/4,
// D/2 and D, D being the largest distance cut to a whole number; only the 0
// when the orbits have no scale (HasOrbitScale).
std::vector<std::string> RingLabelTexts(float largest_distance);

// The text cut to its first `keep` units followed by "..." when it has at
// least `limit` units.
std::u16string Shortened(const std::u16string& text, size_t limit, size_t keep);
