#pragma once

// The scrolling of the help screen's four terms pages: they move together
// along y between two stops, and the scroller follows the first page.

inline constexpr float kPagesTopY = -7.0f;        // the first page's start: the upper stop
inline constexpr float kLastPageStopY = -10.7f;   // the last page scrolls up to here
inline constexpr float kScrollerTopY = 5.0f;
inline constexpr float kScrollerTravel = 8.9f;    // over the pages' travel of 69.2
inline constexpr float kPagesTravel = 69.2f;

// Both tests come before the move, so a step may pass a stop once.
inline bool CanScrollUp(float first_page_y) { return first_page_y > kPagesTopY; }
inline bool CanScrollDown(float last_page_y) { return last_page_y < kLastPageStopY; }

inline float ScrollerY(float first_page_y) {
  return (first_page_y - kPagesTopY) * -kScrollerTravel / kPagesTravel + kScrollerTopY;
}
