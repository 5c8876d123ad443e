/*
 * Keeps a modal message box's state and turns it into overlay texts, and draws the orbit view's
 * distance scale. ShowMessage picks the message's lines for the current language, stores them and
 * enables the box and OK button actors. HideMessageBox clears the flag and disables those actors.
 * MessageBoxTexts reads the stored lines and the flag each frame, and DrawMessageBoxText draws
 * that list. DrawRingLabels sets the texture's vertical scale to 1 for the labels and back to -1
 * after.
 */
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/overlay_text.h"
#include "orbitapp/sarvane.h"
#include "webservice/constants.h"

namespace {

// The button caption per language; a language without one draws none.
struct Caption {
  std::u16string_view text;
  int font;
};
const Caption kOkCaptions[] = {{u"OK", 3}, {Constants::TXT_OK_TC, 13}, {Constants::TXT_OK_SC, 23}};

// The distance scale stands at the orbit radii of 0, D/8, D/4, D/2 and D.
constexpr float kRingLabelHeights[] = {2.1f, 3.1f, 4.1f, 6.1f, 10.0f};

}  // namespace

void CSarvane::ShowMessageBox() {
  m_MessageBoxShown = 1;
  FindActor("MessageBox")->EnableAllComponents();
  FindActor("OKBtn")->EnableAllComponents();
}

void CSarvane::HideMessageBox() {
  m_MessageBoxShown = 0;
  FindActor("MessageBox")->DisableAllComponents();
  FindActor("OKBtn")->DisableAllComponents();
}

void CSarvane::ShowMessage(const LocalizedMessage& message) {
  // Any language outside 0 to 2 shows the English lines.
  const MessageLines& lines = message[m_Language >= 0 && m_Language <= 2 ? m_Language : LANGUAGE_ENGLISH];
  m_MessageLine1 = lines.m_Line1;
  m_MessageLine2 = lines.m_Line2;
  ShowMessageBox();
}

std::vector<OverlayText> CSarvane::MessageBoxTexts() const {
  std::vector<OverlayText> texts;
  // A hidden box adds nothing, so callers can merge the result unconditionally.
  if (m_MessageBoxShown == 0) return texts;
  const int line_font = SlotFont(FONT_REGULAR_14, m_Language);
  texts.push_back({m_MessageLine1, 0.0f, 0.7f, true, kWhite, line_font});
  if (!m_MessageLine2.empty()) texts.push_back({m_MessageLine2, 0.0f, 0.3f, true, kWhite, line_font});
  // The OK caption needs a row of kOkCaptions, so only languages 0 to 2 get one, centred 0.15
  // below the button actor.
  if (m_Language >= 0 && m_Language <= 2) {
    const auto& button = FindActor("OKBtn")->GetTransform();
    const Caption& caption = kOkCaptions[m_Language];
    texts.push_back({std::u16string(caption.text), button->GetX(), button->GetY() - 0.15f, true, kWhite, caption.font});
  }
  return texts;
}

void CSarvane::DrawMessageBoxText() { DrawOverlayTextList(MessageBoxTexts()); }

void CSarvane::DrawRingLabels() {
  if (m_PlanetList.empty()) return;
  SetTextureScaleY(1.0f);
  const auto labels = RingLabelTexts(m_MaxPlanetDistance);
  // Each label takes the height at its index; RingLabelTexts gives five labels, or only the 0 when
  // the orbits have no scale.
  for (size_t i = 0; i < labels.size(); ++i) DrawOverlayTextNarrow(0.0f, kRingLabelHeights[i], kBlack, labels[i]);
  SetTextureScaleY(-1.0f);
}
