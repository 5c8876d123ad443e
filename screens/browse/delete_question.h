#pragma once
#include "screens/base/screen_base.h"

// The question whether to remove a watched stock, with Ok and Cancel: the
// part shared by the box over the main scene and the one over the watch page.
class CDeleteQuestion : public CScreenBase {
 public:
  struct ActorNames {
    const char* box;
    const char* ok;
    const char* cancel;
  };
  explicit CDeleteQuestion(ActorNames names) : m_Names(names) {}

  void Update(float) override {}
  void HandleMessage(MessagePtr message) override;

 protected:
  void OnEnter() override;
  // Removes the pending entry; the pop is queued after it.
  virtual void RemovePendingEntry() = 0;
  // Queues the pop; false when this visit already asked for its transition.
  virtual bool AnswerOk();
  // The box, its buttons and the question, drawn over what is already drawn.
  void DrawQuestion() const;

 private:
  ActorNames m_Names;
};

// Hides the ring of the selected planet when it is the one being removed.
void DeselectIfRemoved(CSarvane& app, const ActorPtr& removed);
