#include "engine/publisher_manager.h"

#include <algorithm>

CPublisherManager::~CPublisherManager() { ClearPublishers(); }

CPublisherManager::PublisherList::const_iterator CPublisherManager::PlaceOf(int id) const {
  return std::lower_bound(m_Publishers.begin(), m_Publishers.end(), id,
                          [](const PublisherList::value_type& entry, int wanted) { return entry.first < wanted; });
}

const std::shared_ptr<CPublisher>* CPublisherManager::Find(int id) const {
  const auto place = PlaceOf(id);
  return place != m_Publishers.end() && place->first == id ? &place->second : nullptr;
}

void CPublisherManager::AddPublisher(int id) {
  if (Find(id) != nullptr) platform::FatalCheck("Duplicate Message");
  m_Publishers.emplace(PlaceOf(id), id, std::make_shared<CPublisher>());
}

std::shared_ptr<CPublisher> CPublisherManager::GetPublisher(int id) const {
  const std::shared_ptr<CPublisher>* found = Find(id);
  if (found == nullptr) platform::FatalCheck("Publisher not found");
  return *found;
}

void CPublisherManager::Publish(MessagePtr message) {
  const std::shared_ptr<CPublisher>* found = Find(message->id);
  if (found == nullptr) platform::FatalCheck("Message not found");
  // Held here so that the publisher outlives a handler that clears its owner.
  const std::shared_ptr<CPublisher> publisher = *found;
  publisher->Publish(message);
}

void CPublisherManager::ClearPublishers() {
  // Emptied before the publishers go: a subscriber freed with its publisher
  // finds no half-emptied list.
  PublisherList publishers;
  publishers.swap(m_Publishers);
}
