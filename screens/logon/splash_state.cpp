// The first screen: two pictures of the splash, then the login screen.
#include <ctime>

#include "engine/render_queue.h"
#include "screens/base/screen_base.h"

namespace {

// Shown from Enter on, then from the third second; the login follows at the sixth.
constexpr AtlasRect kFirstPicture = {0, 1280, 1024, 2048};
constexpr AtlasRect kSecondPicture = {0, 498, 1024, 1268};  // 770 pixels high
constexpr int kSecondPictureAt = 3;
constexpr int kLoginAt = 6;

const SpriteRow kSplashSprites[] = {
    {"SplashScreen", World(0), World(0), 1, 1, "Sheet2.png", kFirstPicture, 3, SPRITE_PICTURE},
};

class CSplashState : public CScreenBase {
 public:
  void OnEnter() override {
    CreateOwnSprites(kSplashSprites);
    ScaleToWindow(FindActor("SplashScreen"));
    m_StartTime = static_cast<int64_t>(std::time(nullptr));
  }

  // Whole seconds of calendar time, as a 32-bit difference: a clock set back
  // keeps the first picture until the difference reaches 3 again.
  void Update(float) override {
    const auto now = static_cast<int64_t>(std::time(nullptr));
    const int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(m_StartTime));
    if (elapsed < kSecondPictureAt) return;
    SetAtlasRect(kSecondPicture, "Sheet2.png", 3, FindActor("SplashScreen"));
    if (elapsed >= kLoginAt) RequestChange(E_LOGIN_STATE);
  }

  void Render() override { CRenderQueue::GetInstance().Render2D(); }

 private:
  int64_t m_StartTime = 0;
};

REGISTER_GAME_STATE(RegisterSplashState, E_SPLASH_STATE, [] { return std::make_shared<CSplashState>(); });

}  // namespace
