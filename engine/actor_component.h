#pragma once
#include <memory>

#include "engine/creator_registry.h"
#include "engine/draw_changes.h"
#include "engine/publisher_manager.h"

class CActor;

// Component type ids: the key under which an actor holds each component.
enum ComponentType {
  COMPONENT_TRANSFORM = 0,
  COMPONENT_GEOMETRY = 1,
  COMPONENT_TEXT = 4,
  COMPONENT_CAMERA = 5,
  COMPONENT_MESH = 6,
  COMPONENT_SELECTION = 7,
  COMPONENT_PLANET = 15,
  COMPONENT_SLIDER = 16,
  COMPONENT_SCROLLER = 17,
};

// Shared empty bodies of the screens' and components' Update and HandleMessage.
void DefaultUpdate(float dt);
void DefaultHandleMessage(MessagePtr message);

// A part of an actor. A disabled component is neither updated, given messages,
// drawn nor hit-tested.
class IActorComponent : public CPublisherManager {
 public:
  ~IActorComponent() override;

  virtual void Init() {}
  virtual void Shutdown() {}
  virtual void Update(float dt) { DefaultUpdate(dt); }
  virtual void Render() {}
  virtual int GetType() const = 0;
  virtual void HandleMessage(MessagePtr message) { DefaultHandleMessage(std::move(message)); }
  // False for a component whose Update, or HandleMessage, keeps the empty
  // default: its actor then skips the call, which spares every orbiting planet
  // a call and a memory access per such component and step.
  virtual bool HasUpdate() const { return true; }
  virtual bool TakesMessages() const { return true; }
  // Whether a change of the owner's transform means anything to the
  // component. A transform whose owner has no such component, and no other
  // subscriber, publishes nothing: every orbiting planet moves every step.
  virtual bool FollowsTransform() const { return TakesMessages(); }

  void SetOwner(std::shared_ptr<CActor> owner) { m_pParent = std::move(owner); }
  const std::shared_ptr<CActor>& GetOwner() const { return m_pParent; }
  bool IsEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled) {
    if (enabled != m_Enabled) ++DrawChangeCount;
    m_Enabled = enabled;
  }

 protected:
  std::shared_ptr<CActor> m_pParent;

 private:
  bool m_Enabled = true;
};

using ComponentPtr = std::shared_ptr<IActorComponent>;

CCreatorRegistry<IActorComponent>& ComponentRegistry();

// Registers a component class under its type id from a static initialiser.
#define REGISTER_COMPONENT(Registrar, TypeId, Creator) \
  static const CRegistrar<IActorComponent> Registrar(ComponentRegistry(), TypeId, Creator)
