// The question whether to log out, over the main scene: "Ok" or the Enter key
// goes on to the unload screen, "Cancel" closes the box.
#include "engine/message_ids.h"
#include "engine/render_queue.h"
#include "orbitapp/application_resources.h"
#include "platform/window_message.h"
#include "screens/base/dialog_pictures.h"
#include "screens/base/screen_base.h"
#include "screens/base/screen_texts.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

const SpriteRow kLogOutSprites[] = {
    {"LogOutMsgBox", World(0), World(0), 7, 2.5f, "Sheet.png", kDialogBoxPicture, kDialogTexGenMethod,
     SPRITE_PICTURE},
    {"LogOutOKBtn", World(-1.5f), World(-0.5f), 3, 1, "Sheet.png", kDialogButtonPicture, kDialogTexGenMethod,
     SPRITE_SELECTABLE | SPRITE_BOX},
    {"CancelBtn", World(1.5f), World(-0.5f), 3, 1, "Sheet.png", kDialogButtonPicture, kDialogTexGenMethod,
     SPRITE_SELECTABLE | SPRITE_BOX},
};

const ScreenText kLogOutTexts[] = {
    {{TXT_CONFIRM_LOGOUT_EN, TXT_CONFIRM_LOGOUT_TC, TXT_CONFIRM_LOGOUT_SC}, 0, 0.5f, true, kWhite, FONT_BOLD_12},
    {{TXT_OK_EN, TXT_OK_TC, TXT_OK_SC}, -1.5f, -0.6f, true, kWhite, FONT_BOLD_14},
    {{TXT_CANCEL_EN, TXT_CANCEL_TC, TXT_CANCEL_SC}, 1.5f, -0.6f, true, kWhite, FONT_BOLD_14},
};

class CLogOutState : public CScreenBase {
 public:
  void OnEnter() override {
    CreateOwnSprites(kLogOutSprites);
  }

  // The first answer of a visit counts: a held Enter key repeats its
  // key-down before the queued change has run.
  void HandleMessage(MessagePtr message) override {
    if (message->id == E_KEY_DOWN) {
      if (*ReadParameter<CIntParameter>(*message, "Invalid Param") == platform::VK_RETURN) {
        RequestChange(E_UNLOAD_STATE);
      }
    } else if (message->id == E_ACTOR_SELECTED) {
      ReadParameter<CVec2fParameter>(*message, "Invalid Param");
      const std::string& name = message->sender->GetName();
      if (name == "LogOutOKBtn") RequestChange(E_UNLOAD_STATE);
      if (name == "CancelBtn") RequestPop();
    }
  }

  void Render() override {
    CRenderQueue::GetInstance().Render3D();
    App().DrawOverlayTexts();
    // The texts need the texture matrix without the renderer's mirror of y.
    SetTextureScaleY(1.0f);
    DrawScreenTexts(TextsInLanguage(kLogOutTexts, App().m_Language));
    SetTextureScaleY(-1.0f);
  }
};

REGISTER_GAME_STATE(RegisterLogOutState, E_LOGOUT_STATE, [] { return std::make_shared<CLogOutState>(); });

}  // namespace
