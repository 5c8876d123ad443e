/*
 * Puts the view back to its start: default zoom and camera, all filters open, sliders at their
 * initial positions and the planets laid out again. It then appends watch entries to m_WatchList
 * from the codes in m_WatchCodes and from the codes that were missing before. Planets are looked
 * up by the search attribute that FindSearchAttribute sets, so that call comes before the watch
 * steps. A code with no matching planet becomes a null entry, and its name and code are recorded
 * in the current data set's DataSetViewState.
 */
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/camera_component.h"
#include "engine/mesh_component.h"
#include "engine/transform_component.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "orbitapp/watch_list.h"
#include "webservice/constants.h"

namespace {

// One value serves as the zoom level and as all four orthographic extents, so m_ZoomLevel and the
// camera agree after a reset.
constexpr float kDefaultZoom = 14.5f;
constexpr float kDefaultOrbitSpeed = 0.05f;
// The number of watch rows on screen; their actors are the prefix followed by 0 to 2.
constexpr size_t kWatchListCapacity = 3;
const char* const kSliders[] = {"DistanceSlider", "SpeedSlider", "SizeSlider"};

PlanetPtr PlanetOf(const ActorPtr& actor) { return actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET); }

// Null for a planet without attributes or stock code, and for one lacking the search attribute,
// after kNoAttributeFoundWarning is printed.
const std::u16string* CodeOf(const CSarvane& app, const ActorPtr& planet) {
  return WatchCodeOf(*PlanetOf(planet), app.m_SearchAttribute, kNoAttributeFoundWarning);
}

// Both the app's zoom and the global CameraOrthoSize are set to the default, so the two stay
// equal.
void ResetCamera(CSarvane& app) {
  OrbitSpeedFactor = kDefaultOrbitSpeed;
  app.m_ZoomLevel = kDefaultZoom;
  CameraOrthoSize = kDefaultZoom;
  app.m_CameraActor->GetComponentAs<CCameraComponent>(COMPONENT_CAMERA)
      ->SetOrtho(kDefaultZoom, kDefaultZoom, kDefaultZoom, kDefaultZoom, 1000.0f);
  app.m_CameraActor->GetTransform()->SetPosition(0.0f, 1.5f, 10.0f);
}

void ResetFilters(CSarvane& app) {
  app.m_ColourMask = FilterBits::All();
  app.m_CategoryMask = FilterBits::All();
  app.m_DirectionMask = 3;
  app.m_PlanetSizeLimit = app.m_MaxPlanetSize = app.m_MaxPlanetDistance = 0.0f;
  app.m_MinDistanceFilter = app.m_MinSizeFilter = 0.0f;
  app.m_CoreColours.clear();
  app.m_CrustColours.clear();
  app.m_CategoryNames.clear();

  // The category rows and data-set ticks go with the old view.
  app.m_CheckStates.clear();
  app.m_PickCandidates.clear();
  // Every filter button is ticked before any is refreshed, so each refresh sees the complete set
  // of check states.
  for (const char* button : kFilterButtonNames) app.m_CheckStates[button] = 1;
  for (const char* button : kFilterButtonNames) app.RefreshToggleButton(button);
}

void ReturnSlidersToStart() {
  for (const char* slider : kSliders) {
    const auto& transform = FindActor(slider)->GetTransform();
    const auto& start = transform->m_InitialPosition;
    transform->SetPosition(start[0], start[1], start[2]);
  }
}

void HideWatchDeleteButtons() {
  for (size_t row = 0; row < kWatchListCapacity; ++row) {
    FindActor(WatchRowActor("WatchedDeleteBtn", row))->DisableAllComponents();
  }
}

// The watched stocks that are still there, in planet order; which codes were
// found. A code is taken once: a data set that repeats a code cannot grow the list.
std::vector<bool> AddWatchedPlanets(CSarvane& app) {
  // found[j] tells whether m_WatchCodes[j] matched a planet; with no codes the empty vector is
  // returned at once.
  std::vector<bool> found(app.m_WatchCodes.size(), false);
  if (app.m_WatchCodes.empty()) return found;
  // Each planet is compared with every code not yet found. For example, codes {A, B} and planets
  // B, A give the list B, A and found {true, true}.
  for (const ActorPtr& actor : app.m_PlanetList) {
    const std::u16string* code = CodeOf(app, actor);
    if (!code) continue;
    for (size_t j = 0; j < app.m_WatchCodes.size(); ++j) {
      if (found[j] || !SameWatchCode(app.m_WatchCodes[j], *code)) continue;
      app.m_WatchList.push_back(actor);
      found[j] = true;
      break;
    }
  }
  return found;
}

