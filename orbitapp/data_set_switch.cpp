/*
 * Moves the scene from one data set to another. SwitchDataSet first saves the current scene into
 * its DataSetViewState, then rebuilds the next data set from its saved state or downloads it anew.
 * A failed switch shows a message and puts the tabs back. SaveView and RebuildFromView mirror each
 * other through CopyViewValues, and RecordOf and FillFromRecord do the same for each planet. Freed
 * memory is handed back at the end of every switch.
 */
#include <cstdio>

#include "engine/camera_component.h"
#include "engine/game_state_manager.h"
#include "engine/math/matrix44.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"
#include "engine/selection_component.h"
#include "engine/transform_component.h"
#include "orbitapp/data_set_tabs.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "orbitapp/watch_list.h"
#include "platform/allocator_settings.h"
#include "platform/fatal_check.h"
#include "platform/unicode.h"
#include "webservice/constants.h"

namespace {

const std::string kCore(Constants::SUBMESH_ZINNER);
const std::string kCrust(Constants::SUBMESH_DEFAULT);
const std::string kRing(Constants::SUBMESH_ARING);

const LocalizedMessage kConnectionError = {
    {Constants::TXT_CONNECTION_ERROR_EN, u"Please try again later"},
    {Constants::TXT_CONNECTION_ERROR_TC, u""},
    {Constants::TXT_CONNECTION_ERROR_SC, u""},
};

// Indices into the 16-float world matrix.
constexpr int kX = 12, kY = 13;  // the translation in a world matrix

PlanetPtr PlanetOf(const ActorPtr& actor) { return actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET); }

// A slider knob's x, and its x set without publishing the move.
float& SliderX(const char* slider) { return (*FindActor(slider)->GetTransform()->GetWorldMatrix())[kX]; }

// Splits the packed colour into four bytes, byte 0 first, through ColourByte.
void CopyColour(uint32_t colour, uint8_t (&bytes)[4]) {
  for (int byte = 0; byte < 4; ++byte) bytes[byte] = ColourByte(colour, byte);
}

// The values a planet and its saved record share, copied either way.
template <typename From, typename To>
void CopyPlanetValues(const From& from, To& to) {
  // One template serves both directions because the planet component and PlanetRecord use the same
  // member names. A value added here must exist on both types.
  to.m_ColourBits = from.m_ColourBits;
  to.m_CategoryBits = from.m_CategoryBits;
  to.m_fAngle = from.m_fAngle;
  to.m_fAngularSpeed = from.m_fAngularSpeed;
  to.m_fSize = from.m_fSize;
  to.m_EnglishName = from.m_EnglishName;
  to.m_SimplifiedName = from.m_SimplifiedName;
  to.m_TraditionalName = from.m_TraditionalName;
  to.m_StockCode = from.m_StockCode;
  to.m_Categories = from.m_Categories;
  to.m_Attributes = from.m_Attributes;
}

// The view values the application and a saved view share, copied either way.
template <typename From, typename To>
void CopyViewValues(const From& from, To& to) {
  // SaveView passes *this as the source and RebuildFromView passes the view, so each value listed
  // here is both saved and restored.
  to.m_ZoomLevel = from.m_ZoomLevel;
  to.m_MinSizeFilter = from.m_MinSizeFilter;
  to.m_MinDistanceFilter = from.m_MinDistanceFilter;
  to.m_MaxPlanetSize = from.m_MaxPlanetSize;
  to.m_PlanetSizeLimit = from.m_PlanetSizeLimit;
  to.m_MaxPlanetDistance = from.m_MaxPlanetDistance;
  to.m_CategoryMask = from.m_CategoryMask;
  to.m_ColourMask = from.m_ColourMask;
  to.m_DirectionMask = from.m_DirectionMask;
  to.m_CoreColours = from.m_CoreColours;
  to.m_CrustColours = from.m_CrustColours;
  to.m_CategoryNames = from.m_CategoryNames;
  to.m_LeftPanelFolded = from.m_LeftPanelFolded;
  to.m_RightPanelFolded = from.m_RightPanelFolded;
  to.m_BottomPanelFolded = from.m_BottomPanelFolded;
  to.m_CheckStates = from.m_CheckStates;
  to.m_AppliedCheckStates = from.m_AppliedCheckStates;
  to.m_SearchAttribute = from.m_SearchAttribute;
}

