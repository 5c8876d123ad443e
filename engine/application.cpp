/*
 * Base application behaviour: each frame clears colour and depth and draws the render queue's 3-D
 * items; Start subscribes to screen and render-engine changes before Init, and Stop unsubscribes
 * after Shutdown; plus the application registry.
 */
#include "engine/application.h"

#include <GL/gl.h>

#include <cstdio>

#include "engine/actor.h"
#include "engine/game_state.h"
#include "engine/game_state_manager.h"
#include "engine/message_ids.h"
#include "engine/render_engine.h"
#include "engine/render_queue.h"

IApplication::~IApplication() { std::printf("~IApplication\n"); }

void IApplication::Render() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  CRenderQueue::GetInstance().Render3D();
}

void IApplication::Start() {
  // shared_from_this needs the application owned by a shared_ptr, as CApplicationManager keeps it.
  Subscribe(CGameStateManager::GetInstance(), E_GAMESTATE_CHANGED, shared_from_this(), &IApplication::HandleMessage);
  Subscribe(CRenderEngine::GetInstance(), E_RENDER_ENGINE_CHANGED, shared_from_this(), &IApplication::HandleMessage);
  Init();
  m_Running = true;
}

void IApplication::Stop() {
  // Released before Shutdown, which then sees both null.
  m_CurrentState.reset();
  m_CameraActor.reset();
  Shutdown();
  UnsubscribeAll(CGameStateManager::GetInstance(), shared_from_this());
  UnsubscribeAll(CRenderEngine::GetInstance(), shared_from_this());
  m_Running = false;
}

CCreatorRegistry<IApplication>& ApplicationRegistry() {
  static CCreatorRegistry<IApplication> registry;
  return registry;
}
