#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/message_data.h"
#include "platform/fatal_check.h"

using MessagePtr = std::shared_ptr<CMessageData>;

// A subscription as the publisher sees it.
class IMessageHandlerBase {
 public:
  virtual ~IMessageHandlerBase() = default;
  virtual void Invoke(MessagePtr message) = 0;
};

// One subscription of an object of class T: a member function and the object,
// held strongly so that a subscriber stays alive while it is subscribed.
template <typename T>
class CMessageHandler : public IMessageHandlerBase {
 public:
  using Handler = void (T::*)(MessagePtr);
  CMessageHandler(Handler handler, std::shared_ptr<T> object) : m_Handler(handler), m_Object(std::move(object)) {}
  void Invoke(MessagePtr message) override { ((*m_Object).*m_Handler)(std::move(message)); }
  const T* Object() const { return m_Object.get(); }

 private:
  Handler m_Handler;
  std::shared_ptr<T> m_Object;
};

// The subscribers of one message id of one owner, called in subscription order.
class CPublisher : public std::enable_shared_from_this<CPublisher> {
 public:
  // Calls every subscription that exists when the publish starts and still
  // exists when its turn comes, exactly once and in order; one added during
  // the publish waits for the next. A handler that changes how many subscribe
  // here is fatal ("m_handler modified").
  void Publish(MessagePtr message);

  template <typename T>
  void AddListener(const std::shared_ptr<T>& object, typename CMessageHandler<T>::Handler handler) {
    if (FindListener(object.get()) != m_handler.size()) platform::FatalCheck("Duplicate Listener");
    m_handler.push_back({m_NextSerial++, std::make_shared<CMessageHandler<T>>(handler, object)});
  }

  template <typename T>
  void RemoveListener(const std::shared_ptr<T>& object) {
    const size_t index = FindListener(object.get());
    if (index == m_handler.size()) platform::FatalCheck("Listener not found to remove");
    m_handler.erase(m_handler.begin() + static_cast<std::ptrdiff_t>(index));
  }

 private:
  // A subscription and its place in the order of subscribing: serials only
  // grow, so the list stays sorted by them and a walk can find where it was
  // whatever was added or removed meanwhile.
  struct Subscription {
    uint64_t serial;
    std::shared_ptr<IMessageHandlerBase> handler;
  };

  // Index of the subscription of this object through class T; size() when none.
  template <typename T>
  size_t FindListener(const T* object) const {
    for (size_t i = 0; i < m_handler.size(); ++i) {
      auto* typed = dynamic_cast<const CMessageHandler<T>*>(m_handler[i].handler.get());
      if (typed != nullptr && typed->Object() == object) return i;
    }
    return m_handler.size();
  }

  std::vector<Subscription> m_handler;
  uint64_t m_NextSerial = 0;
};
