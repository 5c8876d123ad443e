#include "engine/actor.h"

#include <algorithm>

#include "engine/mesh_component.h"
#include "engine/transform_component.h"

// The slot count is read again after every call and each component is held
// during its call: a component that empties its own actor ends the loop
// instead of running past the slots or being freed under its own call.
template <typename Call>
void CActor::ForEachEnabled(bool Slot::*wanted, const Call& call) {
  for (size_t i = 0; i < m_SlotCount; ++i) {
    const Slot& slot = m_Slots[i];
    if (!(slot.*wanted) || !slot.component->IsEnabled()) continue;
    const ComponentPtr component = slot.component;
    call(*component);
  }
}

void CActor::Update(float dt) {
  ForEachEnabled(&Slot::updates, [dt](IActorComponent& component) { component.Update(dt); });
}

void CActor::HandleMessage(MessagePtr message) {
  ForEachEnabled(&Slot::takes_messages,
                 [&message](IActorComponent& component) { component.HandleMessage(message); });
}

void CActor::Initialize() {
  m_Transform = std::static_pointer_cast<CTransformComponent>(CreateComponent(COMPONENT_TRANSFORM));
  m_Mesh = std::static_pointer_cast<CMeshComponent>(CreateComponent(COMPONENT_MESH));
  RegisterActor(shared_from_this());
}

void CActor::Destroy() {
  OnDestroy();
  RemoveAllComponents();
  m_Transform.reset();
  m_Mesh.reset();
}

ComponentPtr CActor::CreateComponent(int type) {
  return AddComponent(CreateFromRegistry(ComponentRegistry(), type));
}

ComponentPtr CActor::AddComponent(ComponentPtr component) {
  const int type = component->GetType();
  const Slot* place = PlaceOf(type);
  if (place != end_slots() && place->type == type) platform::FatalCheck("Duplicate Component");
  if (m_SlotCount == kMaxComponents) platform::FatalCheck("Too many components");
  const auto at = m_Slots.begin() + (place - begin_slots());
  std::move_backward(at, m_Slots.begin() + m_SlotCount, m_Slots.begin() + m_SlotCount + 1);
  *at = Slot{type, component->HasUpdate(), component->TakesMessages(), component->FollowsTransform(), component};
  ++m_SlotCount;
  component->SetOwner(shared_from_this());
  component->Init();
  return component;
}

void CActor::RemoveAllComponents() {
  while (m_SlotCount != 0) {
    const ComponentPtr component = m_Slots.front().component;
    component->Shutdown();
    std::move(m_Slots.begin() + 1, m_Slots.begin() + m_SlotCount, m_Slots.begin());
    m_Slots[--m_SlotCount] = Slot();
  }
}

const CActor::Slot* CActor::PlaceOf(int type) const {
  return std::lower_bound(begin_slots(), end_slots(), type,
                          [](const Slot& slot, int wanted) { return slot.type < wanted; });
}

const CActor::Slot* CActor::Find(int type) const {
  const Slot* place = PlaceOf(type);
  return place != end_slots() && place->type == type ? place : end_slots();
}

const ComponentPtr& CActor::GetComponent(int type) const {
  const Slot* found = Find(type);
  if (found == end_slots()) platform::FatalCheck("Component not found");
  return found->component;
}

void CActor::PrefetchComponents() const {
  for (const Slot* slot = begin_slots(); slot != end_slots(); ++slot) {
    // The enabled flag and the start of the component's own fields.
    const char* component = reinterpret_cast<const char*>(slot->component.get());
    __builtin_prefetch(component);
    __builtin_prefetch(component + 64);
  }
}

void CActor::DisableAllComponents() {
  for (const Slot* slot = begin_slots(); slot != end_slots(); ++slot) slot->component->SetEnabled(false);
}

void CActor::EnableAllComponents() {
  for (const Slot* slot = begin_slots(); slot != end_slots(); ++slot) slot->component->SetEnabled(true);
}

