/*
 * Builds the two right-hand windows with their headers and buttons, then three hidden watch rows.
 * The main table is walked row by row rather than handed to CreateSpritesFromTable, so that the ad
 * box info can show the language's ad right after the "AdBoxItem" actor exists. The watch-row
 * table comes from a macro that gives each row a click area and a delete button at the same
 * height.
 */
#include "screens/base/sprite_table.h"
#include "screens/logon/main_scene_builders.h"

namespace {

// Shared by the two wide header buttons and the ad box.
constexpr AtlasRect kWideButton = {0, 48, 230, 90};

// AdBoxItem is placed in world units, unlike the other rows, which are placed as multiples of the
// window extent.
const SpriteRow kRightPanels[] = {
    {"RightUpperWindow", OfX(0.785f), OfY(0.4f), 6.0033f, 8.1222f, "Sheet.png", {1367, 1448, 1605, 1770}, 2,
     SPRITE_PICTURE},
    {"RightLowerWindow", OfX(0.7865f), OfY(-0.4f), 6.0154f, 8.9246f, "Sheet.png", {1367, 985, 1605, 1306}, 2,
     SPRITE_PICTURE},
    {"StockDetailsHeader", OfX(0.79f), OfY(0.535f), 6.1025f, 1.0953f, "Sheet2.png", {246, 2, 480, 44}, 3,
     SPRITE_PICTURE},
    {"LastUpdateHeader", OfX(0.79f), OfY(0.61f), 5.9345f, 0.6629f, "Sheet.png", {530, 1468, 765, 1503}, 2,
     SPRITE_PICTURE},
    {"AddWatchListHeader", OfX(0.78f), OfY(0.05f), 5.6073f, 1.0239f, "Sheet2.png", kWideButton, 3,
     SPRITE_BUTTON | SPRITE_BOX},
    {"WatchListHeader", OfX(0.795f), OfY(-0.38f), 6.0999f, 1.1043f, "Sheet2.png", {494, 2, 726, 44}, 3,
     SPRITE_PICTURE},
    {"MoreDetailsHeader", OfX(0.78f), OfY(-0.76f), 5.6073f, 1.0239f, "Sheet2.png", kWideButton, 3,
     SPRITE_BUTTON | SPRITE_BOX},
    // Its picture is replaced at once by the ad of the language (AdBoxInfo::Show).
    {"AdBoxItem", World(10.8f), World(-1.45f), 5.0f, 3.1f, "Sheet.png", kWideButton, 2, SPRITE_BUTTON | SPRITE_BOX},
    {"RightPanelArrow", OfX(0.58f), OfY(-0.1f), 0.382597f, 0.98283f, "Sheet.png", {669, 1916, 683, 1952}, 2,
     SPRITE_BUTTON},
    {"WatchItemCover", World(0), World(0), 5.8f, 1.4f, "Sheet.png", {1762, 1048, 2015, 1101}, 2, SPRITE_HIDDEN},
};

// Watch row i: an undrawn click area over the watched name, then its delete
// button, at y = -4.6 - 1.1 i world units.
#define WATCH_ROW(i)                                                                                             \
  {"WatchedPlanet" #i, OfX(0.7f), World(-4.6f - 1.1f * i), 3.0f, 0.75f, "", {0, 0, 0, 0}, 2,                     \
   SPRITE_SELECTABLE | SPRITE_BOX | SPRITE_UNDRAWN | SPRITE_HIDDEN},                                              \
  {                                                                                                              \
    "WatchedDeleteBtn" #i, OfX(0.94f), World(-4.6f - 1.1f * i), 1.312f, 0.61741f, "Sheet2.png", {666, 386, 717, 410}, \
        3, SPRITE_SELECTABLE | SPRITE_BOX | SPRITE_HIDDEN                                                         \
  }

// Expands to six rows: click area and delete button for rows 0, 1 and 2, at y = -4.6, -5.7 and
// -6.8.
const SpriteRow kWatchRows[] = {WATCH_ROW(0), WATCH_ROW(1), WATCH_ROW(2)};

#undef WATCH_ROW

}  // namespace

void BuildRightPanels(CSarvane& app) {
  const WindowExtent extent = MeasureWindowExtent();
  // All rows use the one extent measured above.
  for (const SpriteRow& row : kRightPanels) {
    CreateSpriteFromRow(app, row, extent);
    // Show runs just after AdBoxItem is created and before RightPanelArrow and WatchItemCover, the
    // rows that follow it.
    if (std::string(row.name) == "AdBoxItem") app.m_AdBoxInfo->Show(app.m_Language);
  }
  // Created hidden and after the panels.
  CreateSpritesFromTable(app, kWatchRows);
}
