/*
 * Checks how the strict validator (IsValidJsonText) and the tolerant parser (ParseJsonText) each
 * judge the same texts, and shows they often disagree. The parser can throw std::invalid_argument,
 * leave a root without children, or read a first child; unreadable scalars come out as JSON_NULL.
 * Further tests cover the validator's length cap (kJsonMaxValidatedLength), the end of text at the
 * first NUL, and two helpers: JsonUnescape, which decodes escapes without reading past its view,
 * and JsonFindOutside, which searches outside strings and bracket groups.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "webservice/json_parse.h"
#include "webservice/json_validate.h"
#include "webservice/json_value.h"

namespace {

// Builds an ASCII label for SCOPED_TRACE: each code unit of 0x80 or above becomes '?', and any
// label longer than 60 characters is cut to 60 plus "...". For example, Nested(129) has 258
// characters and shows as 60 '[' followed by "...".
std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out.size() > 60 ? out.substr(0, 60) + "..." : out;
}

// Builds depth opening brackets followed by depth closing ones, so Nested(2) is "[[]]". The cases
// below show the validator's nesting limit lies between 128 and 129, while the parser reads both.
std::u16string Nested(int depth) { return std::u16string(depth, u'[') + std::u16string(depth, u']'); }

// Selects which checks the loop runs: kThrows only expects the exception, kNoChildren checks an
// empty root, and kFirstChild compares the first child with the expected type, name and text.
enum ParseOutcome { kThrows, kNoChildren, kFirstChild };

// How the parser reads a document: it throws, its root shows no children, or the first child reads so.
struct ParserReading {
  ParseOutcome outcome;
  // first_type, first_name and first_text are compared only when outcome is kFirstChild.
  JsonType first_type;
  std::u16string first_name;
  std::u16string first_text;
};

struct RoadsCase {
  std::u16string text;
  bool valid;
  ParserReading parsed;
};

// The validator accepts texts the parser reads loosely, such as an empty slot ("[,]" gives
// JSON_NULL with empty text), a leading zero before 8, or capitalised literals, which all read as
// "null". It also accepts texts the parser throws on, such as a trailing // comment. In the other
// direction, the parser decodes escapes the validator refuses (\v, \q) and ignores a stray "]" the
// validator rejects.
TEST(JsonTextTest, ValidatorAndParserReadTheSameTextsTheirOwnWay) {
  const std::u16string kEmpty;
  const RoadsCase cases[] = {
      {u"[,]", true, {kFirstChild, JSON_NULL, kEmpty, u""}},
      {u"{\"a\":}", true, {kFirstChild, JSON_NULL, u"a", u""}},
      {u"[00]", true, {kFirstChild, JSON_NULL, kEmpty, u"null"}},
      {u"[0128]", true, {kFirstChild, JSON_NULL, kEmpty, u"null"}},
      {u"[0123]", true, {kFirstChild, JSON_NUMBER, kEmpty, u"0123"}},
      {u"[True, NULL]", true, {kFirstChild, JSON_NULL, kEmpty, u"null"}},
      // The name's closing quotation mark now opens a string that never closes.
      {u"{\"a\":1,xb\":2}", true, {kNoChildren, JSON_NULL, kEmpty, u""}},
      {u"[1,\"a\":2]", false, {kNoChildren, JSON_NULL, kEmpty, u""}},
      {u"[\"\\v\"]", false, {kFirstChild, JSON_STRING, kEmpty, u"\v"}},
      {u"[\"\\q\"]", false, {kFirstChild, JSON_STRING, kEmpty, u"q"}},
      {u"[\"\\101\\x41\\u0041\"]", true, {kFirstChild, JSON_STRING, kEmpty, u"AAA"}},
      {u"[1]]", false, {kFirstChild, JSON_NULL, kEmpty, u"null"}},
      {u"{a:1}", false, {kFirstChild, JSON_NUMBER, kEmpty, u"1"}},
      {u"[1] // trailing", true, {kThrows, JSON_NULL, kEmpty, u""}},
      {u"# leading\n[1]", true, {kFirstChild, JSON_NUMBER, kEmpty, u"1"}},
      {u"[\"a\", \u4E2D]", false, {kThrows, JSON_NULL, kEmpty, u""}},
      {u"[1,2] x", false, {kThrows, JSON_NULL, kEmpty, u""}},
      {u"[1,", false, {kThrows, JSON_NULL, kEmpty, u""}},
      {u"", false, {kThrows, JSON_NULL, kEmpty, u""}},
      {u"\"s\"", false, {kThrows, JSON_NULL, kEmpty, u""}},
      {u"[1 /x]", false, {kThrows, JSON_NULL, kEmpty, u""}},
      {Nested(128), true, {kFirstChild, JSON_ARRAY, kEmpty, u""}},
      {Nested(129), false, {kFirstChild, JSON_ARRAY, kEmpty, u""}},
  };
  // The validator's verdict is checked for every case, before and independently of what the parser
  // does.
  for (const RoadsCase& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    EXPECT_EQ(IsValidJsonText(c.text), c.valid);
    JsonValue root;
    if (c.parsed.outcome == kThrows) {
      EXPECT_THROW(ParseJsonText(c.text, root), std::invalid_argument);
      continue;
    }
    // ASSERT stops this case if the parser throws, so root is never read after a failed parse.
    ASSERT_NO_THROW(ParseJsonText(c.text, root));
    if (c.parsed.outcome == kNoChildren) {
      EXPECT_EQ(root.GetType(), JSON_NULL);
      EXPECT_EQ(root.Begin(), root.End());
      continue;
    }
    // Must hold before *root.Begin() is dereferenced; for an empty root, Begin equals End.
    ASSERT_NE(root.Begin(), root.End());
    const JsonValue first = *root.Begin();
    EXPECT_EQ(first.GetType(), c.parsed.first_type);
    EXPECT_EQ(first.GetName(), c.parsed.first_name);
    // For containers the expected text is empty, as the Nested cases show: JSON_ARRAY reads as "".
    EXPECT_EQ(first.AsString(), c.parsed.first_text);
  }
}

// Empty objects and arrays, with or without surrounding blanks, are valid and parse to a root
// whose Begin equals End.
TEST(JsonTextTest, EmptyDocumentsParseWithoutChildren) {
  for (const std::u16string text : {u"{}", u"[]", u" { } "}) {
    EXPECT_TRUE(IsValidJsonText(text));
    JsonValue root;
    ParseJsonText(text, root);
    EXPECT_EQ(root.Begin(), root.End());
  }
}

TEST(JsonTextTest, ValidatorScansUpToTwoToThe25thCharacters) {
  // Two brackets plus kJsonMaxValidatedLength - 2 spaces make a text exactly at the limit, and the
  // validator accepts it.
  std::u16string text = u"[" + std::u16string(kJsonMaxValidatedLength - 2, u' ') + u"]";
  EXPECT_TRUE(IsValidJsonText(text));
  // One more space puts the text one character over the limit, and the validator refuses it.
  text.insert(1, u" ");
  EXPECT_FALSE(IsValidJsonText(text));
  // What follows the first NUL (the zero fill of a data set) does not count.
  const std::u16string cut = u"[1]" + std::u16string(kJsonMaxValidatedLength, u'\0');
  // This string is kJsonMaxValidatedLength + 3 units long, yet it passes, because only the 3 units
  // before the first NUL are counted.
  EXPECT_TRUE(IsValidJsonText(cut));
}

TEST(JsonTextTest, TextEndsAtTheFirstNul) {
  // The explicit length 12 keeps the NUL and the text after it; the constructor that takes only a
  // pointer would stop at the NUL.
  const std::u16string text(u"[1]\0 garbage", 12);
  EXPECT_TRUE(IsValidJsonText(text));
  JsonValue root;
  ParseJsonText(text, root);
  // The parser also stops at the NUL and reads the single element 1.
  EXPECT_EQ(root.Begin()->AsInt(), 1);
}

struct UnescapeCase {
  std::u16string escaped;
  std::u16string expected;
};

TEST(JsonTextTest, UnescapeDecodesEveryEscapeAndNeverReadsPastTheEnd) {
  const UnescapeCase cases[] = {
      {u"\\uD83D\\uDE00", u"\xD83D\xDE00"},
      {u"a\\uD83Db", u"ab"},                // lone high surrogate gives nothing
      {u"\\uD83D\\u0041", u"A"},            // high surrogate followed by no low one
      {u"\\uDE00", u"\xDE00"},
      {u"\\101\\x41\\x6a\\u00e9", u"AAj\u00e9"},
      {u"\\b\\f\\n\\r\\t\\v\\/\\\\\\q", u"\b\f\n\r\t\v/\\q"},
      {u"\\\x0001", u"\""},                 // the parse buffer's escaped quotation mark
      {u"\\x4G", u"@"},                     // non-digits count as 0
      {u"x\\", u"x"},
      {u"x\\u12", u"x"},
      {u"x\\uD83D\\uDE", u"x"},
      {u"x\\x4", u"x"},
      {u"x\\10", u"x"},
  };
  for (const UnescapeCase& c : cases) {
    SCOPED_TRACE(Narrow(c.escaped));
    // A copy of exactly the escaped characters, so that reading past the end is an ASan error.
    const std::vector<char16_t> exact(c.escaped.begin(), c.escaped.end());
    // The vector holds no terminating NUL after the last unit, unlike std::u16string's storage, so
    // any read past size() touches memory outside the buffer.
    EXPECT_EQ(JsonUnescape(std::u16string_view(exact.data(), exact.size())), c.expected);
  }
}

TEST(JsonTextTest, FindOutsideSkipsStringsAndBracketGroups) {
  const std::u16string text = u"{\"a,\":[1,{\"b\":2}],\"c\":3}";
  // Starting at 1, the ',' at 3 lies inside the string "a," and the one at 8 lies inside the [ ]
  // group, so the first comma outside both is at 17.
  EXPECT_EQ(JsonFindOutside(text, u',', 1), 17u);
  // The ':' at 13 lies inside the group opened by the '[' at index 6, so the next one at the outer
  // level is at 21.
  EXPECT_EQ(JsonFindOutside(text, u':', 6), 21u);
  // From 22 the scan reaches the '}' at 23 before any comma; a closer with no opener in the
  // scanned range ends the search with npos.
  EXPECT_EQ(JsonFindOutside(text, u',', 22), std::u16string::npos);  // the closing brace closes nothing
  // A string that never closes hides the rest of the text, so nothing is found.
  EXPECT_EQ(JsonFindOutside(u"\"open", u',', 0), std::u16string::npos);
}

}  // namespace
