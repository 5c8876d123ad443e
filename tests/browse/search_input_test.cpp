// The search panel's key table and its query line, without a screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/window_message.h"
#include "screens/browse/search_keys.h"
#include "screens/browse/search_query.h"

namespace {

// Each case pairs a key code and Ctrl state with what ReadSearchKey should report. Keypad keys
// read as digits, so VK_NUMPAD0 + 7 types '7'. A hyphen and a code above the key range, such as
// 300, read as kNone.
TEST(SearchKeysTest, KeysReadAsTheirActions) {
  struct Case {
    int code;
    bool ctrl;
    SearchKeyAction action;
    char16_t character;
  };
  const Case cases[] = {
      {'z', false, SearchKeyAction::kType, u'z'},
      {'Q', false, SearchKeyAction::kType, u'Q'},
      {platform::VK_SPACE, false, SearchKeyAction::kType, u' '},
      {platform::VK_NUMPAD0 + 7, false, SearchKeyAction::kType, u'7'},
      {'Z', true, SearchKeyAction::kNone, 0},  // Ctrl held: nothing types
      {'V', true, SearchKeyAction::kPaste, 0},
      {'v', true, SearchKeyAction::kPaste, 0},
      {platform::VK_BACK, false, SearchKeyAction::kErase, 0},
      {platform::VK_BACK, true, SearchKeyAction::kErase, 0},
      {platform::VK_RETURN, false, SearchKeyAction::kChoose, 0},
      {'-', false, SearchKeyAction::kNone, 0},
      {300, false, SearchKeyAction::kNone, 0},
  };
  for (const Case& c : cases) {
    const SearchKey key = ReadSearchKey(c.code, c.ctrl);
    // The whole table runs in one test, so the streamed code and Ctrl state tell which case
    // failed.
    EXPECT_EQ(key.action, c.action) << "key " << c.code << " ctrl " << c.ctrl;
    EXPECT_EQ(key.character, c.character) << "key " << c.code;
  }
}

// The query keeps at most twenty characters. Of the 26 letters appended, the text stops at "t",
// the twentieth, and a further Append returns false.
TEST(SearchQueryTest, TypedAndPastedQueriesAreLowerCasedAndCut) {
  CSearchQuery query;
  query.Reset();
  for (char16_t c : std::u16string(u"ABCdefghijklmnopqrstuvwxyz")) query.Append(c);
  EXPECT_EQ(query.Text(), u"abcdefghijklmnopqrst");
  EXPECT_FALSE(query.Append(u'z'));

  // A paste replaces the query. Blanks, tabs and line breaks are trimmed from both ends and the
  // rest is lower-cased. The second paste keeps 22 characters after trimming and loses "kl" to the
  // cut at twenty.
  query.Paste(u" \t\nHSBC Holdings\r\n ");
  EXPECT_EQ(query.Text(), u"hsbc holdings");
  query.Paste(u"  0123456789ABCDEFGHIJKL  ");
  EXPECT_EQ(query.Text(), u"0123456789abcdefghij");
  // Blanks alone paste as an empty query, and erasing from an empty query leaves it empty.
  query.Paste(u" \t ");
  EXPECT_TRUE(query.Empty());
  query.EraseLast();
  EXPECT_TRUE(query.Empty());
}

}  // namespace
