#pragma once
#include <list>
#include <map>
#include <memory>

#include "engine/action_manager.h"
#include "engine/game_state.h"
#include "engine/publisher_manager.h"
#include "engine/singleton.h"

// Owns the screens (created once, kept for the whole run) and the screen
// stack; pushes, pops and changes are queued and run after the current
// screen's update, each followed by E_GAMESTATE_CHANGED.
class CGameStateManager : public CSingleton<CGameStateManager>, public CPublisherManager, public CActionManager {
 public:
  CGameStateManager();

  GameStatePtr AddGameState(GameStateID id);
  void SetApplication(const std::shared_ptr<IApplication>& application);
  void ChangeState(GameStateID target);
  void PushState(GameStateID target);
  // The top screen; fatal on an empty stack.
  GameStatePtr GetCurrentState() const;
  // The id the top screen was added under; -1 on an empty stack.
  int CurrentStateId() const;
  void PublishStateChanged();

  // Used by the three stack actions.
  std::list<GameStatePtr>& Stack() { return m_Stack; }
  GameStatePtr FindRegistered(int id) const;

 private:
  std::list<GameStatePtr> m_Stack;
  std::map<int, GameStatePtr> m_Registered;
};
