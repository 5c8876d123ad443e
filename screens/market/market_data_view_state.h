#pragma once
#include <string>
#include <vector>

#include "screens/market/check_list_dialog.h"

// The "IMPORT MARKET DATA" dialog over the orbit scene: every data set of the
// table of contents under its group's header, ticked when it has a title tab.
// OK hands the ticks (m_CheckStates, "dup" + the narrowed name) to the import
// screen; Cancel puts them back.
class CMarketDataViewState : public CCheckListDialog {
 public:
  CMarketDataViewState();

  std::vector<OverlayText> Texts() const override;

 protected:
  void OnEnter() override;
  void OnSelected(const std::string& name) override;
  void MoveThumb(float dy) override;

 private:
  // Whether the data set has a title tab (names compared ignoring letter case).
  bool HasTab(const std::u16string& data_set) const;
  ActorPtr MakeSprite(SpriteRow row, const std::string& name);
  void CreateScrollBar();

  float m_LastRowStartY = 0.0f;
  float m_ScrollerLength = 0.0f;
};
