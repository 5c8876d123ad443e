/*
 * Keeps the watch list of stocks, capped at three by AddToWatchList. m_WatchList holds planet
 * actors in row order, with null entries for watched codes whose planet is absent from the current
 * data set. StoreWatchList saves a data set's codes and names in its DataSetViewState, and
 * RefreshWatchPanel reads them back, matching planets by the code attribute that
 * FindSearchAttribute finds in the string table. Null entries pair with the view's missing lists
 * by their order among nulls. The rows appear on screen by enabling the actors WatchedPlanetN and
 * WatchedDeleteBtnN.
 */
#include "orbitapp/watch_list.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "engine/game_state_manager.h"
#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "platform/fatal_check.h"
#include "platform/unicode.h"
#include "webservice/constants.h"

namespace {

// Must agree with the number in kWatchListFull's English text.
constexpr size_t kWatchListCapacity = 3;

const LocalizedMessage kWatchListFull = {
    {u"Cannot add more than 3 stocks", u"Please delete a stock to add"},
    {Constants::TXT_WATCH_LIST_FULL_TC_1, Constants::TXT_WATCH_LIST_FULL_TC_2},
    {Constants::TXT_WATCH_LIST_FULL_SC_1, Constants::TXT_WATCH_LIST_FULL_SC_2},
};
const LocalizedMessage kAlreadyListed = {
    {Constants::TXT_ALREADY_ON_WATCH_LIST_EN, u""},
    {Constants::TXT_ALREADY_ON_WATCH_LIST_TC, u""},
    {Constants::TXT_ALREADY_ON_WATCH_LIST_SC, u""},
};
const LocalizedMessage kNoEntryChosen = {
    {Constants::TXT_SELECT_STOCK_FIRST_EN_1, Constants::TXT_SELECT_STOCK_FIRST_EN_2},
    {Constants::TXT_SELECT_STOCK_FIRST_TC, u""},
    {Constants::TXT_SELECT_STOCK_FIRST_SC, u""},
};

// Only ASCII units are upper-cased through std::toupper; other units must match exactly, so "code"
// equals "CODE" but an accented letter only equals itself.
bool EqualsIgnoringCase(const std::u16string& text, const std::u16string& word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto upper = [](char16_t unit) {
      return unit < 0x80 ? static_cast<char16_t>(std::toupper(unit)) : unit;
    };
    if (upper(text[i]) != upper(word[i])) return false;
  }
  return true;
}

PlanetPtr PlanetOf(const ActorPtr& actor) { return actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET); }

}  // namespace

std::string WatchRowActor(const char* prefix, size_t row) { return prefix + std::to_string(row); }

void ShowWatchRow(size_t row) {
  const ActorPtr planet = FindActor(WatchRowActor("WatchedPlanet", row));
  planet->EnableAllComponents();
  planet->DisableComponent(COMPONENT_GEOMETRY);
  FindActor(WatchRowActor("WatchedDeleteBtn", row))->EnableAllComponents();
}

bool SameWatchCode(const std::u16string& a, const std::u16string& b) {
  return platform::WithoutWideSpace(a) == platform::WithoutWideSpace(b);
}

std::optional<size_t> MissingEntryIndex(const std::list<ActorPtr>& watch_list, size_t position,
                                        size_t missing_count) {
  // Counts the null entries before `position`. For example, list {P, null, null} at position 2
  // gives 1, so the second null takes missing element 1.
  size_t empties_before = 0;
  size_t index = 0;
  for (const ActorPtr& entry : watch_list) {
    if (index++ == position) {
      if (entry || empties_before >= missing_count) return std::nullopt;
      return empties_before;
    }
    if (!entry) ++empties_before;
  }
  return std::nullopt;
}

bool IsWatchCandidate(const ActorPtr& planet) {
  // A null actor yields false before its mesh is read.
  return planet && IsRingVisible(*planet->GetMesh()) && !PlanetOf(planet)->m_StockCode.empty();
}

