// The play screen's clicks by actor name: tabs, panels, watch list, planets
// and the commands of the bars.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/game_state_manager.h"
#include "engine/mesh_component.h"
#include "engine/transform_component.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/watch_list.h"
#include "platform/fatal_check.h"
#include "screens/browse/play_state.h"

namespace {

constexpr AtlasRect kTabPicture = {0, 350, 169, 387};
constexpr AtlasRect kHighlightedTabPicture = {0, 301, 169, 338};

constexpr char kDeleteButtonPrefix[] = "WatchedDeleteBtn";
constexpr char kWatchedStockPrefix[] = "WatchedPlanet";

// The bar buttons that open another screen.
struct ScreenButton {
  const char* name;
  GameStateID target;
  bool change;  // a change of screen, not a push
};
const ScreenButton kScreenButtons[] = {
    {"Search", E_SEARCH_STATE, false},
    {"LogOut", E_LOGOUT_STATE, false},
    {"Info", E_INFO_STATE, false},
    {"Help", E_HELP_STATE, false},
    {"Import", E_MARKET_DATA_VIEW_STATE, false},
    {"Controls", E_CONTROLS_VIEW_STATE, false},
    {"Categories", E_CATEGORY_VIEW_STATE, false},
    {"Update", E_UPDATE_STATE, true},
};

const LocalizedMessage kStockFiltered = {
    {u"Stock found but is filtered", u"Please remove filter to see stock"},
    {u"所搜尋的股票被過濾", u"請先重置過濾設定"},
    {u"所搜寻的股票被过滤", u"请先重置过滤设定"},
};
const LocalizedMessage kStockMissing = {{u"Stock not found", u""}, {u"股票沒有發現", u""}, {u"股票没有发现", u""}};

// The entry number after a watch row's prefix, read as atoi reads it.
size_t WatchRowNumber(const std::string& name, const char* prefix) {
  return static_cast<size_t>(std::atoi(name.c_str() + std::char_traits<char>::length(prefix)));
}

// The watch list's entry n, or none when the list is shorter.
const ActorPtr* WatchEntry(const std::list<ActorPtr>& watch_list, size_t n) {
  if (n >= watch_list.size()) return nullptr;
  return &*std::next(watch_list.begin(), static_cast<std::ptrdiff_t>(n));
}

// The data set whose title tab the actor is, or none.
const std::u16string* DataSetOfTab(const CSarvane& app, const std::string& actor) {
  auto tab = app.m_DataSetTabs.begin();
  for (auto data_set = app.m_DataSetNames.begin(); data_set != app.m_DataSetNames.end() && tab != app.m_DataSetTabs.end();
       ++data_set, ++tab) {
    if ((*tab)->GetName() == actor) return &*data_set;
  }
  return nullptr;
}

bool IsShown(const ActorPtr& actor) { return actor->IsComponentEnabled(COMPONENT_GEOMETRY); }

bool HoldsActorNamed(const std::list<ActorPtr>& watch_list, const std::string& name) {
  return std::any_of(watch_list.begin(), watch_list.end(),
                     [&](const ActorPtr& entry) { return entry && entry->GetName() == name; });
}

}  // namespace

// Every click ends a pending deselect; the first rule that matches decides.
void CPlayState::OnActorSelected(const std::string& name) {
  m_ActorClicked = 1;
  m_DeselectPending = 0;
  CSarvane& app = App();
  if (DataSetOfTab(app, name)) {
    OnDataSetTab(name);
  } else if (name == "OKBtn") {
    app.HideMessageBox();
  } else if (app.m_MessageBoxShown) {
    // The box is modal for everything else.
  } else if (name == "LeftPanelArrow") {
    app.m_LeftPanelFolded ? app.UnfoldPanel(PANEL_LEFT) : app.FoldPanel(PANEL_LEFT);
  } else if (name == "RightPanelArrow") {
    app.m_RightPanelFolded ? app.UnfoldPanel(PANEL_RIGHT) : app.FoldPanel(PANEL_RIGHT);
  } else if (name == "BottomPanelArrow") {
    if (!app.m_BottomPanelFolded) platform::FatalCheck("BOTTOM PANEL NOT CLOSED");
    app.UnfoldPanel(PANEL_BOTTOM);
  } else if (name.find(kDeleteButtonPrefix) != std::string::npos) {
    OnWatchDeleteButton(name);
  } else if (name.find(kWatchedStockPrefix) != std::string::npos) {
    OnWatchedStock(name);
  } else if (name.find("Planet") != std::string::npos) {
    OnPlanet(name);
  } else {
    OnCommand(name);
  }
}

