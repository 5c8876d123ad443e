// Logs on and checks the version inside Enter, showing its own "Loading..."
// frame: the main loop draws nothing until Enter and its transitions are done.
#include "engine/application_manager.h"
#include "engine/render_queue.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/sprites.h"
#include "screens/base/screen_base.h"
#include "screens/base/screen_texts.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

const SpriteRow kLoginSprites[] = {
    {"LoadingProgress", World(0), World(0), 6.0f, 1.6f, "Sheet.png", {1220, 1881, 1510, 2023}, 2, SPRITE_PICTURE},
};

const ScreenText kLoginTexts[] = {
    {{TXT_LOADING_EN, TXT_LOADING_TC, TXT_LOADING_SC}, 0, -0.1f, true, kWhite, FONT_BOLD_14},
};

class CLoginState : public CScreenBase {
 public:
  void OnEnter() override {
    CreateLoginBackground();
    CreateTopBar();
    for (const char* name : {"LoginBg", "TopBar1", "Logo"}) Own(FindActor(name));
    CreateOwnSprites(kLoginSprites);
    DrawLoadingFrame();
    if (!App().Login()) {
      RequestChange(E_NETWORK_ERROR_STATE);
      return;
    }
    // False: the program is ending for an update; no transition.
    if (!App().CheckVersion()) return;
    DrawLoadingFrame();  // repainted after any dialog, shown during the load
    RequestChange(E_LOAD_STATE);
  }

  void Pause() override { DestroyOwnSprite("LoadingProgress"); }

  void Render() override {
    CRenderQueue::GetInstance().Render2D();
    std::vector<OverlayText> texts = TextsInLanguage(kLoginTexts, App().m_Language);
    texts.push_back(LogoText("Logo"));
    DrawScreenTexts(texts);
  }

 private:
  // Draws the screen and presents it at once, without clearing: "LoginBg"
  // covers the whole window.
  void DrawLoadingFrame() {
    Render();
    CApplicationManager& manager = CApplicationManager::GetInstance();
    if (manager.GetWindow()) manager.SwapBuffers();
  }
};

REGISTER_GAME_STATE(RegisterLoginState, E_LOGIN_STATE, [] { return std::make_shared<CLoginState>(); });

}  // namespace
