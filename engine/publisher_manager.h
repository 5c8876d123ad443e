#pragma once
#include <map>
#include <memory>

#include "engine/publisher.h"

// Base of every object that publishes messages: one publisher per message id.
class CPublisherManager {
 public:
  virtual ~CPublisherManager();

  void AddPublisher(int id);
  std::shared_ptr<CPublisher> GetPublisher(int id) const;
  void Publish(MessagePtr message);
  void ClearPublishers();
  const std::map<int, std::shared_ptr<CPublisher>>& Publishers() const { return m_Publishers; }

 private:
  std::map<int, std::shared_ptr<CPublisher>> m_Publishers;
};

template <typename T>
void Subscribe(const CPublisherManager& owner, int id, const std::shared_ptr<T>& subscriber,
               typename CMessageHandler<T>::Handler handler) {
  owner.GetPublisher(id)->AddListener(subscriber, handler);
}

template <typename T>
void Unsubscribe(const CPublisherManager& owner, int id, const std::shared_ptr<T>& subscriber) {
  owner.GetPublisher(id)->RemoveListener(subscriber);
}

// Removes the subscriber from every publisher of the owner, in ascending id;
// a publisher it does not listen to is fatal.
template <typename T>
void UnsubscribeAll(const CPublisherManager& owner, const std::shared_ptr<T>& subscriber) {
  for (const auto& entry : owner.Publishers()) entry.second->RemoveListener(subscriber);
}