bool CanAddToWatchList(const ActorPtr& planet, const std::list<ActorPtr>& watch_list) {
  if (!IsWatchCandidate(planet)) return false;
  for (const ActorPtr& entry : watch_list) {
    // Entries are compared by actor name, and null entries are skipped.
    if (entry && entry->GetName() == planet->GetName()) return false;
  }
  return true;
}

std::u16string CodeAttributeIn(const std::map<std::u16string, LocalizedText>& string_table) {
  for (const auto& [key, text] : string_table) {
    if (EqualsIgnoringCase(text.m_English, u"Code")) return key;
  }
  return std::u16string();
}

const std::u16string* WatchCodeOf(const CPlanetComponent& planet, const std::u16string& search_attribute,
                                  const char* warning) {
  // The returned pointer refers into planet.m_Attributes and stays valid only while that map is
  // unchanged.
  if (planet.m_Attributes.empty() || planet.m_StockCode.empty()) return nullptr;
  const auto code = planet.m_Attributes.find(search_attribute);
  if (code == planet.m_Attributes.end()) {
    std::printf("%s", warning);
    return nullptr;
  }
  return &code->second;
}

bool CSarvane::FindSearchAttribute() {
  if (m_CurrentDataSet.empty()) platform::FatalCheck("m_CurrentDataSet = empty");
  // operator[] inserts an empty entry for a data set without a trading view; its empty string
  // table gives an empty attribute and a false result.
  m_SearchAttribute = CodeAttributeIn(m_TradingViewMap[m_CurrentDataSet].m_StringTable);
  return !m_SearchAttribute.empty();
}

void CSarvane::WalkWatchList(const DataSetViewState& view, const char* warning, const PresentWatchEntry& present,
                             const MissingWatchEntry& missing) const {
  // The shorter of the two missing lists bounds the indexes, so a null entry is reported only when
  // both its code and its name exist.
  const size_t missing_count = std::min(view.m_MissingWatchCodes.size(), view.m_MissingWatchNames.size());
  size_t position = 0;
  for (const ActorPtr& entry : m_WatchList) {
    const size_t here = position++;
    if (!entry) {
      if (const auto k = MissingEntryIndex(m_WatchList, here, missing_count)) missing(*k);
      continue;
    }
    const PlanetPtr planet = PlanetOf(entry);
    // A present entry whose code cannot be read is skipped, so the walk may report fewer entries
    // than m_WatchList holds.
    if (const std::u16string* code = WatchCodeOf(*planet, m_SearchAttribute, warning)) present(*code, planet->GetNames());
  }
}

void CSarvane::StoreWatchList(DataSetViewState& view, const char* warning) {
  // Present and missing entries are stored in watch-list order, so a later RefreshWatchPanel
  // restores the same rows.
  view.m_WatchCodes.clear();
  view.m_WatchNames.clear();
  WalkWatchList(
      view, warning,
      [&view](const std::u16string& code, const LocalizedText& names) {
        view.m_WatchCodes.push_back(code);
        view.m_WatchNames.push_back(names);
      },
      [&view](size_t k) {
        view.m_WatchCodes.push_back(view.m_MissingWatchCodes[k]);
        view.m_WatchNames.push_back(view.m_MissingWatchNames[k]);
      });
}

