#pragma once
#include <list>
#include <string>
#include <vector>

#include "screens/base/screen_base.h"

// Applies the market-data dialog's ticks: the top bar gets one title tab per
// ticked data set, in table-of-contents order, and the play screen follows,
// after a switch when the data set shown is no longer ticked. All in Enter;
// the next screen comes in the same pass of the action queue, so this one is
// never drawn.
class CImportMarketDataState : public CScreenBase {
 public:

 private:
  void OnEnter() override;
  // Removes every title tab; the saved views of their data sets are to be
  // downloaded again unless they keep a tab.
  void ClearDataSetButtons();
  // The ticked data sets in table-of-contents order, each name once (a name
  // listed in two groups gets one tab); the ticks become the applied ones.
  std::vector<const TocDataSetEntry*> TickedDataSets();
  void Highlight(const std::u16string& data_set);
  // The data sets that keep their tab keep their saved planets.
  void KeepSavedViews();

  std::list<std::u16string> m_PrevDataSetNames;
};