// The z position is not kept, and FillFromRecord puts planets back at z 0.
PlanetRecord RecordOf(const ActorPtr& actor) {
  PlanetRecord record;
  CopyPlanetValues(*PlanetOf(actor), record);
  const CMeshComponent& mesh = *actor->GetMesh();
  CopyColour(PackedColour(mesh, kCore), record.m_CoreColour);
  CopyColour(PackedColour(mesh, kCrust), record.m_CrustColour);
  record.m_PositionX = actor->GetTransform()->GetX();
  record.m_PositionY = actor->GetTransform()->GetY();
  return record;
}

void FillFromRecord(const ActorPtr& actor, const PlanetRecord& record) {
  CMeshComponent& mesh = *actor->GetMesh();
  const uint8_t* core = record.m_CoreColour;
  const uint8_t* crust = record.m_CrustColour;
  // All four saved bytes are restored, alpha included, unlike SetColour in parsing, which forces
  // 255.
  mesh.SetSubMeshColour(core[0], core[1], core[2], core[3], kCore);
  mesh.SetSubMeshColour(crust[0], crust[1], crust[2], crust[3], kCrust);
  const float size = record.m_fSize;
  // Same scale ratios as FillPlanet: crust at the size, ring at 1.2 times it, core at 0.8 times
  // it.
  mesh.SetScale(size, size, size, kCrust);
  mesh.SetScale(1.2f * size, 1.2f * size, 1.2f * size, kRing);
  mesh.SetScale(0.8f * size, 0.8f * size, 0.8f * size, kCore);
  actor->GetTransform()->SetPosition(record.m_PositionX, record.m_PositionY, 0.0f);
  CopyPlanetValues(record, *PlanetOf(actor));
}

}  // namespace

void CSarvane::SwitchDataSet() {
  // Precondition: both names are non-empty, and the current data set has a saved state. Anything
  // else stops the program through FatalCheck.
  if (m_CurrentDataSet.empty() || m_NextDataSet.empty()) platform::FatalCheck("EMPTY CURR AND NEXT DATASETS");
  const auto current = m_SarvaneStateMap.find(m_CurrentDataSet);
  if (current == m_SarvaneStateMap.end()) platform::FatalCheck("m_SarvaneStateMap Error");
  // Saved before anything changes, so the state holds the scene exactly as it was shown.
  SaveView(current->second);

  const auto next = m_SarvaneStateMap.find(m_NextDataSet);
  const std::string next_name = platform::NarrowLowBytes(m_NextDataSet);
  bool shown = true;
  // The saved state is used only when it exists, holds a search attribute and needs no download. A
  // state marked with a nonzero m_NeedsDownload, or one never filled, goes to the download path.
  if (next != m_SarvaneStateMap.end() && !next->second.m_SearchAttribute.empty() && next->second.m_NeedsDownload == 0) {
    std::printf("Cached Item: %s\n", next_name.c_str());
    RebuildFromView(next->second);
    m_CurrentDataSet = m_NextDataSet;
    RefreshWatchPanel();
    // The right panel opened before the selection and the watch list were back.
    if (m_RightPanelFolded == 0) ShowAddButtonByPickingRule();
  } else {
    std::printf("Downloading Item: %s\n", next_name.c_str());
    shown = ShowDownloadedDataSet();
  }
  // On failure, m_CurrentDataSet and m_CurrentTradingView still name the data set that was shown.
  if (shown) {
    m_CurrentTradingView = m_CurrentDataSet;
    HideAddButtonWithoutRingedStock();
    CGameStateManager::GetInstance().ChangeState(E_PLAY_STATE);
  } else {
    ShowSwitchFailure();
  }
  // The planets and the document the switch replaced, or the document it rejected.
  platform::ReleaseFreedMemory();
}

