// Stand-ins for the screens that are not built yet, so that every GameStateID
// has a screen and the program runs from its splash screen. A stand-in draws
// the cleared frame and goes back at the first press or key: it pops itself
// when it was pushed and changes to the play screen when it was changed to.
//
// A real screen replaces its stand-in by taking its id out of
// kPlaceholderScreens and registering itself (REGISTER_GAME_STATE) in its own
// source file under screens/logon/ or screens/browse/.
#include "engine/game_state.h"
#include "engine/game_state_manager.h"
#include "engine/message_ids.h"

namespace {

class CPlaceholderScreen : public IGameState {
 public:
  void Update(float dt) override { DefaultUpdate(dt); }
  void Enter() override { m_Returning = false; }
  void Exit() override {}

  void HandleMessage(MessagePtr message) override {
    if (m_Returning || (message->id != E_MOUSE_LB_CLICK && message->id != E_KEY_DOWN)) return;
    m_Returning = true;
    CGameStateManager& screens = CGameStateManager::GetInstance();
    if (screens.Stack().size() > 1) {
      screens.QueuePopState();
    } else {
      screens.ChangeState(E_PLAY_STATE);
    }
  }

 private:
  bool m_Returning = false;
};

constexpr GameStateID kPlaceholderScreens[] = {
    E_MARKET_DATA_VIEW_STATE, E_CATEGORY_VIEW_STATE,
    E_UPDATE_STATE,         E_IMPORT_MARKET_DATA_STATE, E_SWITCH_DATA_SET_STATE,
};

const struct PlaceholderRegistrar {
  PlaceholderRegistrar() {
    for (GameStateID id : kPlaceholderScreens) {
      GameStateRegistry().Register(id, [] { return std::make_shared<CPlaceholderScreen>(); });
    }
  }
} registrar;

}  // namespace