void CPlayState::OnCommand(const std::string& name) {
  CSarvane& app = App();
  for (const ScreenButton& button : kScreenButtons) {
    if (name != button.name) continue;
    button.change ? RequestChange(button.target) : RequestPush(button.target);
    return;
  }
  if (name == "Close") {
    if (app.m_BottomPanelFolded) platform::FatalCheck("BOTTOM PANEL NOT OPEN");
    app.FoldPanel(PANEL_BOTTOM);
  } else if (name == "AddWatchListHeader") {
    app.AddToWatchList();
  } else if (name == "MoreDetailsHeader") {
    // The watch page is pushed by the application, which reports whether it did.
    if (!m_TransitionRequested && app.OpenWatchPage()) m_TransitionRequested = 1;
  } else if (name == "AdBoxItem") {
    if (app.m_AdBoxInfo && app.m_AdBoxInfo->HasAd(app.m_Language)) RequestPush(E_AD_BOX_STATE);
  } else {
    app.ToggleFilterButton(name);
  }
}

// Every tab goes back to its plain picture and the clicked one is highlighted;
// another data set's tab switches to it.
void CPlayState::OnDataSetTab(const std::string& name) {
  CSarvane& app = App();
  for (const ActorPtr& tab : app.m_DataSetTabs) SetAtlasRect(kTabPicture, "Sheet.png", 2, tab);
  SetAtlasRect(kHighlightedTabPicture, "Sheet.png", 2, FindActor(name));
  const std::u16string data_set = *DataSetOfTab(app, name);
  if (data_set == app.m_CurrentDataSet || m_TransitionRequested) return;
  app.m_NextDataSet = data_set;
  RequestPush(E_SWITCH_DATA_SET_STATE);
}

void CPlayState::OnWatchDeleteButton(const std::string& name) {
  CSarvane& app = App();
  if (app.m_RightPanelFolded || m_TransitionRequested) return;
  app.m_PendingDeleteButton = name;
  const size_t n = WatchRowNumber(name, kDeleteButtonPrefix);
  if (const ActorPtr* entry = WatchEntry(app.m_WatchList, n)) {
    if (*entry) {
      app.m_PendingDeleteName = (*entry)->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET)->GetNames();
    } else {
      const auto& missing = app.m_SarvaneStateMap[app.m_CurrentDataSet].m_MissingWatchNames;
      if (const auto k = MissingEntryIndex(app.m_WatchList, n, missing.size())) app.m_PendingDeleteName = missing[*k];
    }
  }
  RequestPush(E_DELETE_MSG_STATE);
}

void CPlayState::OnWatchedStock(const std::string& name) {
  CSarvane& app = App();
  if (app.m_RightPanelFolded) return;
  const ActorPtr* entry = WatchEntry(app.m_WatchList, WatchRowNumber(name, kWatchedStockPrefix));
  if (!entry) return;
  if (!*entry) {
    app.ShowMessage(kStockMissing);
    return;
  }
  const ActorPtr planet = *entry;
  FindActor("AddWatchListHeader")->DisableAllComponents();
  if (!IsShown(planet)) {
    app.ShowMessage(kStockFiltered);
    return;
  }
  HideSelectedRing();
  app.m_PickCandidates = {planet};
  app.m_PickPending = 1;
  app.m_SelectedWatchCode = planet->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET)->m_StockCode;
  const auto& row = FindActor(name)->GetTransform();
  const ActorPtr cover = FindActor("WatchItemCover");
  cover->GetTransform()->SetPosition(row->GetX() + 1.1f, row->GetY(), 0.0f);
  cover->EnableAllComponents();
}

// Every planet under the cursor reports the same press, so one press may
// collect several candidates; the release completes the pick.
void CPlayState::OnPlanet(const std::string& name) {
  m_ActorClicked = 0;
  m_PlanetClicked = 0;
  if (!IsShown(FindActor(name)) || !CursorInSceneArea()) return;
  m_ActorClicked = 1;
  m_ClickedPlanetName = name;
  m_PlanetClicked = 1;
  AddPickToSelection();
}

void CPlayState::AddPickToSelection() {
  CSarvane& app = App();
  app.m_PickPending = 0;
  if (HoldsActorNamed(app.m_PickCandidates, m_ClickedPlanetName)) return;
  app.m_PickCandidates.push_back(FindActor(m_ClickedPlanetName));
}

void CPlayState::CompletePick() {
  CSarvane& app = App();
  app.m_PickPending = 1;
  HideSelectedRing();
  if (app.m_RightPanelFolded) return;
  const ActorPtr header = FindActor("AddWatchListHeader");
  const ActorPtr clicked = FindActor(m_ClickedPlanetName);
  const bool can_add = !clicked->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET)->m_StockCode.empty() &&
                       !HoldsActorNamed(app.m_WatchList, m_ClickedPlanetName);
  can_add ? header->EnableAllComponents() : header->DisableAllComponents();
}