// m_RingShown and m_SelectedPlanetName are written only while a planet is selected.
void CSarvane::SaveView(DataSetViewState& view) {
  CopyViewValues(*this, view);
  view.m_OrbitSpeedFactor = OrbitSpeedFactor;
  if (m_SelectedPlanet) view.m_RingShown = IsRingVisible(*m_SelectedPlanet->GetMesh());
  view.m_CameraX = m_CameraActor->GetTransform()->GetX();
  view.m_CameraY = m_CameraActor->GetTransform()->GetY();
  StoreWatchList(view, kNoAttributeFoundWarning);
  view.m_DistanceSliderX = SliderX("DistanceSlider");
  view.m_SpeedSliderX = SliderX("SpeedSlider");
  view.m_SizeSliderX = SliderX("SizeSlider");
  // The cache is rebuilt from scratch, one record per planet in m_PlanetList order.
  view.m_PlanetCache.clear();
  view.m_PlanetCache.reserve(m_PlanetList.size());
  for (const ActorPtr& planet : m_PlanetList) view.m_PlanetCache.push_back(RecordOf(planet));
  // Stored narrowed, and RebuildFromView compares it through the same narrowing.
  if (m_SelectedPlanet) view.m_SelectedPlanetName = platform::NarrowLowBytes(PlanetOf(m_SelectedPlanet)->m_EnglishName);
}

// Order matters: planets are recreated and sorted first, then view values, camera, panels, sliders
// and toggle sprites are restored. The filters run once the masks are back, and the selection is
// found last among the new planets.
void CSarvane::RebuildFromView(const DataSetViewState& view) {
  // Reset before the planets are made again, as every path that rebuilds the planets does.
  PlanetNameCounter = 0;
  DropSelection();
  DestroyPlanets();
  for (const PlanetRecord& record : view.m_PlanetCache) FillFromRecord(CreatePlanetActor(), record);
  SortByPlanetSize();

  CopyViewValues(view, *this);
  OrbitSpeedFactor = view.m_OrbitSpeedFactor;

  // All four ortho extents take the zoom level, with far 1000, and the camera sits at z 10.
  CameraOrthoSize = m_ZoomLevel;
  m_CameraActor->GetComponentAs<CCameraComponent>(COMPONENT_CAMERA)
      ->SetOrtho(m_ZoomLevel, m_ZoomLevel, m_ZoomLevel, m_ZoomLevel, 1000.0f);
  m_CameraActor->GetTransform()->SetPosition(view.m_CameraX, view.m_CameraY, 10.0f);

  // The watch list is emptied and its three delete buttons disabled. SwitchDataSet refills the
  // panel afterwards through RefreshWatchPanel.
  m_WatchList.clear();
  for (const char* button : {"WatchedDeleteBtn0", "WatchedDeleteBtn1", "WatchedDeleteBtn2"}) {
    FindActor(button)->DisableAllComponents();
  }
  // Indexed by the panel constants, so PANEL_LEFT, PANEL_RIGHT and PANEL_BOTTOM must be 0, 1 and 2
  // in this order.
  const int32_t folded[] = {m_LeftPanelFolded, m_RightPanelFolded, m_BottomPanelFolded};
  for (int panel : {PANEL_LEFT, PANEL_RIGHT, PANEL_BOTTOM}) {
    if (folded[panel] != 0) {
      FoldPanel(panel);
    } else {
      UnfoldPanel(panel);
    }
  }
  SliderX("DistanceSlider") = view.m_DistanceSliderX;
  SliderX("SpeedSlider") = view.m_SpeedSliderX;
  SliderX("SizeSlider") = view.m_SizeSliderX;
  // The sprites follow the restored m_CheckStates, and ApplyFilters then uses the restored masks.
  for (const char* button : kFilterButtonNames) RefreshToggleButton(button);
  ApplyFilters();

  // The first planet whose narrowed English name matches becomes the selection, with its ring
  // shown or hidden as saved.
  if (view.m_SelectedPlanetName.empty()) return;
  for (const ActorPtr& planet : m_PlanetList) {
    if (platform::NarrowLowBytes(PlanetOf(planet)->m_EnglishName) != view.m_SelectedPlanetName) continue;
    m_SelectedPlanet = planet;
    if (view.m_RingShown != 0) {
      planet->GetMesh()->ShowSubMesh(kRing);
    } else {
      planet->GetMesh()->HideSubMesh(kRing);
    }
    return;
  }
  // No planet matched: the scene stays without a selection.
  std::printf("Warning.. Selected planet has been removed from Webservice\n");
}

