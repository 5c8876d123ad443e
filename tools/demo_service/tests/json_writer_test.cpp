/*
 * Checks the exact output text of QuoteJsonString and JsonWriter: escaping in both charsets, comma
 * placement, repeated keys, localized triples, two-blank indenting, fixed-point numbers and
 * refusal of non-finite ones. JsonWriter calls chain, and Take returns the text written so far.
 */
#include "tools/demo_service/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace demo_service {
namespace {

TEST(QuoteJsonString, EscapesWhatJsonRequiresAndBeyondAsciiOnDemand) {
  struct Case {
    std::string utf8;
    JsonCharset charset;
    std::string quoted;
  };
  const Case cases[] = {
      {"plain", JsonCharset::AsciiEscaped, "\"plain\""},
      {"a\"b\\c/d", JsonCharset::AsciiEscaped, "\"a\\\"b\\\\c/d\""},
      {"\n\r\t\b\f", JsonCharset::AsciiEscaped, "\"\\n\\r\\t\\b\\f\""},
      {std::string("\x01\x1F\x7F", 3), JsonCharset::AsciiEscaped, "\"\\u0001\\u001f\\u007f\""},
      {"\xC3\xA9", JsonCharset::AsciiEscaped, "\"\\u00e9\""},                        // U+00E9
      {"\xE4\xB8\xAD", JsonCharset::AsciiEscaped, "\"\\u4e2d\""},                    // U+4E2D
      {"\xF0\x9F\x98\x80", JsonCharset::AsciiEscaped, "\"\\ud83d\\ude00\""},        // U+1F600
      {"\xFF", JsonCharset::AsciiEscaped, "\"\\ufffd\""},                            // ill-formed byte
      {"\xE4\xB8\xAD\n", JsonCharset::Utf8, "\"\xE4\xB8\xAD\\n\""},
  };
  for (const Case& c : cases) EXPECT_EQ(QuoteJsonString(c.utf8, c.charset), c.quoted) << c.utf8;
}

TEST(JsonWriter, SeparatesMembersAndKeepsRepeatedNames) {
  JsonWriter writer(JsonCharset::AsciiEscaped);
  // Member writes a key and its value together, and repeating a name writes it twice instead of
  // replacing it. Number takes the count of digits after the point, so -2.5 with 2 gives -2.50.
  writer.BeginObject()
      .Member("symbol", "00005")
      .Member("category", "finance")
      .Member("category", "bluechip")
      .Key("list")
      .BeginArray()
      .Integer(1)
      .Number(-2.5, 2)
      .Bool(false)
      .BeginObject()
      .EndObject()
      .BeginArray()
      .EndArray()
      .EndArray()
      .Localized("name", {"Gold", "\xE9\x87\x91", "\xE9\x87\x91"})
      .EndObject();
  EXPECT_EQ(writer.Take(),
            "{\"symbol\":\"00005\",\"category\":\"finance\",\"category\":\"bluechip\",\"list\":[1,-2.50,false,{},[]],"
            "\"name\":{\"english\":\"Gold\",\"tchinese\":\"\\u91d1\",\"schinese\":\"\\u91d1\"}}");
}

TEST(JsonWriter, IndentsNestedLevelsByTwoBlanks) {
  // The second argument turns on indenting: each level adds two blanks, and a space follows each
  // colon.
  JsonWriter writer(JsonCharset::Utf8, true);
  writer.BeginObject().Key("a").BeginArray().Integer(1).Integer(2).EndArray().Member("b", "x").EndObject();
  EXPECT_EQ(writer.Take(), "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": \"x\"\n}");
}

TEST(JsonWriter, WritesARoundedNegativeZeroAsZeroAndRefusesNonFiniteNumbers) {
  JsonWriter writer(JsonCharset::AsciiEscaped);
  // -0.001 rounded to two places and -0.0 both come out without a minus sign.
  writer.BeginArray().Number(-0.001, 2).Number(-0.0, 1).EndArray();
  EXPECT_EQ(writer.Take(), "[0.00,0.0]");
  JsonWriter failing(JsonCharset::AsciiEscaped);
  // A writer that has written nothing still throws on NaN and on infinity.
  EXPECT_THROW(failing.Number(std::nan(""), 2), std::invalid_argument);
  EXPECT_THROW(failing.Number(INFINITY, 2), std::invalid_argument);
}

}  // namespace
}  // namespace demo_service
