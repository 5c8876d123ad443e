// The full-size ad of the current language over the whole window, pushed by
// a click on the small ad; its picture is obtained on the second frame.
#include "engine/geometry_component.h"
#include "engine/message_ids.h"
#include "screens/base/message_box_keys.h"
#include "screens/base/screen_base.h"
#include "screens/base/screen_texts.h"
#include "screens/logon/full_page.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

constexpr char kAdSprite[] = "AdBoxFull";
const SpriteRow kAdPicture = {kAdSprite, World(0.05f), World(-1.07f), 26.66f, 20, "", {0, 0, 0, 0}, 3,
                               SPRITE_HIDDEN};

class CAdBoxState : public CFullPageScreen {
 public:
  void OnEnter() override {
    m_Load.Start();
    CreateOwnSprites(kFullPageFrame);
    ScaleToWindow(FindActor("InfoBg"));
    const WindowExtent extent = MeasureWindowExtent();
    Own(CreateSpriteFromRow(App(), kFullPageWaitingBox, extent));
    Own(CreateSpriteFromRow(App(), kAdPicture, extent));
  }

  void Render() override {
    DrawPage();
    const CWaitingFrames::Phase phase = m_Load.NextFrame();
    std::vector<OverlayText> texts = FullPageTexts(App(), phase == CWaitingFrames::Phase::kShowWaiting);
    DrawScreenTexts(texts);
    if (phase == CWaitingFrames::Phase::kWorkNow) ShowFullAd();
  }

  // OK and Enter close the connection-error box of a missing picture.
  void HandleMessage(MessagePtr message) override {
    if (message->id == E_KEY_DOWN) {
      CloseMessageBoxOnEnter(App(), *ReadParameter<CIntParameter>(*message, "Invalid Param"));
      return;
    }
    if (message->id != E_ACTOR_SELECTED) return;
    ReadParameter<CVec2fParameter>(*message, "Invalid Param");
    const std::string& name = message->sender->GetName();
    if (name == "InfoDone") RequestPop();
    if (name == "OKBtn") App().HideMessageBox();
  }

 private:
  // Without a full-size picture the sprite stays hidden (it would draw no
  // texture at all) and the connection error is shown in its place.
  void ShowFullAd() {
    AdBoxInfo& ad_box = *App().m_AdBoxInfo;
    ad_box.EnsureFullAd(App().m_Language);
    FindActor("InfoMessageBox")->DisableAllComponents();
    const auto item = ad_box.m_FullAds.find(App().m_Language);
    const int texture = item == ad_box.m_FullAds.end() ? -1 : item->second->m_Texture;
    if (texture == -1) {
      App().ShowMessage(kConnectionErrorMessage);
      return;
    }
    const ActorPtr picture = FindActor(kAdSprite);
    StretchWholeTexture(picture);
    picture->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY)->SetTexture("Default", texture);
    picture->EnableAllComponents();
  }

  CWaitingFrames m_Load;
};

REGISTER_GAME_STATE(RegisterAdBoxState, E_AD_BOX_STATE, [] { return std::make_shared<CAdBoxState>(); });

}  // namespace
