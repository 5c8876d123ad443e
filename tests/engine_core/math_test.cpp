/*
 * Checks the scalar, text and matrix helpers against worked values.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/math/math_utils.h"
#include "engine/math/matrix44.h"

TEST(MathHelpers, ScalarsAndText) {
  // 512 is the middle of 0..1024, so it maps to the middle of the symmetric target range.
  EXPECT_NEAR(MapRange(0, 1024, -13.333f, 13.333f, 512), 0.0f, 1e-5);
  EXPECT_EQ(IntToString(-42), "-42");
  const std::pair<const char*, int> hex_cases[] = {
      {"ff", 255}, {"0A", 10}, {"7fffffff", 0x7FFFFFFF}, {"10000000", 0x10000000}, {"FFFFFFFF", -1},
  };
  // Eight hex digits wrap into a 32-bit int, so FFFFFFFF reads back as -1.
  for (const auto& [text, value] : hex_cases) EXPECT_EQ(HexToInt(text), value) << text;
  testing::internal::CaptureStdout();
  // The invalid digit is reported on stdout and adds nothing, so the remaining 1 still gives the
  // value 1.
  EXPECT_EQ(HexToInt("G1"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error, invalid charactare 'G' in hex number\n");
  const RgbColour colour = ParseHexColour("#FF8000");
  EXPECT_EQ((std::vector<int>{colour.red, colour.green, colour.blue}), (std::vector<int>{255, 128, 0}));
}

TEST(MathHelpers, Matrices) {
  auto ortho = std::make_shared<CMatrix44>();
  MakeOrthoMatrix(ortho, -2, 2, -1, 1, -10, 10);
  for (int i = 0; i < 16; ++i) {
    // Only indices 0, 5, 10 and 15, the diagonal, may be non-zero; the symmetric bounds leave the
    // translation column at zero.
    if (i % 5 != 0) {
      EXPECT_EQ((*ortho)[i], 0.0f) << i;
    }
  }
  EXPECT_FLOAT_EQ((*ortho)[0], 0.5f);
  // -2 / (far - near) = -2 / 20.
  EXPECT_FLOAT_EQ((*ortho)[10], -0.1f);

  // result = B x A: translating then scaling differs from the reverse order.
  auto translate = std::make_shared<CMatrix44>();
  (*translate)[12] = 3;
  auto scale = std::make_shared<CMatrix44>();
  (*scale)[0] = 2;
  auto result = std::make_shared<CMatrix44>();
  MultiplyMatrix(result, translate, scale);
  // The translation of 3 comes out scaled by 2; if scaling ran first it would stay 3.
  EXPECT_FLOAT_EQ((*result)[12], 6.0f);
  MultiplyMatrix(translate, translate, scale);  // result may alias an operand
  EXPECT_FLOAT_EQ((*translate)[12], 6.0f);
}
