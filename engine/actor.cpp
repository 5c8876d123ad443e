#include "engine/actor.h"

#include <algorithm>

#include "engine/mesh_component.h"
#include "engine/prefetch.h"
#include "engine/transform_component.h"

namespace {

// The actors whose components are being called (Update, HandleMessage),
// innermost last, and the components removed from any of them meanwhile:
// those are kept until the outermost walk ends, so that none is freed under
// its own call or under a walk that is still to read its slot. Holding each
// component only while it is removed spares every call two atomic counts.
struct ComponentWalks {
  std::vector<const CActor*> actors;
  std::vector<ComponentPtr> removed;
};

ComponentWalks& Walks() {
  static ComponentWalks walks;
  return walks;
}

}  // namespace

// The slot count is read again after every call: a component that empties
// its own actor ends the loop instead of running past the slots.
template <typename Call>
void CActor::ForEachEnabled(SlotMask CActor::*wanted, const Call& call) {
  ComponentWalks& walks = Walks();
  walks.actors.push_back(this);
  for (size_t i = 0; i < m_SlotCount; ++i) {
    if (((this->*wanted) >> i & 1) == 0) continue;
    IActorComponent& component = *m_Slots[i].component;
    if (component.IsEnabled()) call(component);
  }
  walks.actors.pop_back();
  if (walks.actors.empty()) walks.removed.clear();
}

void CActor::Update(float dt) {
  ForEachEnabled(&CActor::m_Updaters, [dt](IActorComponent& component) { component.Update(dt); });
}

void CActor::HandleMessage(MessagePtr message) {
  ForEachEnabled(&CActor::m_Receivers, [&message](IActorComponent& component) { component.HandleMessage(message); });
}

namespace {

// `mask` with a bit `bit` put in at index `place`, the bits from there on moved up by one.
uint16_t InsertBit(uint16_t mask, size_t place, bool bit) {
  const uint16_t below = static_cast<uint16_t>((1u << place) - 1);
  return static_cast<uint16_t>((mask & below) | (mask & ~below) << 1 | static_cast<unsigned>(bit) << place);
}

}  // namespace

void CActor::Initialize() {
  m_Transform = std::static_pointer_cast<CTransformComponent>(CreateComponent(COMPONENT_TRANSFORM));
  m_Mesh = std::static_pointer_cast<CMeshComponent>(CreateComponent(COMPONENT_MESH));
  ShareFollowersWithTransform();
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
  const size_t index = static_cast<size_t>(place - begin_slots());
  const auto at = m_Slots.begin() + static_cast<std::ptrdiff_t>(index);
  std::move_backward(at, m_Slots.begin() + m_SlotCount, m_Slots.begin() + m_SlotCount + 1);
  *at = Slot{type, component};
  ++m_SlotCount;
  m_Updaters = InsertBit(m_Updaters, index, component->HasUpdate());
  m_Receivers = InsertBit(m_Receivers, index, component->TakesMessages());
  m_Followers = InsertBit(m_Followers, index, component->FollowsTransform());
  ShareFollowersWithTransform();
  component->SetOwner(shared_from_this());
  component->Init();
  return component;
}

void CActor::RemoveAllComponents() {
  while (m_SlotCount != 0) {
    const ComponentPtr component = m_Slots.front().component;
    component->Shutdown();
    const auto& walking = Walks().actors;
    if (std::find(walking.begin(), walking.end(), this) != walking.end()) Walks().removed.push_back(component);
    std::move(m_Slots.begin() + 1, m_Slots.begin() + m_SlotCount, m_Slots.begin());
    m_Slots[--m_SlotCount] = Slot();
    m_Updaters >>= 1;
    m_Receivers >>= 1;
    m_Followers >>= 1;
    ShareFollowersWithTransform();
  }
}

void CActor::ShareFollowersWithTransform() const {
  if (m_Transform) m_Transform->SetOwnerFollows(m_Followers != 0);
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

void CActor::PrefetchFirstFields() const {
  STATIC_ASSERT_LAYOUT(offsetof(CActor, m_SlotCount) < offsetof(CActor, m_Slots) &&
                           offsetof(CActor, m_Updaters) < offsetof(CActor, m_Slots) &&
                           offsetof(CActor, m_Transform) < offsetof(CActor, m_Slots),
                       "the first hop reads the slot count, the updaters and the transform, all before the slots");
  STATIC_ASSERT_LAYOUT(offsetof(CActor, m_Slots) <= 64, "the actor's first fields fit one cache line's length");
  PrefetchRange(this, static_cast<size_t>(reinterpret_cast<const char*>(&m_Slots) - reinterpret_cast<const char*>(this)));
}

void CActor::PrefetchUpdaterSlotsAndTransform() const {
  for (size_t i = 0; i < m_SlotCount; ++i) {
    if ((m_Updaters >> i & 1) != 0) PrefetchRange(&m_Slots[i], sizeof(Slot));
  }
  if (m_Transform) m_Transform->PrefetchMove();
}

void CActor::PrefetchUpdatersAndPublisher() const {
  static_assert(sizeof(IActorComponent) <= kUpdaterFirstBytes, "the enabled flag lies in the first bytes");
  for (size_t i = 0; i < m_SlotCount; ++i) {
    if ((m_Updaters >> i & 1) == 0) continue;
    PrefetchRange(m_Slots[i].component.get(), kUpdaterFirstBytes);
  }
  if (m_Transform) m_Transform->PrefetchListenerCount();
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
  // Each hop of an actor's memory is asked for some actors before it is read
  // (the actor's Prefetch functions say which), so the waits for memory
  // overlap instead of following each other.
  constexpr size_t kAhead = 4;
  const size_t count = order.size();
  const CActor* const outer_walk_actor = ActorUnderUpdate();
  for (size_t i = 0; i < count; ++i) {
    if (i + 3 * kAhead < count) order[i + 3 * kAhead]->PrefetchFirstFields();
    if (i + 2 * kAhead < count) order[i + 2 * kAhead]->PrefetchUpdaterSlotsAndTransform();
    if (i + kAhead < count) order[i + kAhead]->PrefetchUpdatersAndPublisher();
    ActorUnderUpdate() = order[i];
    order[i]->Update(dt);
  }
  ActorUnderUpdate() = outer_walk_actor;
}
