#pragma once
#include <array>
#include "screens/base/table_view.h"
#include <string>
#include <string_view>
#include <vector>

#include "orbitapp/overlay_text.h"

// A text of a screen in English, Traditional and Simplified Chinese.
using LocalizedCaption = std::array<std::u16string_view, 3>;

// The caption's text in a language; none (nullptr) for a language outside 0-2.
const std::u16string_view* CaptionFor(const LocalizedCaption& caption, int language);

// One text of a screen's text table, drawn in font slot + 10 x language.
struct ScreenText {
  LocalizedCaption caption;
  float x;
  float y;
  bool centred;
  int colour;
  int slot;
};

// The table's texts in a language, ready for DrawScreenTexts; rows are left
// out for a language outside 0-2.
std::vector<OverlayText> TextsInLanguage(TableView<ScreenText> table, int language);

// The program's name under the logo actor (0.2 lower, black, font 9 in every language).
OverlayText LogoText(const std::string& logo_actor);

// Draws the texts in the window-pixel projection, which it pushes and pops.
void DrawScreenTexts(const std::vector<OverlayText>& texts);
