#include "engine/render_engine.h"
#include "engine/scene_manager.h"
#include "engine/transform_component.h"
#include "orbitapp/sarvane.h"
#include "orbitapp/sprites.h"
#include "orbitapp/watch_list.h"

namespace {

const char* const kLeftPanelActors[] = {
    "Header0",      "Header1",        "Header2",       "Header3",       "Header4",      "Header5",
    "LeftMainWindow", "RedCore",      "YellowCore",    "GreenCore",     "RedCrust",     "GreenCrust",
    "SmallestPlanet", "LargestPlanet", "ClockWise",    "AntiClockWise", "SizeSlider",   "DistanceSlider",
    "SpeedSlider",  "SizeSliderBg",   "DistanceSliderBg", "SpeedSliderBg",
};
const char* const kRightPanelFrames[] = {"RightUpperWindow", "RightLowerWindow", "StockDetailsHeader",
                                         "LastUpdateHeader", "WatchListHeader"};
// The bottom buttons are hit areas over the bar's picture: only their clickability changes.
const char* const kBottomButtons[] = {"Close", "Controls", "Import", "Categories", "Update"};

constexpr AtlasRect kArrowPointingLeft = {618, 1916, 632, 1952};
constexpr AtlasRect kArrowPointingRight = {669, 1916, 683, 1952};

// A folded side panel's arrow stands just inside the window's edge at this
// fraction of the width.
constexpr float kLeftEdgeFraction = 0.002f;
constexpr float kRightEdgeFraction = 0.995f;

void SetArrow(const char* name, const AtlasRect& rect) { SetAtlasRect(rect, "Sheet.png", 2, FindActor(name)); }

void MoveArrowToEdge(const char* name, float width_fraction) {
  const float pixel_x = static_cast<float>(CRenderEngine::GetInstance().m_Width) * width_fraction;
  FindActor(name)->GetTransform()->SetX(ScreenToWorld(true, pixel_x, 0.0f).x);
}

void MoveArrowBack(const char* name) {
  const auto& transform = FindActor(name)->GetTransform();
  const auto& start = transform->m_InitialPosition;
  transform->SetPosition(start[0], start[1], start[2]);
}

}  // namespace

void CSarvane::FoldPanel(int panel) {
  switch (panel) {
    case PANEL_LEFT:
      m_LeftPanelFolded = 1;
      SetArrow("LeftPanelArrow", kArrowPointingRight);
      MoveArrowToEdge("LeftPanelArrow", kLeftEdgeFraction);
      break;
    case PANEL_RIGHT:
      m_RightPanelFolded = 1;
      SetArrow("RightPanelArrow", kArrowPointingLeft);
      MoveArrowToEdge("RightPanelArrow", kRightEdgeFraction);
      break;
    case PANEL_BOTTOM:
      m_BottomPanelFolded = 1;
      FindActor("BottomPanelArrow")->EnableAllComponents();
      break;
    default:
      return;
  }
  HidePanelContents(panel);
}

void CSarvane::UnfoldPanel(int panel) {
  switch (panel) {
    case PANEL_LEFT:
      m_LeftPanelFolded = 0;
      SetArrow("LeftPanelArrow", kArrowPointingLeft);
      MoveArrowBack("LeftPanelArrow");
      break;
    case PANEL_RIGHT:
      m_RightPanelFolded = 0;
      SetArrow("RightPanelArrow", kArrowPointingRight);
      MoveArrowBack("RightPanelArrow");
      break;
    case PANEL_BOTTOM:
      m_BottomPanelFolded = 0;
      FindActor("BottomPanelArrow")->DisableAllComponents();
      break;
    default:
      return;
  }
  ShowPanelContents(panel);
}

void CSarvane::ShowPanelContents(int panel) {
  switch (panel) {
    case PANEL_LEFT:
      for (const char* name : kLeftPanelActors) FindActor(name)->EnableAllComponents();
      break;
    case PANEL_RIGHT: {
      for (const char* name : kRightPanelFrames) FindActor(name)->EnableAllComponents();
      ShowAddButtonByPickingRule();
      const ActorPtr more = FindActor("MoreDetailsHeader");
      if (m_WatchList.empty()) {
        more->DisableAllComponents();
      } else {
        more->EnableAllComponents();
      }
      for (size_t row = 0; row < m_WatchList.size(); ++row) {
        ShowWatchRow(row);
        if (!m_SelectedWatchCode.empty()) FindActor("WatchItemCover")->EnableAllComponents();
      }
      m_AdBoxInfo->SetVisible(true);
      break;
    }
    case PANEL_BOTTOM:
      for (const char* name : kBottomButtons) FindActor(name)->EnableComponent(COMPONENT_SELECTION);
      FindActor("BottomBar")->EnableAllComponents();
      break;
    default:
      break;
  }
}

// The add button never offers the centre, an unselected planet or one
// already watched.
void CSarvane::ShowAddButtonByPickingRule() {
  const ActorPtr add = FindActor("AddWatchListHeader");
  if (CanAddToWatchList(m_SelectedPlanet, m_WatchList)) {
    add->EnableAllComponents();
  } else {
    add->DisableAllComponents();
  }
}

void CSarvane::HidePanelContents(int panel) {
  switch (panel) {
    case PANEL_LEFT:
      for (const char* name : kLeftPanelActors) FindActor(name)->DisableAllComponents();
      break;
    case PANEL_RIGHT:
      for (const char* name : kRightPanelFrames) FindActor(name)->DisableAllComponents();
      FindActor("MoreDetailsHeader")->DisableAllComponents();
      FindActor("AddWatchListHeader")->DisableAllComponents();
      for (size_t row = 0; row < m_WatchList.size(); ++row) {
        FindActor(WatchRowActor("WatchedPlanet", row))->DisableAllComponents();
        FindActor(WatchRowActor("WatchedDeleteBtn", row))->DisableAllComponents();
      }
      FindActor("WatchItemCover")->DisableAllComponents();
      FindActor("AdBoxItem")->DisableAllComponents();
      break;
    case PANEL_BOTTOM:
      for (const char* name : kBottomButtons) FindActor(name)->DisableComponent(COMPONENT_SELECTION);
      FindActor("BottomBar")->DisableAllComponents();
      break;
    default:
      break;
  }
}
