/*
 * Builds the main-scene actors without the load screen. Each name in kFurniture becomes a 1-by-1
 * untextured sprite at the origin and is made selectable against app, so the folding code can turn
 * its selection component off and on. The three panel arrows are textured sprites at (5, 3); the
 * panel tests expect an unfolded arrow back at x = 5.
 */
#include "tests/orbitapp/main_scene_furniture.h"

#include "engine/selection_component.h"
#include "orbitapp/sarvane.h"
#include "orbitapp/sprites.h"

namespace orbit_test {

namespace {

// Names the orbit operations look up; a name missing here would make FindActor fail in the tests
// that use it.
const char* const kFurniture[] = {
    "Header0", "Header1", "Header2", "Header3", "Header4", "Header5", "LeftMainWindow", "RedCore", "YellowCore",
    "GreenCore", "RedCrust", "GreenCrust", "SmallestPlanet", "LargestPlanet", "ClockWise", "AntiClockWise",
    "SizeSlider", "DistanceSlider", "SpeedSlider", "SizeSliderBg", "DistanceSliderBg", "SpeedSliderBg",
    "RightUpperWindow", "RightLowerWindow", "StockDetailsHeader", "LastUpdateHeader", "WatchListHeader",
    "AddWatchListHeader", "MoreDetailsHeader", "WatchedPlanet0", "WatchedPlanet1", "WatchedPlanet2",
    "WatchedDeleteBtn0", "WatchedDeleteBtn1", "WatchedDeleteBtn2", "WatchItemCover", "AdBoxItem", "BottomBar",
    "Close", "Controls", "Import", "Categories", "Update", "MessageBox", "OKBtn", "Logo", "TopBar3"};
const char* const kArrows[] = {"LeftPanelArrow", "RightPanelArrow", "BottomPanelArrow"};

}  // namespace

void BuildMainSceneFurniture(const std::shared_ptr<CSarvane>& app) {
  for (const char* name : kFurniture) {
    const ActorPtr sprite = CreateSpriteActor(name, 0, 0, 1, 1, "", {0, 0, 0, 0}, 0);
    MakeSelectable(sprite, app);
  }
  // Arrows use a 14-by-36 rectangle of "Sheet.png" and are not made selectable.
  for (const char* name : kArrows) CreateSpriteActor(name, 5, 3, 1, 1, "Sheet.png", {0, 0, 14, 36}, 2);
}

}  // namespace orbit_test
