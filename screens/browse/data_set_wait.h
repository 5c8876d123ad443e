#pragma once
#include "screens/base/screen_base.h"
#include "screens/base/screen_texts.h"

// A small box over the scene that asks the user to wait while one blocking
// operation on the data set runs. The first frame of a visit draws the box
// and its text, so that they are on the window before the second frame
// draws them again and then blocks on the work; input is ignored meanwhile.
class CDataSetWaitScreen : public CScreenBase {
 public:
  void Render() override;

 protected:
  void OnEnter() override;
  explicit CDataSetWaitScreen(const LocalizedCaption& caption) : m_Caption(caption) {}
  // The blocking work, run once per visit; it leads back to the play screen.
  virtual void RunWork() = 0;

 private:
  const LocalizedCaption& m_Caption;
  CWaitingFrames m_Frames;
};
