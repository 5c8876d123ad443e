// The main scene at the end of the road: the planets orbit and the scene is
// drawn with the texts of its panels and bars. Input and the feed refresh
// come with the full play screen.
#include "engine/render_queue.h"
#include "screens/base/screen_base.h"

namespace {

class CPlayState : public CScreenBase {
 public:
  void Update(float dt) override { UpdateAllActors(dt); }

  void Render() override {
    CRenderQueue::GetInstance().Render3D();
    App().DrawOverlayTexts();
  }
};

REGISTER_GAME_STATE(RegisterPlayState, E_PLAY_STATE, [] { return std::make_shared<CPlayState>(); });

}  // namespace
