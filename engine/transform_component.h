#pragma once
#include <array>
#include <memory>

#include "engine/actor_component.h"
#include "engine/math/matrix44.h"
#include "engine/prefetch.h"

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
  // Set by the owner: whether one of its components acts on a move.
  void SetOwnerFollows(bool follows) { m_OwnerFollows = follows; }
  // Asks for what a move reads and writes here: the position and what
  // decides whether it is published. PrefetchListenerCount asks for what it
  // reads in the publisher, once this transform has arrived.
  void PrefetchMove() const {
    // The range runs from the position to the publisher's end.
    using T = CTransformComponent;
    STATIC_ASSERT_LAYOUT(offsetof(T, m_OwnerListens) > offsetof(T, m_WorldMatrix) &&
                             offsetof(T, m_OwnerFollows) > offsetof(T, m_WorldMatrix) &&
                             offsetof(T, m_ChangedPublisher) > offsetof(T, m_OwnerListens) &&
                             offsetof(T, m_ChangedPublisher) > offsetof(T, m_OwnerFollows),
                         "the flags a move checks lie between the matrix and the publisher");
    STATIC_ASSERT_LAYOUT(offsetof(T, m_ChangedPublisher) + sizeof(m_ChangedPublisher) <=
                             offsetof(T, m_WorldMatrix) + 12 * sizeof(float) + 64,
                         "what a move reads spans one cache line's length at most");
    const char* position = reinterpret_cast<const char*>(m_WorldMatrix.data() + 12);
    PrefetchRange(position, static_cast<size_t>(reinterpret_cast<const char*>(&m_ChangedPublisher + 1) - position));
  }
  void PrefetchListenerCount() const {
    if (m_ChangedPublisher) m_ChangedPublisher->PrefetchListenerCount();
  }

  // The live matrix, shared and not copied: whoever keeps it keeps this transform.
  MatrixPtr GetWorldMatrix() { return MatrixPtr(shared_from_this(), &m_WorldMatrix); }
  float GetX() const { return m_WorldMatrix[12]; }
  float GetY() const { return m_WorldMatrix[13]; }
  float GetZ() const { return m_WorldMatrix[14]; }

 private:
  // Inside the transform rather than an object of its own, and right before
  // what a move checks before it publishes (PrefetchMove asks for all of it
  // at once): every orbiting planet moves every step.
  CMatrix44 m_WorldMatrix;
  bool m_OwnerListens = false;  // from Init to Shutdown
  bool m_OwnerFollows = false;
  // The publisher of E_TRANSFORM_CHANGED, found once.
  std::shared_ptr<CPublisher> m_ChangedPublisher;
  MessagePtr m_ChangedMessage;  // E_TRANSFORM_CHANGED of the current owner

 public:
  // The position a sprite was created at, so screens can put it back.
  std::array<float, 3> m_InitialPosition{0.0f, 0.0f, 0.0f};
};

ComponentPtr CreateTransformComponent();
