#pragma once
// The bottom bar's dialogs and the title tabs as the road tests reach them:
// window pixels (38.4 pixels a world unit, the window's centre at world (0, 0))
// and the steps that wait on what the window shows.
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>

#include "tests/road/road_program.h"
#include "tests/road/screen_pixels.h"

namespace market_dialogs {

constexpr int kCategoriesX = 476, kImportX = 717, kBottomButtonY = 730;
constexpr int kOkX = 418, kCancelX = 610, kDialogButtonY = 585;
constexpr int kRowX = 589;
// Category row i stands at world y 4 - 1.25 i; market-data item i at 4.5 - i.
inline int CategoryRowY(int i) { return static_cast<int>(std::lround(384 - 38.4 * (4 - 1.25 * i))); }
inline int MarketItemY(int i) { return static_cast<int>(std::lround(384 - 38.4 * (4.5 - i))); }
// Items of the demo market: group1's header, hkmainboard, hkgrowth; group2's
// header, shanghaia, shenzhena.
constexpr int kHkMainBoard = 1, kHkGrowth = 2, kShenzhenA = 5;
// Title tab g at world ((0.35 g - 0.825) X, 0.835 Y).
constexpr int kTabY = 52, kTabW = 120, kTabH = 22;
inline int TabLeft(int g) {
  return static_cast<int>(std::lround(512 + 38.4 * (0.35 * g - 0.825) * 13.3333)) - kTabW / 2;
}
inline int TabCentreX(int g) { return TabLeft(g) + kTabW / 2; }
constexpr int kTabCentreY = kTabY + kTabH / 2;

// Inside the dialogs' dark box, over the light orbit background.
constexpr int kBoxX = 380, kBoxY = 250, kBoxW = 260, kBoxH = 300;

// Waits until the play screen takes presses: the first frames after the load
// may still drop them.
inline bool WaitUntilPlayTakesPresses(RoadProgram& road) {
  const bool taken = WaitUntil(120, [&] { return road.PlayOnTop(3); });
  Pause(1);
  return taken;
}

inline bool DialogShown(RoadProgram& road) {
  return Measure(road.TakeShot("dialog"), kBoxX, kBoxY, kBoxW, kBoxH, "mean") < 0.45;
}
// A bottom-bar button, then the dialog it opens.
inline bool OpenDialog(RoadProgram& road, int button_x) {
  RoadProgram::Click(button_x, kBottomButtonY);
  return WaitUntil(60, [&] { return DialogShown(road); });
}
inline void Press(int x, int y) {
  RoadProgram::Click(x, y);
  Pause(0.3);
}
// OK or Cancel, then the scene again.
inline bool CloseDialog(RoadProgram& road, int button_x) {
  RoadProgram::Click(button_x, kDialogButtonY);
  return WaitUntil(60, [&] { return !DialogShown(road); }) && road.WaitForScreen(E_PLAY_STATE);
}
// Ticks hkgrowth in the market-data dialog: its tab joins the first data
// set's, which stays shown.
inline bool ImportSecondDataSet(RoadProgram& road) {
  if (!OpenDialog(road, kImportX)) return false;
  Press(kRowX, MarketItemY(kHkGrowth));
  if (!CloseDialog(road, kOkX)) return false;
  return WaitUntil(30, [&] { return road.Process().Stdout().find("\nfound1: hkmainboard\n") != std::string::npos; });
}

}  // namespace market_dialogs
