#include "engine/publisher.h"

void CPublisher::Publish(const MessagePtr& message) {
  // Only the slots that existed when this publish started are walked, so a
  // subscription added here waits for the next publish; slots do not move
  // while a publish is under way, so one removed before its turn is skipped
  // and every other is called exactly once, in order, also when a handler
  // publishes again on this publisher.
  ++m_Publishing;
  const size_t end = m_Slots.size();
  for (size_t i = 0; i < end; ++i) {
    if (!m_Slots[i].object) continue;
    // A copy: the handler may unsubscribe its own object, or subscribe
    // another and so move the slots.
    const Subscription subscription = m_Slots[i];
    const size_t count_before = m_Live;
    subscription.call(subscription, message);
    if (m_Live != count_before) platform::FatalCheck("m_handler modified");
  }
  --m_Publishing;
  Compact();
}

size_t CPublisher::SlotOf(const Key& key) const {
  if (m_Index) {
    const auto found = m_Index->find(key);
    return found == m_Index->end() ? kNoSlot : found->second;
  }
  for (size_t slot = 0; slot < m_Slots.size(); ++slot) {
    if (m_Slots[slot].object && m_Slots[slot].Identity() == key) return slot;
  }
  return kNoSlot;
}

void CPublisher::AddSlot(Subscription subscription) {
  if (!m_Index && m_Slots.size() + 1 >= kIndexedFrom) {
    m_Index = std::make_unique<std::unordered_map<Key, size_t, KeyHash>>();
    for (size_t slot = 0; slot < m_Slots.size(); ++slot) {
      if (m_Slots[slot].object) m_Index->emplace(m_Slots[slot].Identity(), slot);
    }
  }
  if (m_Index) m_Index->emplace(subscription.Identity(), m_Slots.size());
  m_Slots.push_back(std::move(subscription));
  ++m_Live;
}

void CPublisher::RemoveSlot(size_t slot) {
  if (m_Index) m_Index->erase(m_Slots[slot].Identity());
  // The object may be freed here, and its destructor may reach this publisher.
  const std::shared_ptr<void> object = std::move(m_Slots[slot].object);
  --m_Live;
  Compact();
}

void CPublisher::Compact() {
  const size_t empty_slots = m_Slots.size() - m_Live;
  if (m_Publishing != 0 || empty_slots == 0 || empty_slots < m_Live) return;
  size_t kept = 0;
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    if (!m_Slots[i].object) continue;
    if (kept != i) m_Slots[kept] = std::move(m_Slots[i]);
    if (m_Index) m_Index->find(m_Slots[kept].Identity())->second = kept;
    ++kept;
  }
  m_Slots.resize(kept);
}
