/*
 * Defines the default component bodies, the component destructor and the component registry.
 */
#include "engine/actor_component.h"

#include "engine/actor.h"

void DefaultUpdate(float) {}
void DefaultHandleMessage(MessagePtr) {}

IActorComponent::~IActorComponent() {
  m_pParent.reset();
  ClearPublishers();
}

CCreatorRegistry<IActorComponent>& ComponentRegistry() {
  // Made on first call, so static registrars in any file can use it.
  static CCreatorRegistry<IActorComponent> registry;
  return registry;
}
