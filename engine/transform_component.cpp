#include "engine/transform_component.h"

#include "engine/actor.h"
#include "engine/message_ids.h"

float CameraStep = 0.0f;

REGISTER_COMPONENT(RegisterTransformComponent, COMPONENT_TRANSFORM, CreateTransformComponent);

ComponentPtr CreateTransformComponent() { return std::make_shared<CTransformComponent>(); }

CTransformComponent::CTransformComponent() {
  AddPublisher(E_TRANSFORM_CHANGED);
  m_ChangedPublisher = GetPublisher(E_TRANSFORM_CHANGED);
}

void CTransformComponent::Init() {
  if (!m_pParent) platform::FatalCheck("Invalid m_pParent");
  Subscribe(*this, E_TRANSFORM_CHANGED, m_pParent, &CActor::HandleMessage);
  m_OwnerListens = true;
}

void CTransformComponent::Shutdown() {
  UnsubscribeAll(*this, m_pParent);
  m_OwnerListens = false;
  ClearPublishers();
  m_ChangedPublisher.reset();
  m_ChangedMessage.reset();
  m_pParent.reset();
}

void CTransformComponent::SetX(float x) {
  m_WorldMatrix[12] = x;
  PublishMatrix();
}

void CTransformComponent::SetY(float y) {
  m_WorldMatrix[13] = y;
  PublishMatrix();
}

void CTransformComponent::SetPosition(float x, float y, float z) {
  m_WorldMatrix[12] = x;
  m_WorldMatrix[13] = y;
  m_WorldMatrix[14] = z;
  PublishMatrix();
}

void CTransformComponent::MoveY(float dy) {
  m_WorldMatrix[13] += dy;
  PublishMatrix();
}

void CTransformComponent::PublishMatrix() {
  // After Shutdown the publisher is gone: a move of a destroyed actor is a
  // fault of its caller, fatal like every publish without a publisher.
  if (!m_ChangedPublisher) platform::FatalCheck("Message not found");
  // A change that only the owner would hear, and none of its components acts
  // on, is not sent: each of them would ignore it. The owner listens from
  // Init to Shutdown, so a count above that means some other listener.
  if (!m_OwnerFollows && m_ChangedPublisher->ListenerCount() <= (m_OwnerListens ? 1u : 0u)) return;
  // The message carries the live matrix, so one message serves every change
  // of the same owner: an orbiting planet moves every step without allocating.
  if (!m_ChangedMessage || m_ChangedMessage->sender != m_pParent) {
    m_ChangedMessage =
        MakeMessage(E_TRANSFORM_CHANGED, m_pParent, std::make_shared<CMatrix44Parameter>(GetWorldMatrix()));
  }
  // Held here: a handler that destroys the owner shuts this transform down.
  const std::shared_ptr<CPublisher> publisher = m_ChangedPublisher;
  const MessagePtr message = m_ChangedMessage;
  publisher->Publish(message);
}