bool CActor::IsComponentEnabled(int type) const { return GetComponent(type)->IsEnabled(); }
void CActor::DisableComponent(int type) { GetComponent(type)->SetEnabled(false); }
void CActor::EnableComponent(int type) { GetComponent(type)->SetEnabled(true); }

namespace {

std::map<std::string, ActorPtr>& Registry() {
  static std::map<std::string, ActorPtr> registry;
  return registry;
}

// The registered actors in name order for UpdateAllActors: walking an array
// lets the processor fetch thousands of planets ahead, where the map's nodes
// are found one after the other. Emptied by every change of the registry and
// filled again by the next walk.
std::vector<CActor*>& UpdateOrder() {
  static std::vector<CActor*> order;
  return order;
}

// The actor UpdateAllActors is updating, null outside that walk. The walk
// indexes the cached order and reads ahead through it, so an actor created or
// destroyed under it would be skipped or read after it is freed.
const CActor*& ActorUnderUpdate() {
  static const CActor* actor = nullptr;
  return actor;
}

// `name`: the actor created or destroyed, empty for all of them.
void RefuseDuringUpdateWalk(const char* change, const std::string& name) {
  const CActor* updating = ActorUnderUpdate();
  if (!updating) return;
  std::string text = std::string(change) + " during the actor update";
  if (!name.empty()) text += ": " + name;
  platform::FatalCheck(text + " (updating " + updating->GetName() + ")");
}

}  // namespace

const std::map<std::string, ActorPtr>& GetActorRegistry() { return Registry(); }

void RegisterActor(const ActorPtr& actor) {
  RefuseDuringUpdateWalk("Actor created", actor->GetName());
  if (!Registry().emplace(actor->GetName(), actor).second) {
    platform::FatalCheck("Duplicate Actor: " + actor->GetName());
  }
  UpdateOrder().clear();
}

ActorPtr FindActor(const std::string& name) {
  const auto& registry = Registry();
  auto found = registry.find(name);
  if (found == registry.end()) platform::FatalCheck("Actor not found");
  return found->second;
}

void DestroyActor(const std::string& name) {
  auto& registry = Registry();
  auto found = registry.find(name);
  if (found == registry.end()) platform::FatalCheck("Actor not found");
  RefuseDuringUpdateWalk("Actor destroyed", name);
  const ActorPtr actor = found->second;
  actor->Destroy();
  registry.erase(name);
  UpdateOrder().clear();
}

void DestroyAllActors() {
  RefuseDuringUpdateWalk("All actors destroyed", std::string());
  auto& registry = Registry();
  while (!registry.empty()) {
    const ActorPtr actor = registry.begin()->second;
    actor->Destroy();
    registry.erase(registry.begin());
  }
  UpdateOrder().clear();
}

void UpdateAllActors(float dt) {
  std::vector<CActor*>& order = UpdateOrder();
  if (order.size() != Registry().size()) {
    order.clear();
    for (const auto& entry : Registry()) order.push_back(entry.second.get());
  }
  // An update reads from the actor to its components and on to the
  // transform's matrix and publisher, each found through the one before.
  // Asked for in stages some actors ahead, the waits for memory overlap
  // instead of following each other.
  constexpr size_t kAhead = 4;
  const size_t count = order.size();
  const CActor* const outer_walk_actor = ActorUnderUpdate();
  for (size_t i = 0; i < count; ++i) {
    if (i + 3 * kAhead < count) {
      const char* actor = reinterpret_cast<const char*>(order[i + 3 * kAhead]);
      for (size_t line = 0; line < 3; ++line) __builtin_prefetch(actor + 64 * line);
    }
    if (i + 2 * kAhead < count) order[i + 2 * kAhead]->PrefetchComponents();
    if (i + kAhead < count) {
      if (const auto& transform = order[i + kAhead]->GetTransform()) transform->PrefetchPublishing();
    }
    ActorUnderUpdate() = order[i];
    order[i]->Update(dt);
  }
  ActorUnderUpdate() = outer_walk_actor;
}
