#include <optional>
#include <vector>

#include "engine/render_engine.h"
#include "engine/scene_manager.h"
#include "engine/transform_component.h"
#include "orbitapp/sarvane.h"
#include "orbitapp/sprites.h"
#include "orbitapp/watch_list.h"

namespace {

constexpr AtlasRect kArrowPointingLeft = {618, 1916, 632, 1952};
constexpr AtlasRect kArrowPointingRight = {669, 1916, 683, 1952};

// A side panel's arrow points out of the window while the panel is open; folded,
// it points back in and stands just inside the window's edge, at this
// fraction of the width.
struct SideArrow {
  AtlasRect open;
  AtlasRect folded;
  float edge_fraction;
};

// The watch rows, the add and more-details buttons and the ad box of the right panel.
void ShowWatchPanelParts(CSarvane& app);
void HideWatchPanelParts(CSarvane& app);

// What folding and unfolding a panel changes, in order: its flag, its arrow,
// then its contents.
struct PanelDescriptor {
  int32_t CSarvane::*folded;
  const char* arrow;
  // None: the arrow (the bottom panel's) is shown only while the panel is folded.
  std::optional<SideArrow> side_arrow;
  // Hit areas over a picture: only their clickability changes.
  std::vector<const char*> buttons;
  // Shown and hidden whole.
  std::vector<const char*> actors;
  // What else the panel shows and hides after its actors (none: nothing).
  void (*show_more)(CSarvane&);
  void (*hide_more)(CSarvane&);
};

// By panel id.
const PanelDescriptor kPanels[] = {
    {&CSarvane::m_LeftPanelFolded,
     "LeftPanelArrow",
     SideArrow{kArrowPointingLeft, kArrowPointingRight, 0.002f},
     {},
     {"Header0", "Header1", "Header2", "Header3", "Header4", "Header5", "LeftMainWindow", "RedCore", "YellowCore",
      "GreenCore", "RedCrust", "GreenCrust", "SmallestPlanet", "LargestPlanet", "ClockWise", "AntiClockWise",
      "SizeSlider", "DistanceSlider", "SpeedSlider", "SizeSliderBg", "DistanceSliderBg", "SpeedSliderBg"},
     nullptr,
     nullptr},
    {&CSarvane::m_RightPanelFolded,
     "RightPanelArrow",
     SideArrow{kArrowPointingRight, kArrowPointingLeft, 0.995f},
     {},
     {"RightUpperWindow", "RightLowerWindow", "StockDetailsHeader", "LastUpdateHeader", "WatchListHeader"},
     ShowWatchPanelParts,
     HideWatchPanelParts},
    {&CSarvane::m_BottomPanelFolded,
     "BottomPanelArrow",
     std::nullopt,
     {"Close", "Controls", "Import", "Categories", "Update"},
     {"BottomBar"},
     nullptr,
     nullptr},
};

const PanelDescriptor* FindPanel(int panel) {
  if (panel < 0 || panel >= static_cast<int>(std::size(kPanels))) return nullptr;
  return &kPanels[panel];
}

void SetShown(const ActorPtr& actor, bool shown) {
  if (shown) {
    actor->EnableAllComponents();
  } else {
    actor->DisableAllComponents();
  }
}

void PlaceArrow(const PanelDescriptor& panel, bool folded) {
  const ActorPtr arrow = FindActor(panel.arrow);
  if (!panel.side_arrow) {
    SetShown(arrow, folded);
    return;
  }
  const SideArrow& side = *panel.side_arrow;
  SetAtlasRect(folded ? side.folded : side.open, "Sheet.png", 2, arrow);
  const auto& transform = arrow->GetTransform();
  if (folded) {
    const float pixel_x = static_cast<float>(CRenderEngine::GetInstance().m_Width) * side.edge_fraction;
    transform->SetX(ScreenToWorld(true, pixel_x, 0.0f).x);
  } else {
    const auto& start = transform->m_InitialPosition;
    transform->SetPosition(start[0], start[1], start[2]);
  }
}

void SetContentsShown(CSarvane& app, const PanelDescriptor& panel, bool shown) {
  for (const char* name : panel.buttons) {
    if (shown) {
      FindActor(name)->EnableComponent(COMPONENT_SELECTION);
    } else {
      FindActor(name)->DisableComponent(COMPONENT_SELECTION);
    }
  }
  for (const char* name : panel.actors) SetShown(FindActor(name), shown);
  const auto more = shown ? panel.show_more : panel.hide_more;
  if (more) more(app);
}

void SetFolded(CSarvane& app, int panel, bool folded) {
  const PanelDescriptor* descriptor = FindPanel(panel);
  if (!descriptor) return;
  app.*descriptor->folded = folded ? 1 : 0;
  PlaceArrow(*descriptor, folded);
  if (folded) {
    app.HidePanelContents(panel);
  } else {
    app.ShowPanelContents(panel);
  }
}

void ShowWatchPanelParts(CSarvane& app) {
  app.ShowAddButtonByPickingRule();
  SetShown(FindActor("MoreDetailsHeader"), !app.m_WatchList.empty());
  for (size_t row = 0; row < app.m_WatchList.size(); ++row) {
    ShowWatchRow(row);
    if (!app.m_SelectedWatchCode.empty()) FindActor("WatchItemCover")->EnableAllComponents();
  }
  app.m_AdBoxInfo->SetVisible(true);
}

void HideWatchPanelParts(CSarvane& app) {
  FindActor("MoreDetailsHeader")->DisableAllComponents();
  FindActor("AddWatchListHeader")->DisableAllComponents();
  for (size_t row = 0; row < app.m_WatchList.size(); ++row) {
    FindActor(WatchRowActor("WatchedPlanet", row))->DisableAllComponents();
    FindActor(WatchRowActor("WatchedDeleteBtn", row))->DisableAllComponents();
  }
  FindActor("WatchItemCover")->DisableAllComponents();
  FindActor("AdBoxItem")->DisableAllComponents();
}

}  // namespace

// The add button never offers the centre, an unselected planet or one
// already watched.
void CSarvane::ShowAddButtonByPickingRule() {
  SetShown(FindActor("AddWatchListHeader"), CanAddToWatchList(m_SelectedPlanet, m_WatchList));
}

void CSarvane::FoldPanel(int panel) { SetFolded(*this, panel, true); }

void CSarvane::UnfoldPanel(int panel) { SetFolded(*this, panel, false); }

void CSarvane::ShowPanelContents(int panel) {
  if (const PanelDescriptor* descriptor = FindPanel(panel)) SetContentsShown(*this, *descriptor, true);
}

void CSarvane::HidePanelContents(int panel) {
  if (const PanelDescriptor* descriptor = FindPanel(panel)) SetContentsShown(*this, *descriptor, false);
}
