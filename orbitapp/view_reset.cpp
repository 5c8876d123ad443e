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

constexpr float kDefaultZoom = 14.5f;
constexpr float kDefaultOrbitSpeed = 0.05f;
constexpr size_t kWatchListCapacity = 3;
const char* const kSliders[] = {"DistanceSlider", "SpeedSlider", "SizeSlider"};

PlanetPtr PlanetOf(const ActorPtr& actor) { return actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET); }

}  // namespace

bool CSarvane::ResetView() {
  if (m_PlanetList.empty()) return true;

  OrbitSpeedFactor = kDefaultOrbitSpeed;
  m_ZoomLevel = kDefaultZoom;
  CameraOrthoSize = kDefaultZoom;
  m_CameraActor->GetComponentAs<CCameraComponent>(COMPONENT_CAMERA)
      ->SetOrtho(kDefaultZoom, kDefaultZoom, kDefaultZoom, kDefaultZoom, 1000.0f);
  m_CameraActor->GetTransform()->SetPosition(0.0f, 1.5f, 10.0f);

  m_ColourMask = FilterBits::All();
  m_CategoryMask = FilterBits::All();
  m_DirectionMask = 3;
  m_PlanetSizeLimit = m_MaxPlanetSize = m_MaxPlanetDistance = 0.0f;
  m_MinDistanceFilter = m_MinSizeFilter = 0.0f;
  m_CoreColours.clear();
  m_CrustColours.clear();
  m_CategoryNames.clear();

  // The category rows and data-set ticks go with the old view.
  m_CheckStates.clear();
  m_PickCandidates.clear();
  for (const char* button : kFilterButtonNames) m_CheckStates[button] = 1;
  for (const char* button : kFilterButtonNames) RefreshToggleButton(button);

  for (const char* slider : kSliders) {
    const auto& transform = FindActor(slider)->GetTransform();
    const auto& start = transform->m_InitialPosition;
    transform->SetPosition(start[0], start[1], start[2]);
  }

  LayoutPlanets();
  BuildColourBits();
  BuildCategoryBits();

  for (size_t row = 0; row < kWatchListCapacity; ++row) {
    FindActor(WatchRowActor("WatchedDeleteBtn", row))->DisableAllComponents();
  }
  const bool found_code = FindSearchAttribute();

  // The watched stocks that are still there, in planet order. A code is
  // taken once: a data set that repeats a code cannot grow the list.
  DataSetViewState& view = m_SarvaneStateMap[m_CurrentDataSet];
  std::vector<bool> found(m_WatchCodes.size(), false);
  if (!m_WatchCodes.empty()) {
    for (const ActorPtr& actor : m_PlanetList) {
      const std::u16string* code = WatchCodeOf(*PlanetOf(actor), m_SearchAttribute, kNoAttributeFoundWarning);
      if (!code) continue;
      for (size_t j = 0; j < m_WatchCodes.size(); ++j) {
        if (found[j] || !SameWatchCode(m_WatchCodes[j], *code)) continue;
        m_WatchList.push_back(actor);
        found[j] = true;
        break;
      }
    }
  }
  // Those that went missing keep their place as empty entries.
  if (m_WatchCodes.size() != m_WatchList.size()) {
    for (size_t j = 0; j < m_WatchCodes.size() && j < m_WatchNames.size(); ++j) {
      if (found[j]) continue;
      m_WatchList.push_back(nullptr);
      view.m_MissingWatchNames.push_back(m_WatchNames[j]);
      view.m_MissingWatchCodes.push_back(m_WatchCodes[j]);
    }
  }
  // Those that were missing before may be back.
  for (size_t i = 0; i < m_MissingWatchCodes.size() && i < m_MissingWatchNames.size(); ++i) {
    ActorPtr back;
    for (const ActorPtr& actor : m_PlanetList) {
      const std::u16string* code = WatchCodeOf(*PlanetOf(actor), m_SearchAttribute, kNoAttributeFoundWarning);
      if (code && SameWatchCode(*code, m_MissingWatchCodes[i])) {
        back = actor;
        break;
      }
    }
    if (back && std::find(m_WatchList.begin(), m_WatchList.end(), back) != m_WatchList.end()) continue;
    m_WatchList.push_back(back);
    if (!back) {
      view.m_MissingWatchNames.push_back(m_MissingWatchNames[i]);
      view.m_MissingWatchCodes.push_back(m_MissingWatchCodes[i]);
    }
  }

  FindActor("MoreDetailsHeader")->DisableAllComponents();
  if (!m_WatchList.empty() && m_RightPanelFolded == 0) {
    for (size_t row = 0; row < kWatchListCapacity; ++row) {
      FindActor(WatchRowActor("WatchedDeleteBtn", row))->DisableAllComponents();
      if (row < m_WatchList.size()) ShowWatchRow(row);
    }
    FindActor("MoreDetailsHeader")->EnableAllComponents();
  } else {
    for (size_t row = 0; row < kWatchListCapacity; ++row) {
      FindActor(WatchRowActor("WatchedDeleteBtn", row))->DisableAllComponents();
    }
  }

  HideAddButtonWithoutRingedStock();
  return found_code;
}
