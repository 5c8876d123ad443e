#include "engine/publisher_manager.h"

CPublisherManager::~CPublisherManager() { ClearPublishers(); }

void CPublisherManager::AddPublisher(int id) {
  if (m_Publishers.count(id) != 0) platform::FatalCheck("Duplicate Message");
  m_Publishers[id] = std::make_shared<CPublisher>();
}

std::shared_ptr<CPublisher> CPublisherManager::GetPublisher(int id) const {
  auto found = m_Publishers.find(id);
  if (found == m_Publishers.end()) platform::FatalCheck("Publisher not found");
  return found->second;
}

void CPublisherManager::Publish(MessagePtr message) {
  auto found = m_Publishers.find(message->id);
  if (found == m_Publishers.end()) platform::FatalCheck("Message not found");
  // Held here so that the publisher outlives a handler that clears its owner.
  const std::shared_ptr<CPublisher> publisher = found->second;
  publisher->Publish(message);
}

void CPublisherManager::ClearPublishers() { m_Publishers.clear(); }
