/*
 * Supplies the pieces that the information page and the full-size ad share: the sprite rows of
 * their frame and waiting box, the connection-error message, and the texts drawn over them.
 * AddCaptionOn reads an actor's current transform, so each caption follows wherever the frame
 * placed its actor. CFullPageScreen draws the 2-D queue and then the shared message box again on
 * top of it, and on exit hides that box and clears both of its lines.
 */
#include "screens/logon/full_page.h"

#include "engine/actor.h"
#include "engine/font_table.h"
#include "engine/mesh_component.h"
#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "screens/base/screen_texts.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

constexpr int kCaptionSlot = FONT_BOLD_14;
constexpr float kCaptionDrop = 0.15f;
const LocalizedCaption kLoading = {TXT_LOADING_EN, TXT_LOADING_TC, TXT_LOADING_SC};
const LocalizedCaption kDone = {u"Done", u"完成", u"完成"};

// The caption centred on an actor, a little below its centre.
void AddCaptionOn(std::vector<OverlayText>& texts, const char* actor, const LocalizedCaption& caption,
                  int language) {
  const std::u16string_view* text = CaptionFor(caption, language);
  // When CaptionFor gives no text for the language, the caption is left out and the actor is never
  // looked up.
  if (!text) return;
  const auto& transform = FindActor(actor)->GetTransform();
  texts.push_back({std::u16string(*text), transform->GetX(), transform->GetY() - kCaptionDrop, true, kWhite,
                   FontId(kCaptionSlot, language)});
}

}  // namespace

const SpriteRow kFullPageFrame[4] = {
    {"InfoBg", World(0), World(0), 1, 1, "Sheet.png", {1024, 0, 2046, 768}, 2, SPRITE_PICTURE},
    {"InfoTopBar", World(0), OfY(0.95f), 26.9623f, 1.42589f, "Sheet.png", {30, 1248, 1070, 1303}, 2, SPRITE_PICTURE},
    {"InfoLogo", OfX(-0.05f), OfY(0.95f), 2.7337f, 0.9633f, "Sheet.png", {1370, 1386, 1475, 1423}, 2, SPRITE_PICTURE},
    {"InfoDone", OfX(-0.9f), OfY(0.95f), 1.3171f, 0.7455f, "Sheet.png", {1127, 952, 1180, 982}, 2, SPRITE_SELECTABLE},
};

const SpriteRow kFullPageWaitingBox = {
    "InfoMessageBox", World(0), World(0), 5, 1.5f, "Sheet.png", {1220, 1883, 1510, 2023}, 2, SPRITE_PICTURE};

const LocalizedMessage kConnectionErrorMessage = {
    {TXT_CONNECTION_ERROR_EN, u"Please try again later"},
    {TXT_CONNECTION_ERROR_TC, u""},
    {TXT_CONNECTION_ERROR_SC, u""},
};

std::vector<OverlayText> FullPageTexts(const CSarvane& app, bool waiting) {
  std::vector<OverlayText> texts;
  // The Loading caption is added only on waiting frames and comes before the Done caption, the
  // logo text and the message box texts.
  if (waiting) AddCaptionOn(texts, "InfoMessageBox", kLoading, app.m_Language);
  AddCaptionOn(texts, "InfoDone", kDone, app.m_Language);
  texts.push_back(LogoText("InfoLogo"));
  const std::vector<OverlayText> message = app.MessageBoxTexts();
  texts.insert(texts.end(), message.begin(), message.end());
  return texts;
}

void CFullPageScreen::OnExit() {
  App().HideMessageBox();
  // Both lines are cleared as well as the box being hidden, so that the page's connection-error
  // lines stay out of the shared message box's texts after the page is left.
  App().m_MessageLine1.clear();
  App().m_MessageLine2.clear();
}

void CFullPageScreen::DrawPage() const {
  CSceneManager::GetInstance().ApplyOrthoProjection();
  CRenderQueue::GetInstance().Render2D();
  // With the shared box hidden, only the 2-D queue is drawn; otherwise the geometry of its two
  // actors is rendered once more, above the page.
  if (!App().m_MessageBoxShown) return;
  for (const char* name : {"MessageBox", "OKBtn"}) FindActor(name)->GetComponent(COMPONENT_GEOMETRY)->Render();
}

void StretchWholeTexture(const ActorPtr& actor) {
  // The default submesh is the one the pages set their textures on, so a texture set there fills
  // the quad.
  actor->GetMesh()->SetWholePictureUV(std::string(Constants::SUBMESH_DEFAULT));
}