void CSarvane::RefreshWatchPanel() {
  // The search attribute must be current before codes are compared; its result is not checked
  // here.
  FindSearchAttribute();
  if (m_CurrentDataSet.empty()) platform::FatalCheck("Empty CurrentDataSet");
  if (m_PlanetList.empty()) platform::FatalCheck("Empty PlanetList");
  std::printf("m_CurrentDataSet: %s\n", platform::Utf16ToUtf8(m_CurrentDataSet).c_str());
  const auto saved = m_SarvaneStateMap.find(m_CurrentDataSet);
  if (saved == m_SarvaneStateMap.end()) platform::FatalCheck("Invalid m_SarvaneStateMap");
  DataSetViewState& view = saved->second;

  // Each saved code takes the first planet with the same code. Row k is shown or hidden for every
  // saved code k, found or not; an unfound code gets its null entry further down.
  std::vector<bool> found(view.m_WatchCodes.size(), false);
  for (size_t k = 0; k < view.m_WatchCodes.size(); ++k) {
    for (const ActorPtr& actor : m_PlanetList) {
      const std::u16string* code = WatchCodeOf(*PlanetOf(actor), m_SearchAttribute, kNoAttributeWarning);
      if (code && SameWatchCode(*code, view.m_WatchCodes[k])) {
        m_WatchList.push_back(actor);
        found[k] = true;
        break;
      }
    }
    // A folded right panel hides the header and the row; an open one shows both.
    if (m_RightPanelFolded != 0) {
      FindActor("MoreDetailsHeader")->DisableAllComponents();
      FindActor(WatchRowActor("WatchedDeleteBtn", k))->DisableAllComponents();
      FindActor(WatchRowActor("WatchedPlanet", k))->DisableAllComponents();
    } else {
      FindActor("MoreDetailsHeader")->EnableAllComponents();
      ShowWatchRow(k);
    }
  }
  // The missing lists are rebuilt for this visit: each unfound code is appended to them and gets a
  // null entry after all the found planets.
  view.m_MissingWatchCodes.clear();
  view.m_MissingWatchNames.clear();
  // When every code was found there are no null entries, and the missing lists stay empty.
  if (m_WatchList.size() == view.m_WatchCodes.size()) return;
  for (size_t k = 0; k < view.m_WatchCodes.size() && k < view.m_WatchNames.size(); ++k) {
    if (found[k]) continue;
    m_WatchList.push_back(nullptr);
    view.m_MissingWatchNames.push_back(view.m_WatchNames[k]);
    view.m_MissingWatchCodes.push_back(view.m_WatchCodes[k]);
  }
}

void CSarvane::AddToWatchList() {
  // Picking shows the ring of the planet it selects; without one (or on the
  // centre, which is no stock) there is nothing to add.
  if (!IsWatchCandidate(m_SelectedPlanet)) return;
  bool add = true;
  // A full list is refused with a message; null entries count toward the capacity.
  if (m_WatchList.size() >= kWatchListCapacity) {
    ShowMessage(kWatchListFull);
    add = false;
  } else {
    for (const ActorPtr& entry : m_WatchList) {
      if (!entry) {
        std::printf("Invalid stock in AddToWatchList\n");
      } else if (entry->GetName() == m_SelectedPlanet->GetName()) {
        ShowMessage(kAlreadyListed);
        add = false;
        break;
      }
    }
  }
  if (add) {
    // Present stocks stand before the missing ones, whose order the saved
    // missing lists follow.
    bool has_empty = false;
    // For example, {A, null} plus B gives {B, A, null}, while {A} plus B gives {A, B}.
    for (const ActorPtr& entry : m_WatchList) has_empty = has_empty || !entry;
    if (has_empty) {
      m_WatchList.push_front(m_SelectedPlanet);
    } else {
      m_WatchList.push_back(m_SelectedPlanet);
    }
  }
  // The rows are refreshed even when nothing was added.
  RefreshWatchRows();
}

void CSarvane::RefreshWatchRows() {
  // All three rows are hidden first so a shortened list leaves no stale row. Then one row is shown
  // per entry, null entries included.
  for (size_t row = 0; row < kWatchListCapacity; ++row) {
    FindActor(WatchRowActor("WatchedPlanet", row))->DisableAllComponents();
    FindActor(WatchRowActor("WatchedDeleteBtn", row))->DisableAllComponents();
  }
  FindActor("MoreDetailsHeader")->EnableAllComponents();
  for (size_t row = 0; row < m_WatchList.size(); ++row) ShowWatchRow(row);
}

bool CSarvane::OpenWatchPage() {
  // An enabled geometry on the cover means an entry is chosen; only then is the watch page state
  // pushed.
  if (FindActor("WatchItemCover")->IsComponentEnabled(COMPONENT_GEOMETRY)) {
    CGameStateManager::GetInstance().PushState(E_WATCH_PAGE_STATE);
    return true;
  }
  ShowMessage(kNoEntryChosen);
  return false;
}
