// The page shown when the service cannot be reached at start: Retry logs on
// again, Quit ends the program.
#include "engine/message_ids.h"
#include "engine/render_queue.h"
#include "orbitapp/application_resources.h"
#include "platform/window.h"
#include "screens/base/screen_base.h"
#include "screens/base/screen_texts.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

// Shared by the Retry and Quit buttons.
constexpr AtlasRect kButtonPicture = {1190, 1803, 1325, 1848};

// NEBg is built at size 1 by 1 and stretched to the window in OnEnter; the buttons stand 1.1 world
// units either side of the centre.
const SpriteRow kNetworkErrorSprites[] = {
    {"NEBg", World(0), World(0), 1, 1, "Sheet.png", {1025, 0, 2046, 768}, 2, SPRITE_PICTURE},
    {"NETopBar", World(0), OfY(0.95f), 26.9623f, 1.42589f, "Sheet.png", {30, 1248, 1070, 1303}, 2, SPRITE_PICTURE},
    {"NELogo", OfX(-0.05f), OfY(0.95f), 2.7337f, 0.9633f, "Sheet.png", {1370, 1386, 1475, 1423}, 2, SPRITE_PICTURE},
    {"MsgBox", World(0), World(0), 6.0f, 2.5f, "Sheet.png", {1220, 1883, 1510, 2023}, 2, SPRITE_PICTURE},
    {"RetryButton", World(1.1f), World(-0.45f), 2.0f, 1.0f, "Sheet.png", kButtonPicture, 2,
     SPRITE_SELECTABLE | SPRITE_BOX},
    {"QuitButton", World(-1.1f), World(-0.45f), 2.0f, 1.0f, "Sheet.png", kButtonPicture, 2,
     SPRITE_SELECTABLE | SPRITE_BOX},
};

constexpr int kTextSlot = FONT_BOLD_14;
const ScreenText kNetworkErrorTexts[] = {
    {{TXT_CONNECTION_ERROR_EN, TXT_CONNECTION_ERROR_TC, TXT_CONNECTION_ERROR_SC}, 0, 0.45f, true, kWhite, kTextSlot},
    {{TXT_RETRY_EN, TXT_RETRY_TC, TXT_RETRY_SC}, 1.1f, -0.55f, true, kWhite, kTextSlot},
    {{TXT_QUIT_EN, TXT_QUIT_TC, TXT_QUIT_SC}, -1.1f, -0.55f, true, kWhite, kTextSlot},
};

class CNetworkErrorState : public CScreenBase {
 public:
  void OnEnter() override {
    CreateOwnSprites(kNetworkErrorSprites);
    // Stretches the 1 by 1 background to cover the window.
    ScaleToWindow(FindActor("NEBg"));
  }

  void HandleMessage(MessagePtr message) override {
    // Only actor selections matter here; every other message is dropped.
    if (message->id != E_ACTOR_SELECTED) return;
    ReadParameter<CVec2fParameter>(*message, "Invalid Param");
    const std::string& name = message->sender->GetName();
    // Goes back to the login state, which tries the connection again.
    if (name == "RetryButton") RequestChange(E_LOGIN_STATE);
    // Ends the program through the platform's quit message.
    if (name == "QuitButton") platform::PostQuitMessage();
  }

  void Render() override {
    // Sprites are drawn first so the texts below lie over them.
    CRenderQueue::GetInstance().Render2D();
    std::vector<OverlayText> texts = TextsInLanguage(kNetworkErrorTexts, App().m_Language);
    // The logo's text is added after the page texts.
    texts.push_back(LogoText("NELogo"));
    DrawScreenTexts(texts);
  }
};

// Registers a factory that makes a fresh screen each time the state is entered.
REGISTER_GAME_STATE(RegisterNetworkErrorState, E_NETWORK_ERROR_STATE,
                    [] { return std::make_shared<CNetworkErrorState>(); });

}  // namespace
