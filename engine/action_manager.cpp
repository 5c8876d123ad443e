/*
 * Keeps actions by integer key and runs queued requests first in, first out; an unregistered key
 * or action is fatal.
 */
#include "engine/action_manager.h"

#include "platform/fatal_check.h"

void CActionManager::RegisterAction(int key, ActionPtr action) { m_Actions[key] = std::move(action); }

ActionPtr CActionManager::GetAction(int key) const {
  auto found = m_Actions.find(key);
  if (found == m_Actions.end()) platform::FatalCheck("Action not found");
  return found->second;
}

void CActionManager::QueueAction(const ActionPtr& action, std::shared_ptr<CIntParameter> target) {
  bool registered = false;
  // Matched by pointer identity, not by key.
  for (const auto& entry : m_Actions) registered = registered || entry.second == action;
  if (!registered) platform::FatalCheck("Action not found");
  m_Queue.push_back({action, std::move(target)});
}

// Fatal unless a pop action is registered; queued with no target.
void CActionManager::QueuePopState() { QueueAction(GetAction(ACTION_POP_STATE)); }

void CActionManager::ProcessActions(float dt) {
  while (!m_Queue.empty()) {
    // Copied before popping, so the action outlives a ClearActions during its own Execute.
    const Request request = m_Queue.front();
    m_Queue.pop_front();
    request.action->Execute(dt, request.target);
  }
}

void CActionManager::ClearActions() { m_Actions.clear(); }
