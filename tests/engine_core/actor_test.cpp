/*
 * Tests the global actor registry and how an actor dispatches updates and transform-changed
 * messages to its components. Actors are created by name through MakeActor and found, destroyed or
 * walked in name order; misuse such as duplicates, unknown names or registry changes during the
 * update walk is fatal, checked with death tests. Components are recorded into g_log, which SetUp
 * clears, so each expectation is the exact sequence of updates and messages. TearDown destroys
 * every actor because the registry outlives a test and names are reused. The log shows
 * COMPONENT_GEOMETRY as 1, COMPONENT_CAMERA as 5, COMPONENT_PLANET as 15, and a move as message
 * 16.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actor.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"
#include "engine/transform_component.h"

namespace {

// Shared by every recording component; entries are appended in arrival order, so comparing vectors
// checks the order as well as the content.
std::vector<std::string> g_log;

// A component that records what reaches it.
class RecordingComponent : public IActorComponent {
 public:
  // By default the component follows moves and has an Update; tests switch either off to check
  // that the actor then skips it.
  explicit RecordingComponent(int type, bool follows_transform = true, bool has_update = true)
      : m_Type(type), m_FollowsTransform(follows_transform), m_HasUpdate(has_update) {}
  int GetType() const override { return m_Type; }
  bool FollowsTransform() const override { return m_FollowsTransform; }
  bool HasUpdate() const override { return m_HasUpdate; }
  void Update(float) override { g_log.push_back("update " + std::to_string(m_Type)); }
  void HandleMessage(MessagePtr message) override {
    // A move therefore appears as "message 16 to T" in the expectations below.
    g_log.push_back("message " + std::to_string(message->id) + " to " + std::to_string(m_Type));
  }

 private:
  int m_Type;
  bool m_FollowsTransform;
  bool m_HasUpdate;
};

// Registration happens during creation: FindActor finds the actor afterwards, and a second actor
// with the same name dies.
ActorPtr MakeActor(const std::string& name) {
  auto actor = std::make_shared<CActor>(name);
  actor->Initialize();
  actor->OnCreate();
  return actor;
}

class Actors : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  void TearDown() override { DestroyAllActors(); }
};

TEST_F(Actors, NewActorHasExactlyTransformAndMesh) {
  ActorPtr actor = MakeActor("A");
  // GetComponent and the shortcut accessors return the same component objects.
  EXPECT_EQ(actor->GetComponent(COMPONENT_TRANSFORM), actor->GetTransform());
  EXPECT_EQ(actor->GetComponent(COMPONENT_MESH), actor->GetMesh());
  EXPECT_EQ(FindActor("A"), actor);
  // Asking for an absent type is fatal rather than returning null, as the death check shows for
  // geometry.
  for (int type : {1, 4, 5, 7, 15, 16, 17}) EXPECT_FALSE(actor->HasComponent(type)) << type;
  EXPECT_DEATH(actor->GetComponent(COMPONENT_GEOMETRY), "Component not found");
}

TEST_F(Actors, RegistryFatalChecks) {
  MakeActor("Planet7");
  // EXPECT_DEATH runs the statement in a child process, so the parent's registry still holds
  // exactly one Planet7 for the following lines.
  EXPECT_DEATH(MakeActor("Planet7"), "Duplicate Actor: Planet7");
  EXPECT_DEATH(FindActor("nobody"), "Actor not found");
  EXPECT_DEATH(DestroyActor("nobody"), "Actor not found");
  EXPECT_DEATH(FindActor("Planet7")->CreateComponent(99), "Invalid RegEntry");
  EXPECT_DEATH(FindActor("Planet7")->AddComponent(std::make_shared<RecordingComponent>(COMPONENT_MESH)),
               "Duplicate Component");
}

TEST_F(Actors, DestroyThenCreateAgainAndActorIsFreed) {
  std::weak_ptr<CActor> weak = MakeActor("Button");
  DestroyActor("Button");
  // The weak pointer expires only once no shared_ptr is left, so destroying must release both the
  // registry's references and the actor's own cyclic ones.
  EXPECT_TRUE(weak.expired()) << "destroying breaks the actor's ownership cycles";
  ActorPtr again = MakeActor("Button");
  EXPECT_EQ(FindActor("Button"), again);
}

TEST_F(Actors, ComponentsGetUpdatesAndMessagesInTypeOrderWhileEnabled) {
  ActorPtr actor = MakeActor("A");
  // Camera (5) is added before geometry (1), yet the log shows 1 first: updates and messages
  // follow type order, not order of adding.
  actor->AddComponent(std::make_shared<RecordingComponent>(COMPONENT_CAMERA));
  actor->AddComponent(std::make_shared<RecordingComponent>(COMPONENT_GEOMETRY));
  UpdateAllActors(1 / 60.0f);
  actor->GetTransform()->SetPosition(1, 2, 3);
  EXPECT_EQ(g_log, (std::vector<std::string>{"update 1", "update 5", "message 16 to 1", "message 16 to 5"}));

  g_log.clear();
  // While disabled, components get neither updates nor the move's message, even though the
  // transform still moves.
  actor->DisableAllComponents();
  UpdateAllActors(1 / 60.0f);
  actor->GetTransform()->SetPosition(0, 0, 0);
  EXPECT_TRUE(g_log.empty()) << "a hidden actor's components get nothing";

  actor->EnableAllComponents();
  // Only camera is disabled, so geometry alone is updated; no move happens in this round, so no
  // message is expected.
  actor->DisableComponent(COMPONENT_CAMERA);
  UpdateAllActors(1 / 60.0f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"update 1"}));
  EXPECT_FALSE(actor->IsComponentEnabled(COMPONENT_CAMERA));
}

// An actor calls Update only on components that have one, and a move of its
// transform is sent once one of them follows moves; then every component
// that takes messages gets it. Added in any order, each keeps its own place.
TEST_F(Actors, UpdatesAndMovesReachTheComponentsThatTakeThemInAnyOrderOfAdding) {
  struct ComponentKind {
    int type;
    bool follows_transform;
    bool has_update;
  };
  struct Case {
    const char* what;
    std::vector<ComponentKind> components;
    std::vector<std::string> expected;
  };
  // Case three: only 15 has an Update, yet all three components get the message in ascending
  // order, because 1 follows moves. Case two: nothing follows, so no message is sent at all.
  const Case cases[] = {
      {"a follower, then a lower type", {{5, true, true}, {1, false, true}},
       {"update 1", "update 5", "message 16 to 1", "message 16 to 5"}},
      {"no follower", {{5, false, true}, {1, false, true}}, {"update 1", "update 5"}},
      {"each added below the one before, the follower last",
       {{15, false, true}, {7, false, false}, {1, true, false}},
       {"update 15", "message 16 to 1", "message 16 to 7", "message 16 to 15"}},
      {"no update, the follower between the others", {{16, false, false}, {4, true, false}, {1, false, true}},
       {"update 1", "message 16 to 1", "message 16 to 4", "message 16 to 16"}},
  };
  for (const Case& c : cases) {
    g_log.clear();
    ActorPtr actor = MakeActor("A");
    for (const ComponentKind& kind : c.components) {
      actor->AddComponent(std::make_shared<RecordingComponent>(kind.type, kind.follows_transform, kind.has_update));
    }
    UpdateAllActors(1 / 60.0f);
    actor->GetTransform()->SetPosition(1, 2, 3);
    EXPECT_EQ(g_log, c.expected) << c.what;
    // Frees the name "A" for the next case.
    DestroyActor("A");
  }
}

TEST_F(Actors, UpdatesWalkTheRegistryInNameOrderAsItChanges) {
  struct NameRecorder : IActorComponent {
    int GetType() const override { return COMPONENT_PLANET; }
    void Update(float) override { g_log.push_back(GetOwner()->GetName()); }
  };
  const auto make = [](const char* name) { MakeActor(name)->AddComponent(std::make_shared<NameRecorder>()); };
  for (const char* name : {"Planet2", "Planet10", "Orbit"}) make(name);
  UpdateAllActors(1 / 60.0f);
  // Name order is plain string order: "Orbit" sorts before "Planet…", and "Planet10" before
  // "Planet2" because '1' sorts before '2'.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Orbit", "Planet10", "Planet2"}));

  g_log.clear();
  DestroyActor("Planet10");
  make("Planet0");
  UpdateAllActors(1 / 60.0f);
  // The next walk reflects both the destroyed actor and the one just made.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Orbit", "Planet0", "Planet2"})) << "one destroyed, one made";

  g_log.clear();
  DestroyAllActors();
  UpdateAllActors(1 / 60.0f);
  EXPECT_TRUE(g_log.empty());
}

TEST_F(Actors, EveryActorOfALongRegistryIsUpdatedOnceInNameOrder) {
  // Long enough that the walk asks for memory of actors well ahead of the one it updates.
  struct NameRecorder : IActorComponent {
    int GetType() const override { return COMPONENT_PLANET; }
    void Update(float) override { g_log.push_back(GetOwner()->GetName()); }
  };
  std::vector<std::string> names;
  // Planet100 to Planet149 all have the same length, so string order equals creation order and
  // names can be compared directly with the log.
  for (int i = 0; i < 50; ++i) {
    names.push_back("Planet" + std::to_string(100 + i));
    MakeActor(names.back())->AddComponent(std::make_shared<NameRecorder>());
  }
  UpdateAllActors(1 / 60.0f);
  EXPECT_EQ(g_log, names);
}

// A component that runs a given action from its Update, or from its actor's
// transform-changed message.
class HookComponent : public IActorComponent {
 public:
  using Action = std::function<void(IActorComponent&)>;
  // on_moved may be left null; the message handler then ignores moves.
  HookComponent(int type, Action on_update, Action on_moved = nullptr)
      : m_Type(type), m_OnUpdate(std::move(on_update)), m_OnMoved(std::move(on_moved)) {}
  int GetType() const override { return m_Type; }
  void Update(float) override {
    if (m_OnUpdate) m_OnUpdate(*this);
    g_log.push_back("updated " + std::to_string(m_Type));  // touches the component after the action
  }
  void HandleMessage(MessagePtr message) override {
    if (message->id == E_TRANSFORM_CHANGED && m_OnMoved) m_OnMoved(*this);
  }

 private:
  int m_Type;
  Action m_OnUpdate;
  Action m_OnMoved;
};

TEST_F(Actors, CreatingOrDestroyingActorsDuringTheUpdateWalkIsFatal) {
  using Action = HookComponent::Action;
  struct Case {
    const char* what;
    Action on_update;
    Action on_moved;
    const char* message;
  };
  // The second case moves A from its Update; the transform-changed handler runs during the walk
  // and destroys B. Parentheses are escaped because EXPECT_DEATH matches a regular expression.
  const Case cases[] = {
      {"destroying a later actor from an Update", [](IActorComponent&) { DestroyActor("B"); }, nullptr,
       "Actor destroyed during the actor update: B \\(updating A\\)"},
      {"destroying a later actor from a transform-changed handler",
       [](IActorComponent& self) { self.GetOwner()->GetTransform()->SetX(1); },
       [](IActorComponent&) { DestroyActor("B"); }, "Actor destroyed during the actor update: B \\(updating A\\)"},
      {"creating an actor from an Update", [](IActorComponent&) { MakeActor("Newcomer"); }, nullptr,
       "Actor created during the actor update: Newcomer \\(updating A\\)"},
      {"destroying all actors from an Update", [](IActorComponent&) { DestroyAllActors(); }, nullptr,
       "All actors destroyed during the actor update \\(updating A\\)"},
  };
  for (const Case& c : cases) {
    // "A" sorts first, so B and C are still ahead of the walk when A's hook runs.
    MakeActor("A")->AddComponent(std::make_shared<HookComponent>(COMPONENT_PLANET, c.on_update, c.on_moved));
    for (const char* name : {"B", "C"}) MakeActor(name);
    EXPECT_DEATH(UpdateAllActors(1 / 60.0f), c.message) << c.what;
    // The death happened in a child process, so the parent still holds A, B and C and must clear
    // them before the next case.
    DestroyAllActors();
  }
}

TEST_F(Actors, AComponentThatEmptiesItsOwnActorDuringUpdateIsHeldAndEndsTheLoop) {
  ActorPtr actor = MakeActor("A");
  actor->AddComponent(std::make_shared<HookComponent>(
      COMPONENT_GEOMETRY, [](IActorComponent& self) { self.GetOwner()->RemoveAllComponents(); }));
  actor->AddComponent(std::make_shared<RecordingComponent>(COMPONENT_CAMERA));
  actor->Update(1 / 60.0f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"updated 1"})) << "the removed camera is not updated";
  EXPECT_FALSE(actor->HasComponent(COMPONENT_TRANSFORM));
}

TEST_F(Actors, AnActorEmptiedFromAnotherActorsUpdateUnderItsOwnIsHeldAndEndsItsLoop) {
  ActorPtr outer = MakeActor("Outer");
  ActorPtr inner = MakeActor("Inner");
  outer->AddComponent(std::make_shared<HookComponent>(
      COMPONENT_GEOMETRY, [&inner](IActorComponent&) { inner->Update(1 / 60.0f); }));
  outer->AddComponent(std::make_shared<RecordingComponent>(COMPONENT_CAMERA));
  inner->AddComponent(
      std::make_shared<HookComponent>(COMPONENT_PLANET, [&outer](IActorComponent&) { outer->RemoveAllComponents(); }));
  outer->Update(1 / 60.0f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"updated 15", "updated 1"})) << "the removed camera is not updated";
}

TEST_F(Actors, NameContains) {
  ActorPtr actor = MakeActor("WatchedPlanet2");
  // An empty substring is always contained, and matching is case-sensitive.
  EXPECT_TRUE(actor->NameContains(""));
  EXPECT_TRUE(actor->NameContains("Planet"));
  EXPECT_FALSE(actor->NameContains("planet"));
}

TEST_F(Actors, TransformPublishesTheLiveMatrix) {
  ActorPtr actor = MakeActor("A");
  std::shared_ptr<CMatrix44Parameter> received;
  struct Catcher : IActorComponent {
    int GetType() const override { return COMPONENT_SELECTION; }
    void HandleMessage(MessagePtr message) override {
      if (message->id == E_TRANSFORM_CHANGED) {
        EXPECT_EQ(message->sender, GetOwner());
        *out = std::static_pointer_cast<CMatrix44Parameter>(message->parameter);
      }
    }
    // Points at the test's local, so the catcher writes straight into received.
    std::shared_ptr<CMatrix44Parameter>* out = nullptr;
  };
  auto catcher = std::make_shared<Catcher>();
  catcher->out = &received;
  actor->AddComponent(catcher);
  actor->GetTransform()->SetPosition(1, 2, 3);
  ASSERT_TRUE(received);
  // A pointer comparison: the message carries the transform's own matrix object.
  EXPECT_EQ(received->Get(), actor->GetTransform()->GetWorldMatrix()) << "shared, not copied";
  actor->GetTransform()->MoveY(0.5f);
  actor->GetTransform()->MoveY(0.5f);
  // The received matrix follows later moves: y goes 2 + 0.5 + 0.5 = 3. Elements 12 and 13 hold the
  // x and y translation.
  EXPECT_FLOAT_EQ((*received->Get())[13], 3.0f);

  // Whoever keeps the matrix can still read it after the actor is gone.
  const MatrixPtr kept = actor->GetTransform()->GetWorldMatrix();
  // Drops every other holder, so kept alone keeps the matrix alive past the actor.
  received.reset();
  DestroyActor("A");
  actor.reset();
  EXPECT_FLOAT_EQ((*kept)[12], 1.0f);
  EXPECT_FLOAT_EQ((*kept)[13], 3.0f);
}

// A move is sent only where something acts on it; once sent, the owner hands
// it to every enabled component as always.
TEST_F(Actors, TransformChangesAreSentOnlyWhereSomethingFollowsThem) {
  struct Case {
    const char* what;
    bool with_follower;
    bool outside_subscriber;
    std::vector<std::string> expected;
  };
  // Component 1 never follows moves, yet it gets the message whenever a follower or an outside
  // subscriber causes one to be sent; the outside subscriber is called after the components.
  const Case cases[] = {
      {"nothing follows", false, false, {}},
      {"a component follows", true, false, {"message 16 to 1", "message 16 to 5"}},
      {"another subscriber", false, true, {"message 16 to 1", "outside"}},
  };
  struct Outside {
    void Take(MessagePtr message) {
      EXPECT_EQ(message->sender, owner);
      g_log.push_back("outside");
    }
    ActorPtr owner;
  };
  for (const Case& c : cases) {
    g_log.clear();
    ActorPtr actor = MakeActor("A");
    actor->AddComponent(std::make_shared<RecordingComponent>(1, false));
    if (c.with_follower) actor->AddComponent(std::make_shared<RecordingComponent>(5, true));
    auto outside = std::make_shared<Outside>(Outside{actor});
    if (c.outside_subscriber) Subscribe(*actor->GetTransform(), E_TRANSFORM_CHANGED, outside, &Outside::Take);
    actor->GetTransform()->SetPosition(1, 2, 3);
    EXPECT_EQ(g_log, c.expected) << c.what;
    if (c.outside_subscriber) {
      // Once it leaves, nothing follows moves, so not even component 1 gets a message.
      Unsubscribe(*actor->GetTransform(), E_TRANSFORM_CHANGED, outside);
      g_log.clear();
      actor->GetTransform()->SetPosition(4, 5, 6);
      EXPECT_TRUE(g_log.empty()) << c.what << ", once it has left";
    }
    DestroyActor("A");
  }
}

TEST_F(Actors, MovingOrScalingADestroyedActorIsFatal) {
  using Change = std::function<void(CTransformComponent&, CMeshComponent&)>;
  const std::pair<const char*, Change> cases[] = {
      {"SetX", [](CTransformComponent& t, CMeshComponent&) { t.SetX(1); }},
      {"SetY", [](CTransformComponent& t, CMeshComponent&) { t.SetY(1); }},
      {"SetPosition", [](CTransformComponent& t, CMeshComponent&) { t.SetPosition(1, 2, 3); }},
      {"MoveY", [](CTransformComponent& t, CMeshComponent&) { t.MoveY(1); }},
      {"SetScale", [](CTransformComponent&, CMeshComponent& m) { m.SetScale(2, 2, 1, "Default"); }},
  };
  for (const auto& [what, change] : cases) {
    ActorPtr actor = MakeActor("Gone");
    actor->GetMesh()->AddQuad("Default");
    // Held on, as a screen might still hold them after the actor is destroyed.
    const auto transform = actor->GetTransform();
    const auto mesh = actor->GetMesh();
    DestroyActor("Gone");
    // Each listed change dies with the same text once the actor has been destroyed.
    EXPECT_DEATH(change(*transform, *mesh), "Message not found") << what;
  }
}

}  // namespace
