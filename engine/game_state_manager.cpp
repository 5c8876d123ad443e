/*
 * Runs the screen stack through three queued actions, registered in the constructor, each carrying
 * its target id boxed in a CIntParameter. When run, they pause, exit, enter or resume screens,
 * then publish E_GAMESTATE_CHANGED. Screens are made once by AddGameState from the creator
 * registry and held in m_Registered, and the stack holds further shared references to those same
 * objects. Any broken rule, such as a missing target, an unknown id, a duplicate add or popping
 * the last screen, stops the run through platform::FatalCheck.
 */
#include "engine/game_state_manager.h"

#include "engine/message_ids.h"
#include "platform/fatal_check.h"

namespace {

GameStateID TargetOf(const std::shared_ptr<CIntParameter>& target) {
  // A null parameter or a null int is fatal. The int is cast with no range check, so an id with no
  // registered screen fails later, in EnterOnTop.
  if (!target || !target->Get()) platform::FatalCheck("Push or change queued without a target screen");
  return static_cast<GameStateID>(*target->Get());
}

// Exits the top screen and takes it off the stack.
void ExitTop(std::list<GameStatePtr>& stack, const char* not_unique) {
  stack.back()->Exit();
  // m_Registered holds one reference to every added screen, so a count of 1 means the stack held
  // the only one.
  if (stack.back().use_count() == 1) platform::FatalCheck(not_unique);
  stack.pop_back();
}

// Puts the registered screen of the target on top of the stack, enters it and
// announces the change; a target without a screen is the fatal `not_found`.
void EnterOnTop(CGameStateManager& manager, const std::shared_ptr<CIntParameter>& target, const char* not_found) {
  GameStatePtr screen = manager.FindRegistered(TargetOf(target));
  if (!screen) platform::FatalCheck(not_found);
  // The screen is pushed before Enter, so within Enter it is already the current screen.
  manager.Stack().push_back(screen);
  screen->Enter();
  manager.PublishStateChanged();
}

class CPushStateAction : public IAction {
 public:
  void Execute(float, const std::shared_ptr<CIntParameter>& target) override {
    auto& manager = CGameStateManager::GetInstance();
    auto& stack = manager.Stack();
    // Only the old top is paused. On an empty stack the new screen is simply entered.
    if (!stack.empty()) stack.back()->Pause();
    EnterOnTop(manager, target, "GameState not found");
  }
};

class CPopStateAction : public IAction {
 public:
  void Execute(float, const std::shared_ptr<CIntParameter>&) override {
    auto& manager = CGameStateManager::GetInstance();
    auto& stack = manager.Stack();
    // After the pop, the screen beneath is resumed, not entered again. Popping the only screen
    // leaves the stack empty, which is fatal.
    if (!stack.empty()) ExitTop(stack, "GameState Not unique");
    if (stack.empty()) platform::FatalCheck("No GameStates\n");
    stack.back()->Resume();
    manager.PublishStateChanged();
  }
};

class CChangeStateAction : public IAction {
 public:
  void Execute(float, const std::shared_ptr<CIntParameter>& target) override {
    auto& manager = CGameStateManager::GetInstance();
    auto& stack = manager.Stack();
    while (!stack.empty()) ExitTop(stack, "GameState not unique");
    EnterOnTop(manager, target, "Invalid GameState");
  }
};

}  // namespace

CCreatorRegistry<IGameState>& GameStateRegistry() {
  static CCreatorRegistry<IGameState> registry;
  return registry;
}

CGameStateManager::CGameStateManager() {
  AddPublisher(E_GAMESTATE_CHANGED);
  RegisterAction(ACTION_PUSH_STATE, std::make_shared<CPushStateAction>());
  RegisterAction(ACTION_POP_STATE, std::make_shared<CPopStateAction>());
  RegisterAction(ACTION_CHANGE_STATE, std::make_shared<CChangeStateAction>());
}

GameStatePtr CGameStateManager::AddGameState(GameStateID id) {
  // Each id is created once, and the screen is kept for the whole run.
  if (m_Registered.count(id) != 0) platform::FatalCheck("Duplicate GameState");
  GameStatePtr screen = CreateFromRegistry(GameStateRegistry(), id);
  m_Registered[id] = screen;
  return screen;
}

void CGameStateManager::SetApplication(const std::shared_ptr<IApplication>& application) {
  // Screens must be added first, and only screens added before this call receive the application.
  if (m_Registered.empty()) platform::FatalCheck("No Handlers\n");
  for (const auto& entry : m_Registered) entry.second->SetApplication(application);
}

GameStatePtr CGameStateManager::GetCurrentState() const {
  if (m_Stack.empty()) platform::FatalCheck("No current GameState: the screen stack is empty");
  return m_Stack.back();
}

int CGameStateManager::CurrentStateId() const {
  if (m_Stack.empty()) return -1;
  // This scans in ascending id order, comparing pointers with the top screen.
  for (const auto& [id, screen] : m_Registered) {
    if (screen == m_Stack.back()) return id;
  }
  return -1;
}

GameStatePtr CGameStateManager::FindRegistered(int id) const {
  auto found = m_Registered.find(id);
  return found == m_Registered.end() ? nullptr : found->second;
}

void CGameStateManager::ChangeState(GameStateID target) {
  // Nothing changes yet: the id is boxed so the queued action can read it when it runs.
  QueueAction(GetAction(ACTION_CHANGE_STATE), std::make_shared<CIntParameter>(std::make_shared<int>(target)));
}

void CGameStateManager::PushState(GameStateID target) {
  QueueAction(GetAction(ACTION_PUSH_STATE), std::make_shared<CIntParameter>(std::make_shared<int>(target)));
}

void CGameStateManager::PublishStateChanged() { Publish(MakeMessage(E_GAMESTATE_CHANGED)); }
