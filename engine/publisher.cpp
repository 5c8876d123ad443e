#include "engine/publisher.h"

void CPublisher::Publish(const MessagePtr& message) {
  // Only the slots that existed when this publish started are walked, so a
  // subscription added here waits for the next publish; slots do not move
  // while a publish is under way, so one removed before its turn is skipped
  // and every other is called exactly once, in order, also when a handler
  // publishes again on this publisher.
  ++m_Publishing;
  const size_t end = m_handler.size();
  for (size_t i = 0; i < end; ++i) {
    const std::shared_ptr<IMessageHandlerBase> handler = m_handler[i];
    if (!handler) continue;
    const size_t count_before = m_Live;
    handler->Invoke(message);
    if (m_Live != count_before) platform::FatalCheck("m_handler modified");
  }
  --m_Publishing;
  Compact();
}

size_t CPublisher::SlotOf(const Key& key) const {
  if (m_Indexed) {
    const auto found = m_Index.find(key);
    return found == m_Index.end() ? kNoSlot : found->second;
  }
  for (size_t slot = 0; slot < m_Keys.size(); ++slot) {
    if (m_handler[slot] && m_Keys[slot] == key) return slot;
  }
  return kNoSlot;
}

void CPublisher::AddSlot(const Key& key, std::shared_ptr<IMessageHandlerBase> handler) {
  if (!m_Indexed && m_handler.size() + 1 >= kIndexedFrom) {
    for (size_t slot = 0; slot < m_handler.size(); ++slot) {
      if (m_handler[slot]) m_Index.emplace(m_Keys[slot], slot);
    }
    m_Indexed = true;
  }
  if (m_Indexed) m_Index.emplace(key, m_handler.size());
  m_handler.push_back(std::move(handler));
  m_Keys.push_back(key);
  ++m_Live;
}

void CPublisher::RemoveSlot(size_t slot) {
  m_handler[slot].reset();
  if (m_Indexed) m_Index.erase(m_Keys[slot]);
  --m_Live;
  Compact();
}

void CPublisher::Compact() {
  const size_t empty_slots = m_handler.size() - m_Live;
  if (m_Publishing != 0 || empty_slots == 0 || empty_slots < m_Live) return;
  size_t kept = 0;
  for (size_t i = 0; i < m_handler.size(); ++i) {
    if (!m_handler[i]) continue;
    m_handler[kept] = std::move(m_handler[i]);
    m_Keys[kept] = m_Keys[i];
    if (m_Indexed) m_Index.find(m_Keys[kept])->second = kept;
    ++kept;
  }
  m_handler.resize(kept);
  m_Keys.erase(m_Keys.begin() + static_cast<std::ptrdiff_t>(kept), m_Keys.end());
}
