#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/publisher.h"

// Base of every object that publishes messages: one publisher per message id.
class CPublisherManager {
 public:
  // In ascending id; an owner has a few, so a list is smaller and faster
  // than a tree, which every planet's components would carry.
  using PublisherList = std::vector<std::pair<int, std::shared_ptr<CPublisher>>>;

  virtual ~CPublisherManager();

  void AddPublisher(int id);
  std::shared_ptr<CPublisher> GetPublisher(int id) const;
  void Publish(MessagePtr message);
  void ClearPublishers();
  const PublisherList& Publishers() const { return m_Publishers; }

 private:
  // The entry of `id`, or where it would go.
  PublisherList::const_iterator PlaceOf(int id) const;
  const std::shared_ptr<CPublisher>* Find(int id) const;

  PublisherList m_Publishers;
};

template <typename T>
void Subscribe(const CPublisherManager& owner, int id, const std::shared_ptr<T>& subscriber,
               MessageHandler<T> handler) {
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
