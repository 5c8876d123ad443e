// The text helpers that need no window: cuts and the distance scale.
#include "orbitapp/overlay_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

TEST(RingLabels, DistancesAtAnEighthAQuarterAndAHalf) {
  using Labels = std::vector<std::string>;
  EXPECT_EQ(RingLabelTexts(20.7f), (Labels{"0", "2.5", "5", "10", "20"}));
  EXPECT_EQ(RingLabelTexts(12), (Labels{"0", "1.5", "3", "6", "12"}));
  EXPECT_EQ(RingLabelTexts(16), (Labels{"0", "2", "4", "8", "16"}));
}

// Distances past the range of int still read as themselves; without a scale
// (the layout puts every stock on the innermost orbit) only the 0 is shown.
TEST(RingLabels, ExtremeLargestDistances) {
  using Labels = std::vector<std::string>;
  EXPECT_EQ(RingLabelTexts(3e9f), (Labels{"0", "375000000", "750000000", "1500000000", "3000000000"}));
  EXPECT_EQ(RingLabelTexts(FLT_MAX).back(), "340282346638528859811704183484516925440");
  for (const float none : {0.0f, -5.0f, INFINITY, -INFINITY, NAN}) {
    SCOPED_TRACE(none);
    EXPECT_EQ(RingLabelTexts(none), (Labels{"0"}));
  }
}

TEST(Shortened, CutsAtTheLimitAndKeepsTheFirstUnits) {
  EXPECT_EQ(Shortened(u"123456789", 10, 10), u"123456789");
  EXPECT_EQ(Shortened(u"1234567890", 10, 10), u"1234567890...");
  EXPECT_EQ(Shortened(u"12345678901234567", 18, 15), u"12345678901234567");
  EXPECT_EQ(Shortened(u"123456789012345678", 18, 15), u"123456789012345...");
}

TEST(SlotFont, SlotPlusTenPerLanguage) {
  EXPECT_EQ(SlotFont(3, 0), 3);
  EXPECT_EQ(SlotFont(3, 1), 13);
  EXPECT_EQ(SlotFont(5, 2), 25);
  EXPECT_EQ(SlotFont(5, 3), 0);
  EXPECT_EQ(SlotFont(2, -1), 0);
}

}  // namespace
