#pragma once
#include <vector>

#include "orbitapp/overlay_text.h"
#include "orbitapp/sarvane.h"
#include "screens/base/screen_base.h"
#include "screens/base/screen_layout.h"
#include "screens/base/sprite_table.h"

// The frame that the information page and the full-size ad share (they are
// never on the stack together): a background over the whole window, the top
// bar with the logo, the "InfoDone" button and the waiting box
// "InfoMessageBox".
extern const SpriteRow kFullPageFrame[4];
extern const SpriteRow kFullPageWaitingBox;

// The frame's texts in the application's language: "Loading..." on the
// waiting box while `waiting`, the caption of "InfoDone", the logo text and
// the shared message box's texts.
std::vector<OverlayText> FullPageTexts(const CSarvane& app, bool waiting);

// A screen of such a page: it draws the page's sprites with the shared
// message box over them, and leaves the box hidden and empty.
class CFullPageScreen : public CScreenBase {
 protected:
  void OnExit() override;
  // The 2-D sprites; the page covers the main scene's, so the shared message
  // box, while shown, is drawn once more over it.
  void DrawPage() const;
};

// "Connection Error" / "Please try again later" (one line in Chinese).
extern const LocalizedMessage kConnectionErrorMessage;

// The whole texture on the sprite's quad, so that a picture put on it fills it.
void StretchWholeTexture(const ActorPtr& actor);
