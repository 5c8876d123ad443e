#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/message_data.h"
#include "platform/fatal_check.h"

using MessagePtr = std::shared_ptr<CMessageData>;

// The member function of class T that a subscriber of T is called through.
// Named through a class so that T is taken from the subscriber alone: a
// subscriber may be called through a function of one of its bases.
template <typename T>
struct MessageHandlerOf {
  using Type = void (T::*)(MessagePtr);
};
template <typename T>
using MessageHandler = typename MessageHandlerOf<T>::Type;

// The subscribers of one message id of one owner, called in subscription
// order. Subscribing and unsubscribing cost the same however many subscribe
// (thousands of planets listen to the mouse): subscriptions are found through
// an index once there are many, and a removed one leaves an empty slot that
// is compacted away later, never while a publish walks the slots.
class CPublisher {
 public:
  // Calls every subscription that exists when the publish starts and still
  // exists when its turn comes, exactly once and in order; one added during
  // the publish waits for the next. A handler that changes how many subscribe
  // here is fatal ("m_handler modified").
  // The caller holds the message until the publish returns.
  void Publish(const MessagePtr& message);

  // The object is held strongly, so that a subscriber stays alive while it is subscribed.
  template <typename T>
  void AddListener(const std::shared_ptr<T>& object, MessageHandler<T> handler) {
    static_assert(sizeof(handler) == sizeof(AnyHandler), "member function pointers differ in size");
    Subscription subscription{object, &CallAs<T>, reinterpret_cast<AnyHandler>(handler), typeid(T)};
    if (SlotOf(subscription.Identity()) != kNoSlot) platform::FatalCheck("Duplicate Listener");
    AddSlot(std::move(subscription));
  }

  template <typename T>
  void RemoveListener(const std::shared_ptr<T>& object) {
    const size_t slot = SlotOf({object.get(), typeid(T)});
    if (slot == kNoSlot) platform::FatalCheck("Listener not found to remove");
    RemoveSlot(slot);
  }

  size_t ListenerCount() const { return m_Live; }
  void PrefetchListenerCount() const { __builtin_prefetch(&m_Live); }

 private:
  // A subscription is one object through one subscriber class.
  using Key = std::pair<const void*, std::type_index>;
  // Only the object is hashed: the class's hash would hash its name on every
  // look-up, and an object rarely subscribes through two classes.
  struct KeyHash {
    size_t operator()(const Key& key) const { return std::hash<const void*>()(key.first); }
  };
  // Any member function pointer has the same size and converts back to its
  // own type unchanged: the handler is kept in the slot, not in an object of
  // its own for each subscription.
  class AnyClass;
  using AnyHandler = MessageHandler<AnyClass>;
  struct Subscription;
  using Call = void (*)(const Subscription& subscription, const MessagePtr& message);
  struct Subscription {
    std::shared_ptr<void> object;  // null: a removed subscription
    Call call = nullptr;
    AnyHandler handler = nullptr;
    std::type_index type = typeid(void);
    Key Identity() const { return {object.get(), type}; }
  };
  template <typename T>
  static void CallAs(const Subscription& subscription, const MessagePtr& message) {
    T& object = *static_cast<T*>(subscription.object.get());
    (object.*reinterpret_cast<MessageHandler<T>>(subscription.handler))(message);
  }
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);
  // Most publishers have a subscriber or two, found fastest by looking at
  // each: the index is built only once this many slots are in use, so that
  // thousands of planets do not carry a hash table each.
  static constexpr size_t kIndexedFrom = 16;

  // The slot of a live subscription, or kNoSlot.
  size_t SlotOf(const Key& key) const;
  void AddSlot(Subscription subscription);
  void RemoveSlot(size_t slot);
  // Drops the empty slots once they are as many as the live ones.
  void Compact();

  std::vector<Subscription> m_Slots;
  std::unique_ptr<std::unordered_map<Key, size_t, KeyHash>> m_Index;  // slot of each subscription, once indexed
  size_t m_Live = 0;
  int m_Publishing = 0;  // nested publishes under way
};
