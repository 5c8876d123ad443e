// Turns a fresh logon into the main scene inside Enter: table of contents,
// the first data set, its planets, the feeds, every actor of the main screen,
// the watch lists of Config.txt; then the play screen. The window keeps the
// login screen's "Loading..." frame meanwhile.
#include "screens/base/screen_base.h"
#include "screens/logon/main_scene_builders.h"

namespace {

class CLoadState : public CScreenBase {
 public:
  void OnEnter() override {
    if (!App().LoadFirstDataSet()) {
      RequestPush(E_NETWORK_ERROR_STATE);
      return;
    }
    BuildMainScene();
    RequestChange(E_PLAY_STATE);
  }

 private:
  void BuildMainScene() {
    CSarvane& app = App();
    if (app.m_AdBoxInfo->Fetch()) app.m_AdBoxInfo->DownloadImages();
    BuildPanelsAndBars(app);
    BuildCommentaryLogo(app);
    FinishMainScene(app);
  }
};

REGISTER_GAME_STATE(RegisterLoadState, E_LOAD_STATE, [] { return std::make_shared<CLoadState>(); });

}  // namespace
