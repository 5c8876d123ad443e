#pragma once
#include <array>
#include <memory>

#include "engine/actor_component.h"
#include "engine/math/matrix44.h"

// Length of one camera step: 0 until the application creates its camera.
extern float CameraStep;

// An actor's world matrix; every position change publishes E_TRANSFORM_CHANGED
// with the live matrix, which the owner hands to its enabled components.
class CTransformComponent : public IActorComponent, public std::enable_shared_from_this<CTransformComponent> {
 public:
  CTransformComponent();

  void Init() override;
  void Shutdown() override;
  int GetType() const override { return COMPONENT_TRANSFORM; }
  bool HasUpdate() const override { return false; }
  bool TakesMessages() const override { return false; }

  void SetX(float x);
  void SetY(float y);
  void SetPosition(float x, float y, float z);
  void MoveY(float dy);
  void PublishMatrix();
  // Asks for the memory a publish reads: the matrix, the message and the publisher.
  void PrefetchPublishing() const {
    __builtin_prefetch(m_WorldMatrix.get());
    __builtin_prefetch(m_ChangedMessage.get());
    __builtin_prefetch(m_ChangedPublisher.get());
  }

  const MatrixPtr& GetWorldMatrix() const { return m_WorldMatrix; }
  float GetX() const { return (*m_WorldMatrix)[12]; }
  float GetY() const { return (*m_WorldMatrix)[13]; }
  float GetZ() const { return (*m_WorldMatrix)[14]; }

  // The position a sprite was created at, so screens can put it back.
  std::array<float, 3> m_InitialPosition{0.0f, 0.0f, 0.0f};

 private:
  MatrixPtr m_WorldMatrix;
  MessagePtr m_ChangedMessage;  // E_TRANSFORM_CHANGED of the current owner
  // The publisher of E_TRANSFORM_CHANGED, found once: planets publish every step.
  std::shared_ptr<CPublisher> m_ChangedPublisher;
};

ComponentPtr CreateTransformComponent();
