#pragma once
#include <vector>

#include "orbitapp/sprites.h"

// The information page's group tabs: their places and their pictures.

// x of each tab before the row's offset: 4 i - 0.85 X.
std::vector<float> InfoTabX(int group_count, float X);
// The offset added to every tab: half of what the last tab leaves of Y + 1.
float InfoTabOffset(const std::vector<float>& tab_x, float Y);

// The picture of tab `tab` of `group_count`, selected or not: the first tab
// has the first shape, the last the last shape, the others the middle one.
AtlasRect InfoTabShape(int tab, int group_count, bool selected);
// The picture a tab is created with: tab 0 selected, except that a single tab
// starts as a selected middle tab.
AtlasRect InfoTabStartShape(int tab, int group_count);
