#pragma once
#include <memory>

#include "engine/creator_registry.h"
#include "engine/publisher_manager.h"

class CActor;
class IGameState;

// The application the shell runs: started once, updated per fixed step,
// rendered per frame, stopped at shutdown.
class IApplication : public CPublisherManager, public std::enable_shared_from_this<IApplication> {
 public:
  ~IApplication() override;

  virtual void Init() = 0;
  virtual void Shutdown() = 0;
  virtual void Render();
  virtual void Update(float dt) = 0;
  virtual void HandleMessage(MessagePtr message) = 0;

  // Subscribes to the screen manager and the render engine, then Init.
  void Start();
  // Releases the screen and camera, Shutdown, then unsubscribes.
  void Stop();

  bool IsRunning() const { return m_Running; }
  void SetRunning(bool running) { m_Running = running; }

  std::shared_ptr<CActor> m_CameraActor;
  std::shared_ptr<IGameState> m_CurrentState;

 private:
  bool m_Running = true;
};

CCreatorRegistry<IApplication>& ApplicationRegistry();

// Registers the application class under its id from a static initialiser.
#define REGISTER_APPLICATION(Registrar, AppId, Creator) \
  static const CRegistrar<IApplication> Registrar(ApplicationRegistry(), AppId, Creator)
