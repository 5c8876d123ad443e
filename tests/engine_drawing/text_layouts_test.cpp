/*
 * Checks CTextLayouts as a cache keyed on font id, line length and exact text. Find gives back the
 * same entry, with its placed mark, only when all three match. Once more layouts are made than
 * kLimit allows, the kept ones are dropped, while Made keeps counting every layout ever created.
 */
#include "engine/text_layouts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextLayouts, ATextIsLaidOutOnceForEachFontAndLineLength) {
  CTextLayouts layouts;
  layouts.Find(1, 1024.0f, L"Speed").placed = true;
  struct Case {
    int font_id;
    float line_length;
    const wchar_t* text;
    bool kept;
  };
  const Case cases[] = {{1, 1024.0f, L"Speed", true},  {2, 1024.0f, L"Speed", false},
                        {1, 714.0f, L"Speed", false},  {1, 1024.0f, L"Speed ", false},
                        {1, 1024.0f, L"speed", false}, {1, 1024.0f, L"Speed", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(layouts.Find(c.font_id, c.line_length, c.text).placed, c.kept)
        << c.font_id << " " << c.line_length << " " << std::wstring(c.text).size();
  }
}

TEST(TextLayouts, PastTheLimitEveryLayoutIsDropped) {
  CTextLayouts layouts;
  for (size_t i = 0; i < CTextLayouts::kLimit; ++i) layouts.Find(0, 1024.0f, std::to_wstring(i)).placed = true;
  EXPECT_TRUE(layouts.Find(0, 1024.0f, L"0").placed);
  EXPECT_EQ(layouts.Made(), CTextLayouts::kLimit);

  // This new text makes layout number kLimit + 1, past the limit, so "0" is made afresh on its
  // next Find and Made ends at kLimit + 2.
  layouts.Find(0, 1024.0f, L"one more");
  EXPECT_FALSE(layouts.Find(0, 1024.0f, L"0").placed);
  EXPECT_EQ(layouts.Made(), CTextLayouts::kLimit + 2);
}

}  // namespace
