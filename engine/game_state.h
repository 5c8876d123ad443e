/*
 * Gives each screen an id and sets out the interface that every screen implements. It also
 * provides the registry that maps an id to the creator of that screen's class. The screen manager
 * adds screens by these ids and calls the virtual hooks as screens are pushed, popped or changed.
 */
#pragma once
#include <memory>

#include "engine/actor_component.h"
#include "engine/creator_registry.h"

class IApplication;

// These values are the keys under which screens are registered and added. CurrentStateId reports
// them, or -1 when no screen is shown.
enum GameStateID {
  E_INFO_STATE = 0,
  E_HELP_STATE = 1,
  E_SPLASH_STATE = 2,
  E_LOAD_STATE = 3,
  E_PLAY_STATE = 4,
  E_LOGIN_STATE = 5,
  E_INVALID_LOGIN_STATE = 6,
  E_NETWORK_ERROR_STATE = 7,
  E_TOKEN_EXPIRED_STATE = 8,
  E_BLANK_LOGIN_STATE = 9,
  E_LOGOUT_STATE = 10,
  E_DELETE_MSG_STATE = 11,
  E_UNLOAD_STATE = 12,
  E_MARKET_DATA_VIEW_STATE = 13,
  E_CONTROLS_VIEW_STATE = 14,
  E_CATEGORY_VIEW_STATE = 15,
  E_SEARCH_STATE = 16,
  E_UPDATE_STATE = 17,
  E_IMPORT_MARKET_DATA_STATE = 18,
  E_SWITCH_DATA_SET_STATE = 19,
  E_WATCH_PAGE_STATE = 20,
  E_WATCH_SEARCH_STATE = 21,
  E_EMPTY_STATE = 22,
  E_WATCH_PAGE_DELETE_MSG_STATE = 23,
  E_AD_BOX_STATE = 24,
};

// A screen. Only the top of the screen stack is updated, drawn and given messages.
class IGameState {
 public:
  virtual ~IGameState() = default;

  // The manager calls Pause on the top screen when another is pushed over it, and calls Resume
  // when the screen above it is popped.
  virtual void Pause() {}
  virtual void Resume() {}
  virtual void Render() {}
  // The message is moved on, so the default handler owns it.
  virtual void HandleMessage(MessagePtr message) { DefaultHandleMessage(std::move(message)); }
  virtual void Update(float dt) = 0;
  // Enter runs after the screen is already on top of the stack, and Exit runs before it is taken
  // off.
  virtual void Enter() = 0;
  virtual void Exit() = 0;

  void SetApplication(std::shared_ptr<IApplication> application) { m_Application = std::move(application); }
  const std::shared_ptr<IApplication>& GetApplication() const { return m_Application; }

 protected:
  std::shared_ptr<IApplication> m_Application;
};

using GameStatePtr = std::shared_ptr<IGameState>;

// The registry is a function-local static, so REGISTER_GAME_STATE in any file's static initialiser
// can use it, whatever order the files are initialised in.
CCreatorRegistry<IGameState>& GameStateRegistry();

// Registers a screen class under its id from a static initialiser.
#define REGISTER_GAME_STATE(Registrar, StateId, Creator) \
  static const CRegistrar<IGameState> Registrar(GameStateRegistry(), StateId, Creator)
