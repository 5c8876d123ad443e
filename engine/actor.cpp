#include "engine/actor.h"

#include "engine/mesh_component.h"
#include "engine/transform_component.h"

void CActor::Update(float dt) {
  for (const auto& entry : m_Components) {
    const ComponentPtr component = entry.second;
    if (component->IsEnabled()) component->Update(dt);
  }
}

void CActor::HandleMessage(MessagePtr message) {
  for (const auto& entry : m_Components) {
    const ComponentPtr component = entry.second;
    if (component->IsEnabled()) component->HandleMessage(message);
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
  if (m_Components.count(type) != 0) platform::FatalCheck("Duplicate Component");
  m_Components[type] = component;
  component->SetOwner(shared_from_this());
  component->Init();
  return component;
}

void CActor::RemoveAllComponents() {
  while (!m_Components.empty()) {
    const ComponentPtr component = m_Components.begin()->second;
    component->Shutdown();
    m_Components.erase(m_Components.begin());
  }
}

ComponentPtr CActor::GetComponent(int type) const {
  auto found = m_Components.find(type);
  if (found == m_Components.end()) platform::FatalCheck("Component not found");
  return found->second;
}

void CActor::DisableAllComponents() {
  for (const auto& entry : m_Components) entry.second->SetEnabled(false);
}

void CActor::EnableAllComponents() {
  for (const auto& entry : m_Components) entry.second->SetEnabled(true);
}

bool CActor::IsComponentEnabled(int type) const { return GetComponent(type)->IsEnabled(); }
void CActor::DisableComponent(int type) { GetComponent(type)->SetEnabled(false); }
void CActor::EnableComponent(int type) { GetComponent(type)->SetEnabled(true); }

std::map<std::string, ActorPtr>& GetActorRegistry() {
  static std::map<std::string, ActorPtr> registry;
  return registry;
}

void RegisterActor(const ActorPtr& actor) {
  if (!GetActorRegistry().emplace(actor->GetName(), actor).second) {
    platform::FatalCheck("Duplicate Actor: " + actor->GetName());
  }
}

ActorPtr FindActor(const std::string& name) {
  auto& registry = GetActorRegistry();
  auto found = registry.find(name);
  if (found == registry.end()) platform::FatalCheck("Actor not found");
  return found->second;
}

void DestroyActor(const std::string& name) {
  auto& registry = GetActorRegistry();
  auto found = registry.find(name);
  if (found == registry.end()) platform::FatalCheck("Actor not found");
  const ActorPtr actor = found->second;
  actor->Destroy();
  registry.erase(name);
}

void DestroyAllActors() {
  auto& registry = GetActorRegistry();
  while (!registry.empty()) {
    const ActorPtr actor = registry.begin()->second;
    actor->Destroy();
    registry.erase(registry.begin());
  }
}

void UpdateAllActors(float dt) {
  for (const auto& entry : GetActorRegistry()) {
    const ActorPtr actor = entry.second;
    actor->Update(dt);
  }
}
