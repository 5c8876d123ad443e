/*
 * Rebuilds the top bar's data-set tabs from the ticks the market-data dialog left in
 * m_CheckStates, then hands over to the play screen. OnEnter clears the old tabs but remembers
 * their names and marks their saved views for download. It then collects the ticked data sets and
 * makes one tab for each. It highlights the current data set, or the first tab when the current
 * one lost its tab, before requesting the next screen. KeepSavedViews runs last, clearing the
 * download mark of each data set that kept a tab.
 */
#include "screens/market/import_market_data_state.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "orbitapp/data_set_tabs.h"
#include "platform/fatal_check.h"
#include "platform/unicode.h"

namespace {

// Tab n, counting from 0, sits at x = kFirstTabX + n * kTabStep: the third tab, n = 2, lands at
// -0.825 + 0.70 = -0.125.
constexpr float kTabStep = 0.35f, kFirstTabX = -0.825f, kTabY = 0.835f;

bool Holds(const std::list<std::u16string>& names, const std::u16string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The same key form the market-data dialog writes its ticks under, so the two must stay in step.
std::string TickKey(const std::u16string& data_set) { return "dup" + platform::NarrowLowBytes(data_set); }

}  // namespace

void CImportMarketDataState::OnEnter() {
  CSarvane& app = App();
  ClearDataSetButtons();
  const std::vector<const TocDataSetEntry*> ticked = TickedDataSets();
  // The dialog shows OK only while a data set is ticked.
  if (ticked.empty()) platform::FatalCheck("No data set ticked");

  const WindowExtent extent = MeasureWindowExtent();
  for (const TocDataSetEntry* data_set : ticked) {
    // g counts the tabs made so far; ClearDataSetButtons emptied the list, so the first ticked
    // data set gets g = 0.
    const float g = static_cast<float>(app.m_DataSetTabs.size());
    const std::string actor = DataSetTabActor(data_set->m_Name);
    const SpriteRow tab = {actor.c_str(), OfX(kTabStep * g + kFirstTabX), OfY(kTabY), kDataSetTabWidth,
                           kDataSetTabHeight, "Sheet.png", TAB_RECT_OTHER, 2, SPRITE_SELECTABLE | SPRITE_BOX};
    app.m_DataSetTabs.push_back(CreateSpriteFromRow(app, tab, extent));
    app.m_DataSetNames.push_back(data_set->m_Name);
  }

  // The tabs exist before Highlight looks one up by name, and m_DataSetNames cannot be empty here
  // because an empty tick list stopped above.
  if (Holds(app.m_DataSetNames, app.m_CurrentDataSet)) {
    Highlight(app.m_CurrentDataSet);
    RequestChange(E_PLAY_STATE);
  } else {
    app.m_NextDataSet = app.m_DataSetNames.front();
    Highlight(app.m_NextDataSet);
    RequestPush(E_SWITCH_DATA_SET_STATE);
  }
  // Compares m_PrevDataSetNames with the rebuilt m_DataSetNames, so it must come after the tabs
  // are made.
  KeepSavedViews();
}

void CImportMarketDataState::ClearDataSetButtons() {
  CSarvane& app = App();
  m_PrevDataSetNames = app.m_DataSetNames;
  for (const std::u16string& name : app.m_DataSetNames) {
    const auto view = app.m_SarvaneStateMap.find(name);
    // Every old view is marked first; KeepSavedViews takes the mark off again for names that get a
    // tab back.
    if (view != app.m_SarvaneStateMap.end()) view->second.m_NeedsDownload = 1;
  }
  for (const ActorPtr& tab : app.m_DataSetTabs) DestroyScreenActor(app, tab->GetName());
  app.m_DataSetTabs.clear();
  app.m_DataSetNames.clear();
}

std::vector<const TocDataSetEntry*> CImportMarketDataState::TickedDataSets() {
  CSarvane& app = App();
  std::vector<const TocDataSetEntry*> ticked;
  std::set<std::u16string> names;
  for (const auto& group : app.m_GroupMap) {
    for (const auto& entry : group.second.m_DataSets) {
      const std::string key = TickKey(entry.second.m_Name);
      // operator[] makes a zero entry for a key never ticked, so every listed data set ends up
      // with an applied state.
      app.m_AppliedCheckStates[key] = app.m_CheckStates[key];
      // insert's second is false for a name already seen, so a name listed under two groups yields
      // one tab; the pointers refer to entries inside m_GroupMap.
      if (app.m_CheckStates[key] != 0 && names.insert(entry.second.m_Name).second) ticked.push_back(&entry.second);
    }
  }
  return ticked;
}

void CImportMarketDataState::Highlight(const std::u16string& data_set) {
  CSarvane& app = App();
  SetAtlasRect(TAB_RECT_CURRENT, "Sheet.png", 2, DataSetTabOf(app.m_DataSetNames, app.m_DataSetTabs, data_set));
}

void CImportMarketDataState::KeepSavedViews() {
  CSarvane& app = App();
  // Prints one of the two format strings with the narrowed name; only a view found in
  // m_SarvaneStateMap loses its download mark.
  const auto keep = [&](const std::u16string& name, const char* found, const char* not_found) {
    const auto view = app.m_SarvaneStateMap.find(name);
    const std::string narrow = platform::NarrowLowBytes(name);
    if (view == app.m_SarvaneStateMap.end()) {
      std::printf(not_found, narrow.c_str());
      return;
    }
    view->second.m_NeedsDownload = 0;
    std::printf(found, narrow.c_str());
  };
  // A name in both lists is visited by each loop, once with each pair of messages, and gets the
  // same mark both times.
  for (const std::u16string& name : m_PrevDataSetNames) {
    if (Holds(app.m_DataSetNames, name)) keep(name, "found1: %s\n", "not found1: %s\n");
  }
  for (const std::u16string& name : app.m_DataSetNames) {
    if (Holds(m_PrevDataSetNames, name)) keep(name, "found1_other: %s\n", "not found1_other: %s\n");
  }
}

REGISTER_GAME_STATE(RegisterImportMarketDataState, E_IMPORT_MARKET_DATA_STATE,
                    [] { return std::make_shared<CImportMarketDataState>(); });
