#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/message_data.h"
#include "platform/fatal_check.h"

using MessagePtr = std::shared_ptr<CMessageData>;

// A subscription as the publisher sees it.
class IMessageHandlerBase {
 public:
  virtual ~IMessageHandlerBase() = default;
  virtual void Invoke(const MessagePtr& message) = 0;
};

// One subscription of an object of class T: a member function and the object,
// held strongly so that a subscriber stays alive while it is subscribed.
template <typename T>
class CMessageHandler : public IMessageHandlerBase {
 public:
  using Handler = void (T::*)(MessagePtr);
  CMessageHandler(Handler handler, std::shared_ptr<T> object) : m_Handler(handler), m_Object(std::move(object)) {}
  void Invoke(const MessagePtr& message) override { ((*m_Object).*m_Handler)(message); }
  const T* Object() const { return m_Object.get(); }

 private:
  Handler m_Handler;
  std::shared_ptr<T> m_Object;
};

// The subscribers of one message id of one owner, called in subscription
// order. Subscribing and unsubscribing cost the same however many subscribe
// (thousands of planets listen to the mouse): subscriptions are found through
// an index once there are many, and a removed one leaves an empty slot that
// is compacted away later, never while a publish walks the slots.
class CPublisher : public std::enable_shared_from_this<CPublisher> {
 public:
  // Calls every subscription that exists when the publish starts and still
  // exists when its turn comes, exactly once and in order; one added during
  // the publish waits for the next. A handler that changes how many subscribe
  // here is fatal ("m_handler modified").
  // The caller holds the message until the publish returns.
  void Publish(const MessagePtr& message);

  template <typename T>
  void AddListener(const std::shared_ptr<T>& object, typename CMessageHandler<T>::Handler handler) {
    const Key key = KeyOf<T>(object.get());
    if (SlotOf(key) != kNoSlot) platform::FatalCheck("Duplicate Listener");
    AddSlot(key, std::make_shared<CMessageHandler<T>>(handler, object));
  }

  template <typename T>
  void RemoveListener(const std::shared_ptr<T>& object) {
    const size_t slot = SlotOf(KeyOf<T>(object.get()));
    if (slot == kNoSlot) platform::FatalCheck("Listener not found to remove");
    RemoveSlot(slot);
  }

  size_t ListenerCount() const { return m_Live; }
  void PrefetchListenerCount() const { __builtin_prefetch(&m_Live); }

 private:
  // A subscription is one object through one handler class.
  using Key = std::pair<const void*, std::type_index>;
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<const void*>()(key.first) ^ (key.second.hash_code() * 31);
    }
  };
  template <typename T>
  static Key KeyOf(const T* object) {
    return {object, std::type_index(typeid(CMessageHandler<T>))};
  }
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);
  // Most publishers have a subscriber or two, found fastest by looking at
  // each: the index is built only once this many slots are in use, so that
  // thousands of planets do not carry a hash table each.
  static constexpr size_t kIndexedFrom = 16;

  // The slot of a live subscription, or kNoSlot.
  size_t SlotOf(const Key& key) const;
  void AddSlot(const Key& key, std::shared_ptr<IMessageHandlerBase> handler);
  void RemoveSlot(size_t slot);
  // Drops the empty slots once they are as many as the live ones.
  void Compact();

  std::vector<std::shared_ptr<IMessageHandlerBase>> m_handler;  // empty slots are removed subscriptions
  std::vector<Key> m_Keys;                                      // the subscription of each slot
  std::unordered_map<Key, size_t, KeyHash> m_Index;             // slot of each subscription, once m_Indexed
  bool m_Indexed = false;
  size_t m_Live = 0;
  int m_Publishing = 0;  // nested publishes under way
};
