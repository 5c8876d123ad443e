#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/publisher_manager.h"

namespace {

std::vector<std::string> g_calls;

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
  a.reset();
  EXPECT_FALSE(weak.expired());
  Unsubscribe(owner, 1, weak.lock());
  EXPECT_TRUE(weak.expired());
}

// A handler that swaps one subscription for another on the publisher calling it.
struct Swapper {
  void OnMessage(MessagePtr) {
    g_calls.push_back("swapper");
    Unsubscribe(*owner, 1, victim);
    Subscribe(*owner, 1, newcomer, &Listener::OnMessage);
  }
  CPublisherManager* owner = nullptr;
  std::shared_ptr<Listener> victim;
  std::shared_ptr<Listener> newcomer;
};

TEST_F(Messaging, SwappingSubscriptionsInsideAPublishSkipsAndRepeatsNothing) {
  auto first = std::make_shared<Listener>("first");
  auto swapper = std::make_shared<Swapper>();
  auto last = std::make_shared<Listener>("last");
  swapper->owner = &owner;
  swapper->victim = first;
  swapper->newcomer = std::make_shared<Listener>("new");
  Subscribe(owner, 1, first, &Listener::OnMessage);
  Subscribe(owner, 1, swapper, &Swapper::OnMessage);
  Subscribe(owner, 1, last, &Listener::OnMessage);
  Publish();
  // "first" ran before the swap; "last" must still run once, "new" joins at the end.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "swapper", "last", "new"}));
}

TEST_F(Messaging, FatalChecks) {
  auto a = std::make_shared<Listener>("a");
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
  EXPECT_DEATH(
      {
        Subscribe(owner, 1, a, &Listener::OnMessage);
        UnsubscribeAll(owner, a);  // never joined publisher 2
      },
      "Listener not found to remove");
}

struct SelfRemover {
  void OnMessage(MessagePtr) { Unsubscribe(*owner, 1, self.lock()); }
  CPublisherManager* owner = nullptr;
  std::weak_ptr<SelfRemover> self;
};

TEST_F(Messaging, HandlerChangingItsPublishersCountAborts) {
  auto remover = std::make_shared<SelfRemover>();
  remover->owner = &owner;
  remover->self = remover;
  Subscribe(owner, 1, remover, &SelfRemover::OnMessage);
  EXPECT_DEATH(Publish(), "m_handler modified");
}

TEST_F(Messaging, SameObjectMayListenToTwoPublishers) {
  auto a = std::make_shared<Listener>("a");
  Subscribe(owner, 1, a, &Listener::OnMessage);
  Subscribe(owner, 2, a, &Listener::OnOther);
  Publish(1);
  Publish(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a-other"}));
  UnsubscribeAll(owner, a);
}

TEST_F(Messaging, ManyLeaversInAnyOrderKeepTheOthersInOrder) {
  std::vector<std::shared_ptr<Listener>> listeners;
  for (int i = 0; i < 8; ++i) {
    listeners.push_back(std::make_shared<Listener>(std::to_string(i)));
    Subscribe(owner, 1, listeners.back(), &Listener::OnMessage);
  }
  for (int i : {6, 1, 3, 0, 4}) Unsubscribe(owner, 1, listeners[i]);
  auto late = std::make_shared<Listener>("late");
  Subscribe(owner, 1, late, &Listener::OnMessage);
  Unsubscribe(owner, 1, listeners[5]);
  Subscribe(owner, 1, listeners[1], &Listener::OnMessage);
  Publish();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"2", "7", "late", "1"}));
  EXPECT_EQ(owner.GetPublisher(1)->ListenerCount(), 4u);
  EXPECT_DEATH(Unsubscribe(owner, 1, listeners[3]), "Listener not found to remove");
  EXPECT_DEATH(Subscribe(owner, 1, late, &Listener::OnMessage), "Duplicate Listener");
}

TEST(MessageParameters, ReceiverChecksTheTypeCode) {
  auto message = MakeMessage(0, nullptr, std::make_shared<CIntParameter>(std::make_shared<int>(42)));
  EXPECT_EQ(*ReadParameter<CIntParameter>(*message, "Invalid Param"), 42);
  EXPECT_DEATH(ReadParameter<CVec2fParameter>(*message, "Invalid Param"), "Invalid Param");
}

}  // namespace
