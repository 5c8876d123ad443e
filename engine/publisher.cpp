#include "engine/publisher.h"

#include <algorithm>

void CPublisher::Publish(MessagePtr message) {
  // Serials below `end` existed when this publish started. Each turn takes the
  // first subscription after the one called last, so a handler may remove
  // others, add some or publish again here without any being skipped or
  // called twice.
  const uint64_t end = m_NextSerial;
  uint64_t next = 0;
  for (;;) {
    const auto found = std::lower_bound(m_handler.begin(), m_handler.end(), next,
                                        [](const Subscription& s, uint64_t serial) { return s.serial < serial; });
    if (found == m_handler.end() || found->serial >= end) break;
    next = found->serial + 1;
    const std::shared_ptr<IMessageHandlerBase> handler = found->handler;
    const size_t count_before = m_handler.size();
    handler->Invoke(message);
    if (m_handler.size() != count_before) platform::FatalCheck("m_handler modified");
  }
}
