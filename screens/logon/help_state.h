#pragma once
#include <cstdint>
#include <string>

#include "screens/base/screen_base.h"
#include "screens/base/scroll_arrows.h"

enum HelpPage { HELP_PAGE_CONTROLS = 0, HELP_PAGE_ABOUT = 1, HELP_PAGE_DISCLAIMER = 2, HELP_PAGE_COPYRIGHT = 3 };

// The full-window help: four pages chosen by four tabs (the controls picture
// of the language, about, disclaimer, and the terms pages scrolled in a
// window with a scroll bar). Pages, input and scrolling in help_state.cpp;
// drawing and the texts in help_texts.cpp.
class CHelpState : public CScreenBase {
 public:
  void Render() override;
  void HandleMessage(MessagePtr message) override;

 private:
  void OnEnter() override;
  void CreateCopyrightPages();
  void ShowPage();
  void Scroll(ScrollDirection direction, float distance);
  void ResetCopyrightPages();
  void ShowCopyrightPages();
  void HideCopyrightPages();
  void PlaceScroller();

  int m_CurrentPage = HELP_PAGE_CONTROLS;
  CScrollArrows m_Arrows;
};
