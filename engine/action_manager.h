#pragma once
#include <list>
#include <map>
#include <memory>

#include "engine/message_data.h"

// A deferred operation; `target` is the request's parameter (a screen id for
// the push and change actions, empty otherwise).
class IAction {
 public:
  virtual ~IAction() = default;
  virtual void Execute(float dt, const std::shared_ptr<CIntParameter>& target) = 0;
};

using ActionPtr = std::shared_ptr<IAction>;

enum ActionKey { ACTION_PUSH_STATE = 8, ACTION_POP_STATE = 16, ACTION_CHANGE_STATE = 32 };

// Registered actions under integer keys and a first-in, first-out queue of
// requests to run them.
class CActionManager {
 public:
  virtual ~CActionManager() = default;

  void RegisterAction(int key, ActionPtr action);
  ActionPtr GetAction(int key) const;
  void QueueAction(const ActionPtr& action, std::shared_ptr<CIntParameter> target = nullptr);
  void QueuePopState();
  // Runs queued requests until the queue is empty, including those queued meanwhile.
  void ProcessActions(float dt);
  void ClearActions();
  bool HasQueuedActions() const { return !m_Queue.empty(); }

 private:
  struct Request {
    ActionPtr action;
    std::shared_ptr<CIntParameter> target;
  };
  // A list, not a deque: an empty deque already holds half a kilobyte, and
  // every geometry component (one per planet) is an action manager.
  std::list<Request> m_Queue;
  std::map<int, ActionPtr> m_Actions;
};
