#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/actor.h"
#include "engine/mesh_component.h"
#include "orbitapp/sprites.h"

// The scrolling shared by the lists of the browsing screens: the search hits
// (fixed rows over a longer list, with a highlight bar) and the check lists
// of categories and market data (items that move in whole steps through a
// visible band).

enum class ScrollDirection { kUp, kDown };

// The scroll bar's arrows on "Sheet2.png" (method 3), normal and pressed; a
// pressed arrow keeps its picture until the next left-button release.
inline constexpr AtlasRect kScrollUpArrow = {1930, 387, 1952, 407};
inline constexpr AtlasRect kScrollUpArrowPressed = {1901, 387, 1923, 407};
inline constexpr AtlasRect kScrollDownArrow = {1930, 27, 1952, 47};
inline constexpr AtlasRect kScrollDownArrowPressed = {1901, 27, 1923, 47};
inline constexpr float kScrollArrowWidth = 0.577f, kScrollArrowHeight = 0.52468f;
// The pressed picture on the "ScrollUpArrow" or the "ScrollDownArrow" actor.
void ShowScrollArrowPressed(ScrollDirection arrow);
// Both arrow actors back at their normal pictures.
void ShowScrollArrowsAtRest();

// A list shown `rows` rows at a time from its item `first`: the item on row
// `row`, or none for a row past the rows or past the list's end.
std::optional<size_t> ItemOnRow(size_t row, size_t first, size_t rows, size_t count);

// The highlight of such a list: the row the bar stands on and the first item shown.
struct RowCursor {
  int row = 0;
  int first = 0;
};
enum class CursorStep {
  kNone,    // nothing moved
  kRow,     // the bar moved to another row
  kScroll,  // the bar stayed on its row and the list was stepped (or was at its end)
};
// Up: the bar climbs a row while the list stands at its start; otherwise the
// list steps back one item.
CursorStep StepCursorUp(RowCursor& cursor, int rows);
// Down: the bar descends while an item stands below it; on the last row of a
// longer list the list steps on, up to its last item.
CursorStep StepCursorDown(RowCursor& cursor, int rows, int count);

// A thumb that stands at `track_start` while the list's position is `from`
// and moves linearly towards `track_end`, which it reaches at position `to`.
struct ThumbTrack {
  float track_start;
  float track_end;
  float from;
  float to;
};
float ThumbY(const ThumbTrack& track, float position);

// The world-y band in which a check list's items are shown (bounds excluded).
struct ScrollBand {
  float lower;
  float upper;
  bool Holds(float y) const { return y > lower && y < upper; }
};
// An item of a check list: its actor first, then those that share its
// visibility (its separator).
using ListItem = std::vector<ActorPtr>;
// Shows the item when its first actor stands in the band, hides it otherwise.
void ShowInBand(const ListItem& item, const ScrollBand& band);
// Moves the item's actors by dy, then shows it by the band.
void StepItem(const ListItem& item, float dy, const ScrollBand& band);

// A list's separator: a two-point line in the 2-D list, drawn in its vertex
// colour. The line carries its y; the actor stands at (0, 0).
ActorPtr CreateListSeparator(const std::string& name, Point2 from, Point2 to, uint8_t grey);
