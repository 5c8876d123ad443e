#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/actor_component.h"

class CTransformComponent;
class CMeshComponent;

// A named scene object holding at most one component per type. Every actor has
// a transform and a mesh; all initialised actors live in the actor registry.
class CActor : public std::enable_shared_from_this<CActor> {
 public:
  explicit CActor(std::string name = std::string()) : m_Name(std::move(name)) {}
  virtual ~CActor() = default;

  virtual void OnCreate() {}
  virtual void OnDestroy() {}
  virtual void Update(float dt);
  virtual void HandleMessage(MessagePtr message);

  void Initialize();
  void Destroy();
  ComponentPtr CreateComponent(int type);
  ComponentPtr AddComponent(ComponentPtr component);
  void RemoveAllComponents();
  const ComponentPtr& GetComponent(int type) const;
  bool HasComponent(int type) const { return Find(type) != end_slots(); }
  // The component of `type` as its class, e.g. GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY).
  template <typename T>
  std::shared_ptr<T> GetComponentAs(int type) const {
    return std::static_pointer_cast<T>(GetComponent(type));
  }

  const std::shared_ptr<CTransformComponent>& GetTransform() const { return m_Transform; }
  const std::shared_ptr<CMeshComponent>& GetMesh() const { return m_Mesh; }

  // An update reads the actor's memory in three hops, each found through the
  // one before: the actor's first fields; the slots of the components it
  // updates and the transform; those components and the transform's
  // publisher. UpdateAllActors asks for each hop some actors ahead.
  void PrefetchFirstFields() const;
  void PrefetchUpdaterSlotsAndTransform() const;
  void PrefetchUpdatersAndPublisher() const;
  // How much of each updated component the last hop asks for: the base with
  // its enabled flag and the start of the component's own fields.
  static constexpr size_t kUpdaterFirstBytes = 80;

  void DisableAllComponents();
  void EnableAllComponents();
  bool IsComponentEnabled(int type) const;
  void DisableComponent(int type);
  void EnableComponent(int type);
  bool NameContains(const std::string& text) const { return m_Name.find(text) != std::string::npos; }

  const std::string& GetName() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

 private:
  // The components in ascending type id, in an array inside the actor:
  // every update step walks them for thousands of planets, and an array of
  // its own would cost each actor one more wait on memory.
  struct Slot {
    int type = 0;
    ComponentPtr component;
  };
  // Which slots an update, a message or a move concerns: bit i for slot i.
  // Kept beside the actor's first fields, so that a walk that calls one
  // component of five reads neither the other slots nor their components.
  using SlotMask = uint16_t;
  static constexpr size_t kMaxComponents = 12;
  static_assert(kMaxComponents <= 16, "a slot mask has a bit per slot");
  const Slot* begin_slots() const { return m_Slots.data(); }
  const Slot* end_slots() const { return m_Slots.data() + m_SlotCount; }
  // The first slot whose type is not below `type`; Find: the slot of `type` or end_slots().
  const Slot* PlaceOf(int type) const;
  const Slot* Find(int type) const;
  // Calls `call` with each enabled component of the slots in mask `wanted`, in ascending type id.
  template <typename Call>
  void ForEachEnabled(SlotMask CActor::*wanted, const Call& call);

  // Tells the transform whether a component follows its moves (FollowsTransform).
  void ShareFollowersWithTransform() const;

  // What an update step reads comes first, in the actor's first cache lines.
  uint16_t m_SlotCount = 0;
  SlotMask m_Updaters = 0;   // HasUpdate
  SlotMask m_Receivers = 0;  // TakesMessages
  SlotMask m_Followers = 0;  // FollowsTransform
  std::shared_ptr<CTransformComponent> m_Transform;
  std::shared_ptr<CMeshComponent> m_Mesh;
  std::array<Slot, kMaxComponents> m_Slots;
  std::string m_Name;
};

using ActorPtr = std::shared_ptr<CActor>;

// The global actor registry, by name (byte-wise ascending); changed only
// through the functions below, and never from within UpdateAllActors:
// creating or destroying an actor while it walks the actors is fatal.
const std::map<std::string, ActorPtr>& GetActorRegistry();
void RegisterActor(const ActorPtr& actor);
ActorPtr FindActor(const std::string& name);
void DestroyActor(const std::string& name);
void DestroyAllActors();
void UpdateAllActors(float dt);