void CSarvane::ShowSwitchFailure() {
  ShowMessage(kConnectionError);
  CGameStateManager::GetInstance().ChangeState(E_PLAY_STATE);
  const std::string current_name = platform::NarrowLowBytes(m_CurrentDataSet);
  const std::string next_name = platform::NarrowLowBytes(m_NextDataSet);
  // The market-data dialog's ticks, under the keys it reads.
  m_CheckStates["dup" + current_name] = 1;
  m_CheckStates["dup" + next_name] = 0;

  const ActorPtr next_tab = DataSetTabOf(m_DataSetNames, m_DataSetTabs, m_NextDataSet);
  // When the current data set still has its tab, only the sprites change: the next tab is drawn as
  // another tab, and the current one as shown.
  if (DataSetTabOf(m_DataSetNames, m_DataSetTabs, m_CurrentDataSet)) {
    if (next_tab) SetAtlasRect(TAB_RECT_OTHER, "Sheet.png", 2, next_tab);
    SetAtlasRect(TAB_RECT_CURRENT, "Sheet.png", 2, DataSetTabOf(m_DataSetNames, m_DataSetTabs, m_CurrentDataSet));
    return;
  }
  // The import took the current data set's tab away to show the next one:
  // the current data set gets its tab back in the next one's place.
  if (!next_tab) return;
  const std::string tab_name = DataSetTabActor(m_CurrentDataSet);
  // An actor left under the tab's name stops the program, so two tabs never share a name.
  if (GetActorRegistry().count(tab_name) != 0) platform::FatalCheck("DataSet still present");
  const ActorPtr tab = CreateSpriteActor(tab_name, next_tab->GetTransform()->GetX(), next_tab->GetTransform()->GetY(),
                                         kDataSetTabWidth, kDataSetTabHeight, "Sheet.png", TAB_RECT_CURRENT, 2);
  MakeSelectable(tab, shared_from_this())->m_UseBounds = 1;
  // The tab and its name go to the end of both lists together, so each name keeps the same place
  // as its tab.
  m_DataSetTabs.push_back(tab);
  m_DataSetNames.push_back(m_CurrentDataSet);

  // The next data set's tab and name leave both lists, which keeps them paired. Its selection
  // subscription is dropped before the actor is destroyed.
  m_DataSetTabs.remove(next_tab);
  Unsubscribe(*next_tab->GetComponentAs<CSelectionComponent>(COMPONENT_SELECTION), E_ACTOR_SELECTED,
              shared_from_this());
  DestroyActor(next_tab->GetName());
  m_DataSetNames.remove(m_NextDataSet);
}

// Does nothing without a selection. Otherwise it keeps the name on the application and hides the
// ring before letting the planet go.
void CSarvane::DropSelection() {
  if (!m_SelectedPlanet) return;
  m_SelectedPlanetName = PlanetOf(m_SelectedPlanet)->m_EnglishName;
  m_SelectedPlanet->GetMesh()->HideSubMesh(kRing);
  m_SelectedPlanet.reset();
}

void CSarvane::DestroyPlanets() {
  // Candidates of a pick still pending would name planets that are gone.
  m_PickCandidates.clear();
  m_PickPending = 0;
  // Destroys by name, so planets must be named "Planet0" up to "Planet" plus one less than the
  // list's size.
  for (size_t i = 0; i < m_PlanetList.size(); ++i) DestroyActor("Planet" + std::to_string(i));
  m_PlanetList.clear();
}

void CSarvane::HideAddButtonWithoutRingedStock() {
  // Disables the header when nothing is selected, when the centre planet is selected, or when the
  // ring is hidden. It never enables it.
  if (!m_SelectedPlanet || m_SelectedPlanet->GetName() == "Planet0" || !IsRingVisible(*m_SelectedPlanet->GetMesh())) {
    FindActor("AddWatchListHeader")->DisableAllComponents();
  }
}
