// The list arithmetic shared by the search hits and the check lists: which
// item a row shows, how the highlight walks a long list, where the thumb stands.
#include <gtest/gtest.h>

#include "screens/base/scroll_list.h"

namespace {

TEST(ScrollList, ARowAndTheListsOffsetGiveTheItem) {
  struct Case {
    size_t row, first, count;
    std::optional<size_t> item;
  };
  const Case cases[] = {
      {0, 0, 11, 0},  {3, 2, 11, 5},  {9, 1, 11, 10},          {9, 2, 11, std::nullopt},
      {4, 0, 3, std::nullopt},        {10, 0, 30, std::nullopt},  // past the ten rows
      {0, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " + " + std::to_string(c.first) + " of " + std::to_string(c.count));
    EXPECT_EQ(ItemOnRow(c.row, c.first, 10, c.count), c.item);
  }
}

// Eleven hits: nine steps move the bar to row 9, the tenth scrolls once,
// further steps change nothing; up scrolls back first, then climbs the rows.
TEST(ScrollList, TheHighlightWalksElevenHits) {
  RowCursor cursor;
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(StepCursorDown(cursor, 10, 11), CursorStep::kRow);
  EXPECT_EQ(cursor.row, 9);
  EXPECT_EQ(cursor.first, 0);
  EXPECT_EQ(StepCursorDown(cursor, 10, 11), CursorStep::kScroll);
  EXPECT_EQ(cursor.first, 1);
  EXPECT_EQ(*ItemOnRow(9, 1, 10, 11), 10u);
  EXPECT_EQ(StepCursorDown(cursor, 10, 11), CursorStep::kScroll) << "at the end the bar stays on the last hit";
  EXPECT_EQ(cursor.first, 1);

  EXPECT_EQ(StepCursorUp(cursor, 10), CursorStep::kScroll);
  EXPECT_EQ(cursor.first, 0);
  EXPECT_EQ(cursor.row, 9);
  EXPECT_EQ(StepCursorUp(cursor, 10), CursorStep::kRow);
  EXPECT_EQ(cursor.row, 8);
  cursor = {};
  EXPECT_EQ(StepCursorUp(cursor, 10), CursorStep::kNone);
}

TEST(ScrollList, AShortListNeverScrolls) {
  RowCursor cursor;
  EXPECT_EQ(StepCursorDown(cursor, 10, 3), CursorStep::kRow);
  EXPECT_EQ(StepCursorDown(cursor, 10, 3), CursorStep::kRow);
  EXPECT_EQ(StepCursorDown(cursor, 10, 3), CursorStep::kNone);
  EXPECT_EQ(cursor.row, 2);
  RowCursor empty;
  EXPECT_EQ(StepCursorDown(empty, 10, 0), CursorStep::kNone);
}

TEST(ScrollList, TheThumbMovesLinearlyAlongItsTrack) {
  // The category list: 3 at the start, -3 once the last row stands at -3.
  const ThumbTrack categories = {3.0f, -3.0f, -4.75f, -3.0f};
  EXPECT_FLOAT_EQ(ThumbY(categories, -4.75f), 3.0f);
  EXPECT_NEAR(ThumbY(categories, -3.75f), -0.4286f, 1e-4);
  EXPECT_FLOAT_EQ(ThumbY(categories, -3.0f), -3.0f);
  // Nine categories: three steps from -6.0 end at -3.
  const ThumbTrack nine = {3.0f, -3.0f, -6.0f, -3.0f};
  EXPECT_FLOAT_EQ(ThumbY(nine, -5.0f), 1.0f);
  EXPECT_FLOAT_EQ(ThumbY(nine, -3.0f), -3.0f);
  // The search's eleven hits: the track from 5.56 to 1.56 against the last
  // hit's place -0.69; one hit scrolled (v = 0.31) moves the thumb by 4 / 2.25.
  const ThumbTrack hits = {5.56f, 1.56f, -0.69f, 1.56f};
  EXPECT_FLOAT_EQ(ThumbY(hits, -0.69f), 5.56f);
  EXPECT_NEAR(ThumbY(hits, 0.31f), 5.56f - 4.0f / 2.25f, 1e-5);
}

}  // namespace
