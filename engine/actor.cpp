#include "engine/actor.h"

#include <algorithm>

#include "engine/mesh_component.h"
#include "engine/transform_component.h"

// Each component is held by the array during its call: no component adds or
// removes components while its actor is updated or given a message.
void CActor::Update(float dt) {
  for (const Slot& slot : m_Components) {
    if (slot.updates && slot.component->IsEnabled()) slot.component->Update(dt);
  }
}

void CActor::HandleMessage(MessagePtr message) {
  for (const Slot& slot : m_Components) {
    if (slot.takes_messages && slot.component->IsEnabled()) slot.component->HandleMessage(message);
  }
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
  const auto place = PlaceOf(type);
  if (place != m_Components.end() && place->type == type) platform::FatalCheck("Duplicate Component");
  m_Components.insert(place, Slot{type, component->HasUpdate(), component->TakesMessages(), component});
  component->SetOwner(shared_from_this());
  component->Init();
  return component;
}

void CActor::RemoveAllComponents() {
  while (!m_Components.empty()) {
    const ComponentPtr component = m_Components.front().component;
    component->Shutdown();
    m_Components.erase(m_Components.begin());
  }
}

std::vector<CActor::Slot>::const_iterator CActor::PlaceOf(int type) const {
  return std::lower_bound(m_Components.begin(), m_Components.end(), type,
                          [](const Slot& slot, int wanted) { return slot.type < wanted; });
}

std::vector<CActor::Slot>::const_iterator CActor::Find(int type) const {
  const auto place = PlaceOf(type);
  return place != m_Components.end() && place->type == type ? place : m_Components.end();
}

const ComponentPtr& CActor::GetComponent(int type) const {
  const auto found = Find(type);
  if (found == m_Components.end()) platform::FatalCheck("Component not found");
  return found->component;
}

void CActor::DisableAllComponents() {
  for (const Slot& slot : m_Components) slot.component->SetEnabled(false);
}

void CActor::EnableAllComponents() {
  for (const Slot& slot : m_Components) slot.component->SetEnabled(true);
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

}  // namespace

const std::map<std::string, ActorPtr>& GetActorRegistry() { return Registry(); }

void RegisterActor(const ActorPtr& actor) {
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
  const ActorPtr actor = found->second;
  actor->Destroy();
  registry.erase(name);
  UpdateOrder().clear();
}

void DestroyAllActors() {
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
  for (CActor* actor : order) actor->Update(dt);
}
