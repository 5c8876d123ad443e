/*
 * Builds and draws a screen's overlay texts. Each table row is resolved to one language and its
 * font, and the logo caption is placed relative to the logo actor.
 */
#include "screens/base/screen_texts.h"

#include "engine/actor.h"
#include "engine/font_table.h"
#include "engine/math/math_utils.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "webservice/document_records.h"

namespace {

constexpr int kLogoFont = FontId(FONT_BOLD_20, LANGUAGE_ENGLISH);
constexpr float kLogoTextDrop = 0.2f;

}  // namespace

const std::u16string_view* CaptionFor(const LocalizedCaption& caption, int language) {
  // The range check keeps any other language value from indexing past the three-entry caption
  // array.
  if (language < 0 || language > 2) return nullptr;
  return &caption[static_cast<size_t>(language)];
}

std::vector<OverlayText> TextsInLanguage(TableView<ScreenText> table, int language) {
  std::vector<OverlayText> texts;
  for (const ScreenText& row : table) {
    const std::u16string_view* text = CaptionFor(row.caption, language);
    if (!text) continue;
    texts.push_back({std::u16string(*text), row.x, row.y, row.centred, row.colour, FontId(row.slot, language)});
  }
  return texts;
}

OverlayText LogoText(const std::string& logo_actor) {
  // The actor must exist, because its transform is read at once. The caption sits kLogoTextDrop
  // below the actor's position.
  const auto& transform = FindActor(logo_actor)->GetTransform();
  return {u"Kavlen-qx", transform->GetX(), transform->GetY() - kLogoTextDrop, false, kBlack, kLogoFont};
}

void DrawScreenTexts(const std::vector<OverlayText>& texts) {
  // The guard's lifetime spans the draw, so the projection is restored when it leaves scope.
  const CScopedOrtho2D window_pixels;
  DrawOverlayTextList(texts);
}
