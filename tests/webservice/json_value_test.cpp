/*
 * Checks the JsonValue trees built by ParseJsonText. Each scalar's raw text decides its type, and
 * AsString, AsInt and AsFloat read that text. Begin and End bound a node's children as a pointer
 * range. Copies share one node, as UseCount shows, until Begin on a shared handle clones it.
 * Further tests cover Duplicate and AsArray, and comments that attach to the value after them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "webservice/json_parse.h"
#include "webservice/json_value.h"

namespace {

// Does not catch; a parse exception fails the calling test.
JsonValue Parse(const std::u16string& text) {
  JsonValue root;
  ParseJsonText(text, root);
  return root;
}

// Takes a non-const value because Begin on a shared handle clones the node, and it copies each
// child in [Begin, End).
std::vector<JsonValue> Children(JsonValue& value) { return std::vector<JsonValue>(value.Begin(), value.End()); }

// On an empty root the EXPECT records a failure, and a default JsonValue is returned so the
// caller's checks still run without dereferencing End.
JsonValue FirstChild(const std::u16string& document) {
  JsonValue root = Parse(document);
  EXPECT_NE(root.Begin(), root.End()) << "no children";
  return root.Begin() == root.End() ? JsonValue() : *root.Begin();
}

struct ReadingCase {
  std::u16string document;
  JsonType type;
  std::u16string text;
  int as_int;
};

// Numbers read as decimal even with a leading zero (017 gives 17), hex text gives 0, and fractions
// truncate toward zero (-3.9 gives -3). Values beyond int saturate at INT_MAX or INT_MIN, while
// 1e400 overflows to infinity and AsInt gives 0. Malformed literals and wrong case ("True", "08",
// "1e") become JSON_NULL reading "null". String values are read numerically too, so "42" gives 42.
TEST(JsonValueTest, ClassifiesAndReadsRawValues) {
  const ReadingCase cases[] = {
      {u"[017]", JSON_NUMBER, u"017", 17},
      {u"[0x1F]", JSON_NUMBER, u"0x1F", 0},
      {u"[0x]", JSON_NUMBER, u"0x", 0},
      {u"[1e+]", JSON_NUMBER, u"1e+", 1},
      {u"[1.50]", JSON_NUMBER, u"1.50", 1},
      {u"[-3.9]", JSON_NUMBER, u"-3.9", -3},
      {u"[1e20]", JSON_NUMBER, u"1e20", INT_MAX},
      {u"[-1e20]", JSON_NUMBER, u"-1e20", INT_MIN},
      {u"[1e400]", JSON_NUMBER, u"1e400", 0},
      {u"[08]", JSON_NULL, u"null", 0},
      {u"[00]", JSON_NULL, u"null", 0},
      {u"[1e]", JSON_NULL, u"null", 0},
      {u"[True]", JSON_NULL, u"null", 0},
      {u"[FALSE]", JSON_NULL, u"null", 0},
      {u"[nul]", JSON_NULL, u"null", 0},
      {u"[\"]", JSON_NULL, u"null", 0},
      {u"[,]", JSON_NULL, u"", 0},
      {u"[\"42\"]", JSON_STRING, u"42", 42},
      {u"[\"0x1F\"]", JSON_STRING, u"0x1F", 0},
      {u"[\"a\\\"b\"]", JSON_STRING, u"a\"b", 0},
      {u"[true]", JSON_BOOL, u"true", 1},
      {u"[false]", JSON_BOOL, u"false", 0},
      {u"[null]", JSON_NULL, u"null", 0},
      {u"[[1,2]]", JSON_ARRAY, u"", 0},
      {u"[{\"a\":1}]", JSON_OBJECT, u"", 0},
  };
  for (const ReadingCase& c : cases) {
    // All documents here are ASCII, so narrowing each unit to char keeps the label exact.
    SCOPED_TRACE(std::string(c.document.begin(), c.document.end()));
    const JsonValue value = FirstChild(c.document);
    EXPECT_EQ(value.GetType(), c.type);
    EXPECT_EQ(value.AsString(), c.text);
    EXPECT_EQ(value.AsInt(), c.as_int);
  }
  // 1e400 overflows a double to infinity, which is why its AsInt above is 0.
  EXPECT_TRUE(std::isinf(FirstChild(u"[1e400]").AsFloat()));
  EXPECT_DOUBLE_EQ(FirstChild(u"[\"2.5\"]").AsFloat(), 2.5);
}

// Scalars and empty containers alike give Begin equal to End.
TEST(JsonValueTest, ScalarsAndEmptyContainersHaveNoChildren) {
  for (const std::u16string document : {u"[\"s\"]", u"[1]", u"[true]", u"[null]", u"[[]]", u"[{}]"}) {
    JsonValue value = FirstChild(document);
    EXPECT_EQ(value.Begin(), value.End());
  }
}

// Members keep their document order: "b" stays before "a", with no sorting by name.
TEST(JsonValueTest, MembersKeepDocumentOrderAndNames) {
  JsonValue root = Parse(u"{ \"b\" : [1, \"x\"], \"a\" : {\"k\":\"v\"} }");
  std::vector<JsonValue> members = Children(root);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].GetName(), u"b");
  EXPECT_EQ(members[1].GetName(), u"a");
  std::vector<JsonValue> elements = Children(members[0]);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[1].AsString(), u"x");
  EXPECT_EQ(Children(members[1]).at(0).AsString(), u"v");
}

// Copying a handle shares one node, so UseCount is 2. Begin on a shared handle first clones the
// node, which leaves both counts at 1. A handle whose count is already 1 returns the same children
// pointer again.
TEST(JsonValueTest, IteratingThroughASecondHandleClonesOnceAndLeavesTheFirstUntouched) {
  JsonValue first = Parse(u"{\"a\":[1,2],\"b\":\"x\"}");
  JsonValue second = first;
  EXPECT_EQ(first.UseCount(), 2u);

  JsonValue* children = second.Begin();
  EXPECT_EQ(first.UseCount(), 1u);
  EXPECT_EQ(second.UseCount(), 1u);
  EXPECT_EQ(second.Begin(), children) << "a unique handle must not clone again";
  EXPECT_EQ(second.End() - children, 2);

  // The first handle still reads its own, complete node.
  std::vector<JsonValue> original = Children(first);
  ASSERT_EQ(original.size(), 2u);
  EXPECT_EQ(original[0].GetName(), u"a");
  // The clone gave second its own children, so first's children sit at another address.
  EXPECT_NE(first.Begin(), children);
}

// AsArray on an array shares the node (count 2), while Duplicate always yields an unshared copy.
// AsArray on a scalar gives an empty array. On an object it gives an array of the member values
// with their names cleared, and the object keeps its type and names.
TEST(JsonValueTest, DuplicateAndAsArrayCopyOnlyWhenTheyMust) {
  JsonValue array = FirstChild(u"[[1,2]]");
  const JsonValue shared = array.AsArray();
  EXPECT_EQ(array.UseCount(), 2u);
  EXPECT_EQ(array.Duplicate().UseCount(), 1u);

  JsonValue number = FirstChild(u"[5]");
  JsonValue empty = number.AsArray();
  EXPECT_EQ(empty.GetType(), JSON_ARRAY);
  EXPECT_EQ(empty.Begin(), empty.End());

  JsonValue object = Parse(u"{\"a\":1,\"b\":2}");
  JsonValue values = object.AsArray();
  std::vector<JsonValue> elements = Children(values);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[1].GetName(), u"");
  EXPECT_EQ(elements[1].AsInt(), 2);
  EXPECT_EQ(object.GetType(), JSON_OBJECT);
  EXPECT_EQ(Children(object).at(1).GetName(), u"b");
}

TEST(JsonValueTest, CommentsAttachToTheValueThatFollows) {
  JsonValue root = Parse(u"// top\n/* more */{ # on a\n\"a\":1, \"b\":2 // after b\n, \"c\":3}");
  EXPECT_EQ(root.GetComment(), u" top\n more ");
  std::vector<JsonValue> members = Children(root);
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0].GetComment(), u" on a");
  EXPECT_EQ(members[0].AsInt(), 1);
  // The "// after b" sits between b's value and its comma, which makes b unreadable, while c after
  // it still reads 3.
  EXPECT_EQ(members[1].GetType(), JSON_NULL);  // a comment after a value makes it unreadable
  EXPECT_EQ(members[2].AsInt(), 3);
}

}  // namespace
