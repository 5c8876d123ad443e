/*
 * Exercises publish and subscribe on CPublisherManager: each Owner holds publishers 1 and 2, and
 * listeners push their names into g_calls. The tests compare that log with the expected call
 * order. Subscribe ties a shared_ptr and a member function to one publisher id, Unsubscribe
 * removes that pair, and Publish calls the subscribers in the order they joined. The tests cover
 * removals in any order, list changes a handler makes during a publish, the move from one-by-one
 * lookup to an index, subscriptions made through two classes, and the fatal checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/publisher_manager.h"

namespace {

std::vector<std::string> g_calls;

// The handlers only log; OnOther lets one object subscribe with a second handler.
struct Listener {
  explicit Listener(std::string name) : name(std::move(name)) {}
  void OnMessage(MessagePtr) { g_calls.push_back(name); }
  void OnOther(MessagePtr) { g_calls.push_back(name + "-other"); }
  std::string name;
};

class Owner : public CPublisherManager {
 public:
  Owner() {
    AddPublisher(1);
    AddPublisher(2);
  }
};

class Messaging : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  // Defaults to publisher 1, the one most tests use.
  void Publish(int id = 1) { owner.Publish(MakeMessage(id)); }
  Owner owner;
};

TEST_F(Messaging, SubscribersRunInOrderAndMiddleLeaverKeepsOrder) {
  auto a = std::make_shared<Listener>("a");
  auto b = std::make_shared<Listener>("b");
  auto c = std::make_shared<Listener>("c");
  for (auto& l : {a, b, c}) Subscribe(owner, 1, l, &Listener::OnMessage);
  Publish();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "c"}));
  g_calls.clear();
  // Removing b from the middle leaves a and c in their joining order.
  Unsubscribe(owner, 1, b);
  Publish();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(Messaging, PublishWithoutSubscribersDoesNothing) {
  Publish(2);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(Messaging, SubscriptionKeepsSubscriberAlive) {
  auto a = std::make_shared<Listener>("a");
  std::weak_ptr<Listener> weak = a;
  Subscribe(owner, 1, a, &Listener::OnMessage);
  // The publisher holds its own shared_ptr, so dropping the test's last one leaves the listener
  // alive until Unsubscribe lets go.
  a.reset();
  EXPECT_FALSE(weak.expired());
  Unsubscribe(owner, 1, weak.lock());
  EXPECT_TRUE(weak.expired());
}

// A subscriber whose handler runs an action, once, on the publisher calling it.
struct Changer {
  void OnMessage(MessagePtr) {
    g_calls.push_back("changer");
    // std::exchange clears action before calling it, so the action runs only on the first publish,
    // even when it publishes again.
    if (action) std::exchange(action, nullptr)();
  }
  std::function<void()> action;
};

TEST_F(Messaging, HandlersChangingTheListDuringAPublish) {
  // Subscribed in the order a, changer, c; n is a newcomer. A handler added
  // during a publish waits for the next; one removed before its turn is not
  // called; every other is called once, in order.
  struct Case {
    const char* what;
    std::function<void(Owner&, const std::shared_ptr<Changer>&)> action;
    std::vector<std::string> first_publish, second_publish;
  };
  auto a = std::make_shared<Listener>("a");
  auto c = std::make_shared<Listener>("c");
  auto n = std::make_shared<Listener>("n");
  // In the last case the nested publish calls a, then changer (whose action is already spent),
  // then c, and the outer publish then goes on to c, which is why c appears twice.
  const Case cases[] = {
      {"removes an earlier subscriber and adds one",
       [&](Owner& o, const auto&) {
         Unsubscribe(o, 1, a);
         Subscribe(o, 1, n, &Listener::OnMessage);
       },
       {"a", "changer", "c"},
       {"changer", "c", "n"}},
      {"removes itself and adds one",
       [&](Owner& o, const auto& self) {
         Unsubscribe(o, 1, self);
         Subscribe(o, 1, n, &Listener::OnMessage);
       },
       {"a", "changer", "c"},
       {"a", "c", "n"}},
      {"removes itself and re-adds itself",
       [&](Owner& o, const auto& self) {
         Unsubscribe(o, 1, self);
         Subscribe(o, 1, self, &Changer::OnMessage);
       },
       {"a", "changer", "c"},
       {"a", "c", "changer"}},
      {"removes a later subscriber and adds one",
       [&](Owner& o, const auto&) {
         Unsubscribe(o, 1, c);
         Subscribe(o, 1, n, &Listener::OnMessage);
       },
       {"a", "changer"},
       {"a", "changer", "n"}},
      {"publishes again on the same publisher", [&](Owner& o, const auto&) { o.Publish(MakeMessage(1)); },
       {"a", "changer", "a", "changer", "c", "c"},
       {"a", "changer", "c"}},
  };
  for (const Case& test_case : cases) {
    SCOPED_TRACE(test_case.what);
    Owner fresh;
    auto changer = std::make_shared<Changer>();
    Subscribe(fresh, 1, a, &Listener::OnMessage);
    Subscribe(fresh, 1, changer, &Changer::OnMessage);
    Subscribe(fresh, 1, c, &Listener::OnMessage);
    // Captures test_case and fresh by reference; both outlive the two publishes in this iteration.
    changer->action = [&] { test_case.action(fresh, changer); };
    g_calls.clear();
    fresh.Publish(MakeMessage(1));
    EXPECT_EQ(g_calls, test_case.first_publish);
    g_calls.clear();
    fresh.Publish(MakeMessage(1));
    EXPECT_EQ(g_calls, test_case.second_publish) << "the next publish";
  }

  // A handler that only adds or only removes changes the count: fatal.
  Subscribe(owner, 1, a, &Listener::OnMessage);
  auto changer = std::make_shared<Changer>();
  Subscribe(owner, 1, changer, &Changer::OnMessage);
  // A handler may change the list only if its size stays the same, so a net add or a net removal
  // is fatal.
  changer->action = [&] { Subscribe(owner, 1, n, &Listener::OnMessage); };
  EXPECT_DEATH(Publish(), "m_handler modified") << "a new object subscribing";
  changer->action = [&] { Unsubscribe(owner, 1, a); };
  EXPECT_DEATH(Publish(), "m_handler modified") << "an earlier subscriber leaving";
  changer->action = [&] { Unsubscribe(owner, 1, changer); };
  EXPECT_DEATH(Publish(), "m_handler modified") << "the handler leaving";
}

TEST_F(Messaging, FatalChecks) {
  auto a = std::make_shared<Listener>("a");
  // The same object on the same publisher is a duplicate even with a different handler.
  EXPECT_DEATH(
      {
        Subscribe(owner, 1, a, &Listener::OnMessage);
        Subscribe(owner, 1, a, &Listener::OnOther);
      },
      "Duplicate Listener");
  EXPECT_DEATH(Unsubscribe(owner, 1, a), "Listener not found to remove");
  EXPECT_DEATH(owner.AddPublisher(1), "Duplicate Message");
  EXPECT_DEATH(owner.GetPublisher(9), "Publisher not found");
  EXPECT_DEATH(owner.Publish(MakeMessage(9)), "Message not found");
  // UnsubscribeAll goes through every publisher of the owner, and a listener missing from any one
  // of them is fatal.
  EXPECT_DEATH(
      {
        Subscribe(owner, 1, a, &Listener::OnMessage);
        UnsubscribeAll(owner, a);  // never joined publisher 2
      },
      "Listener not found to remove");
}

TEST_F(Messaging, SameObjectMayListenToTwoPublishers) {
  auto a = std::make_shared<Listener>("a");
  Subscribe(owner, 1, a, &Listener::OnMessage);
  Subscribe(owner, 2, a, &Listener::OnOther);
  Publish(1);
  Publish(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a-other"}));
  // a joined both publishers, so UnsubscribeAll finds it on each.
  UnsubscribeAll(owner, a);
}

TEST_F(Messaging, ManyLeaversInAnyOrderKeepTheOthersInOrder) {
  std::vector<std::shared_ptr<Listener>> listeners;
  for (int i = 0; i < 8; ++i) {
    listeners.push_back(std::make_shared<Listener>(std::to_string(i)));
    Subscribe(owner, 1, listeners.back(), &Listener::OnMessage);
  }
  // Leaves 2, 5 and 7, in that order.
  for (int i : {6, 1, 3, 0, 4}) Unsubscribe(owner, 1, listeners[i]);
  auto late = std::make_shared<Listener>("late");
  Subscribe(owner, 1, late, &Listener::OnMessage);
  Unsubscribe(owner, 1, listeners[5]);
  // After late joins and 5 leaves, the list is 2, 7, late; a returning listener joins at the end.
  Subscribe(owner, 1, listeners[1], &Listener::OnMessage);
  Publish();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"2", "7", "late", "1"}));
  EXPECT_EQ(owner.GetPublisher(1)->ListenerCount(), 4u);
  EXPECT_DEATH(Unsubscribe(owner, 1, listeners[3]), "Listener not found to remove");
  EXPECT_DEATH(Subscribe(owner, 1, late, &Listener::OnMessage), "Duplicate Listener");
}

// Few subscribers are looked up one by one, many through an index built
// once they grow: both ways, and the change between them, must find the
// same subscriptions and keep the same order.
TEST_F(Messaging, LeaversAndComebacksKeepTheOthersInOrder) {
  // Each count keeps only listeners 2 and count - 1, then adds late and brings back 1, so the
  // expected order has the same shape for every count.
  for (const int count : {8, 15, 16, 40}) {
    SCOPED_TRACE(count);
    g_calls.clear();
    Owner fresh;
    std::vector<std::shared_ptr<Listener>> listeners;
    for (int i = 0; i < count; ++i) {
      listeners.push_back(std::make_shared<Listener>(std::to_string(i)));
      Subscribe(fresh, 1, listeners.back(), &Listener::OnMessage);
    }
    for (int i = 0; i < count; ++i) {
      if (i != 2 && i != count - 1) Unsubscribe(fresh, 1, listeners[i]);
    }
    auto late = std::make_shared<Listener>("late");
    Subscribe(fresh, 1, late, &Listener::OnMessage);
    Subscribe(fresh, 1, listeners[1], &Listener::OnMessage);
    fresh.Publish(MakeMessage(1));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"2", std::to_string(count - 1), "late", "1"}));
    EXPECT_EQ(fresh.GetPublisher(1)->ListenerCount(), 4u);
    // Whichever lookup is in use, a removed listener is not found and a kept or newly added one
    // counts as a duplicate.
    EXPECT_DEATH(Unsubscribe(fresh, 1, listeners[3]), "Listener not found to remove");
    EXPECT_DEATH(Subscribe(fresh, 1, late, &Listener::OnMessage), "Duplicate Listener");
    EXPECT_DEATH(Subscribe(fresh, 1, listeners[2], &Listener::OnMessage), "Duplicate Listener");
  }
}

// One object subscribed through its own class and through a base class
// holds two subscriptions, each found and removed on its own, among few
// subscribers and among many; a virtual handler reaches the override.
struct Base {
  virtual ~Base() = default;
  virtual void OnVirtual(MessagePtr) { g_calls.push_back("base"); }
};
struct Derived : Base {
  void OnVirtual(MessagePtr) override { g_calls.push_back("derived-virtual"); }
  void OnDerived(MessagePtr) { g_calls.push_back("derived"); }
};

TEST_F(Messaging, OneObjectThroughTwoClassesIsTwoSubscriptions) {
  for (const int others : {0, 20}) {
    SCOPED_TRACE(others);
    Owner fresh;
    std::vector<std::shared_ptr<Listener>> listeners;
    for (int i = 0; i < others; ++i) {
      listeners.push_back(std::make_shared<Listener>("other"));
      Subscribe(fresh, 1, listeners.back(), &Listener::OnMessage);
    }
    const auto derived = std::make_shared<Derived>();
    // base points to the same object as derived; the two subscriptions are told apart by the class
    // each is made through.
    const std::shared_ptr<Base> base = derived;
    Subscribe(fresh, 1, derived, &Derived::OnDerived);
    Subscribe(fresh, 1, base, &Base::OnVirtual);
    // Repeating the subscription through Base is still a duplicate.
    EXPECT_DEATH(Subscribe(fresh, 1, base, &Base::OnVirtual), "Duplicate Listener");
    for (const auto& listener : listeners) Unsubscribe(fresh, 1, listener);
    g_calls.clear();
    fresh.Publish(MakeMessage(1));
    // Both subscriptions run in joining order, and the one made through Base reaches Derived's
    // override.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"derived", "derived-virtual"}));
    Unsubscribe(fresh, 1, derived);
    g_calls.clear();
    fresh.Publish(MakeMessage(1));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"derived-virtual"}));
    // Only the subscription through Derived was removed, so a second removal through Derived finds
    // nothing even though the Base one remains.
    EXPECT_DEATH(Unsubscribe(fresh, 1, derived), "Listener not found to remove");
    Unsubscribe(fresh, 1, base);
    EXPECT_EQ(fresh.GetPublisher(1)->ListenerCount(), 0u);
  }
}

TEST(MessageParameters, ReceiverChecksTheTypeCode) {
  auto message = MakeMessage(0, nullptr, std::make_shared<CIntParameter>(std::make_shared<int>(42)));
  // ReadParameter returns the parameter when its type matches and otherwise ends the process with
  // the given text.
  EXPECT_EQ(*ReadParameter<CIntParameter>(*message, "Invalid Param"), 42);
  EXPECT_DEATH(ReadParameter<CVec2fParameter>(*message, "Invalid Param"), "Invalid Param");
}

}  // namespace
