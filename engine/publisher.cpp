#include "engine/publisher.h"

#include <algorithm>

void CPublisher::Publish(MessagePtr message) {
  // Walk by index, reading the end afresh: a handler may publish again on this
  // publisher, but must not change how many subscribe to it.
  for (size_t i = 0; i < m_handler.size(); ++i) {
    const std::shared_ptr<IMessageHandlerBase> handler = m_handler[i];
    const size_t count_before = m_handler.size();
    handler->Invoke(message);
    if (m_handler.size() != count_before) platform::FatalCheck("m_handler modified");
    if (m_handler[i] != handler) {
      // A removal paired with an addition moved the list: continue after the
      // handler just called, or at its old place when it removed itself, so
      // that no handler is skipped or called twice.
      auto moved = std::find(m_handler.begin(), m_handler.end(), handler);
      if (moved != m_handler.end()) {
        i = static_cast<size_t>(moved - m_handler.begin());
      } else {
        --i;
      }
    }
  }
}