// Those that went missing keep their place as empty entries.
void AddVanishedWatchEntries(CSarvane& app, const std::vector<bool>& found, DataSetViewState& view) {
  // When every code was found there is nothing missing to record. The loop also stops at the
  // shorter of the codes and names, so a code without a name gets no null entry.
  if (app.m_WatchCodes.size() == app.m_WatchList.size()) return;
  for (size_t j = 0; j < app.m_WatchCodes.size() && j < app.m_WatchNames.size(); ++j) {
    if (found[j]) continue;
    app.m_WatchList.push_back(nullptr);
    view.m_MissingWatchNames.push_back(app.m_WatchNames[j]);
    view.m_MissingWatchCodes.push_back(app.m_WatchCodes[j]);
  }
}

ActorPtr FindPlanetWithCode(const CSarvane& app, const std::u16string& wanted) {
  for (const ActorPtr& actor : app.m_PlanetList) {
    const std::u16string* code = CodeOf(app, actor);
    if (code && SameWatchCode(*code, wanted)) return actor;
  }
  return nullptr;
}

// Those that were missing before may be back.
void AddEarlierMissingEntries(CSarvane& app, DataSetViewState& view) {
  // A planet already in the list is skipped so it appears only once. A code that is still missing
  // is appended as a null entry and recorded again in this view's missing lists.
  for (size_t i = 0; i < app.m_MissingWatchCodes.size() && i < app.m_MissingWatchNames.size(); ++i) {
    const ActorPtr back = FindPlanetWithCode(app, app.m_MissingWatchCodes[i]);
    if (back && std::find(app.m_WatchList.begin(), app.m_WatchList.end(), back) != app.m_WatchList.end()) continue;
    app.m_WatchList.push_back(back);
    if (!back) {
      view.m_MissingWatchNames.push_back(app.m_MissingWatchNames[i]);
      view.m_MissingWatchCodes.push_back(app.m_MissingWatchCodes[i]);
    }
  }
}

// The watch rows show only on an open right panel; the delete buttons are hidden by then.
void ShowWatchRows(const CSarvane& app) {
  FindActor("MoreDetailsHeader")->DisableAllComponents();
  // The header is hidden first and enabled only after rows are shown, so a folded panel or an
  // empty list leaves it hidden.
  if (app.m_WatchList.empty() || app.m_RightPanelFolded != 0) return;
  // At most kWatchListCapacity rows are shown, even when the list is longer.
  for (size_t row = 0; row < kWatchListCapacity && row < app.m_WatchList.size(); ++row) ShowWatchRow(row);
  FindActor("MoreDetailsHeader")->EnableAllComponents();
}

}  // namespace

bool CSarvane::ResetView() {
  // With no planets nothing is reset and true is returned.
  if (m_PlanetList.empty()) return true;

  ResetCamera(*this);
  ResetFilters(*this);
  ReturnSlidersToStart();
  LayoutPlanets();
  BuildColourBits();
  BuildCategoryBits();

  HideWatchDeleteButtons();
  // Must run before the watch steps, because CodeOf reads the m_SearchAttribute it sets.
  const bool found_code = FindSearchAttribute();
  // operator[] creates a view state for a data set that has none yet.
  DataSetViewState& view = m_SarvaneStateMap[m_CurrentDataSet];
  const std::vector<bool> found = AddWatchedPlanets(*this);
  AddVanishedWatchEntries(*this, found, view);
  AddEarlierMissingEntries(*this, view);
  ShowWatchRows(*this);

  HideAddButtonWithoutRingedStock();
  // False when the data set has no "Code" attribute. Every lookup then misses and prints the
  // warning, so each watched code ends up as a missing entry.
  return found_code;
}
