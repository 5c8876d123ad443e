/*
 * Places and pictures of the information page's group tabs: x positions 4 units apart, one offset
 * shared by the whole row, and atlas rectangles chosen by a tab's position and whether it is
 * selected.
 */
#include "screens/logon/info_tabs.h"

namespace {

struct TabShape {
  AtlasRect unselected;
  AtlasRect selected;
};
constexpr TabShape kFirstTab = {{818, 1003, 946, 1056}, {818, 1076, 946, 1129}};
constexpr TabShape kMiddleTab = {{966, 1003, 1094, 1056}, {966, 1076, 1094, 1129}};
constexpr TabShape kLastTab = {{1125, 1003, 1252, 1056}, {1125, 1076, 1252, 1129}};

// Tab 0 is checked first, so a single tab gets the first shape here; InfoTabStartShape overrides
// that case.
const TabShape& ShapeAt(int tab, int group_count) {
  if (tab == 0) return kFirstTab;
  if (tab == group_count - 1) return kLastTab;
  return kMiddleTab;
}

}  // namespace

std::vector<float> InfoTabX(int group_count, float X) {
  std::vector<float> tab_x;
  for (int i = 0; i < group_count; ++i) tab_x.push_back(4.0f * static_cast<float>(i) - 0.85f * X);
  return tab_x;
}

float InfoTabOffset(const std::vector<float>& tab_x, float Y) {
  if (tab_x.empty()) return 0.0f;
  // With 3 groups and X = 10 the tabs are at -8.5, -4.5 and -0.5; with Y = 6 the offset is (6 +
  // 0.5 + 1) * 0.5 = 3.75.
  return (Y - tab_x.back() + 1.0f) * 0.5f;
}

AtlasRect InfoTabShape(int tab, int group_count, bool selected) {
  const TabShape& shape = ShapeAt(tab, group_count);
  return selected ? shape.selected : shape.unselected;
}

AtlasRect InfoTabStartShape(int tab, int group_count) {
  if (group_count == 1) return kMiddleTab.selected;
  return InfoTabShape(tab, group_count, tab == 0);
}
