// The one-walk data-set reader against the two-tree reading it replaces: the
// same values, the same rejections, the same lines, on the demo service's data
// sets and on documents with white space and escapes inside strings.
#include <gtest/gtest.h>

#include <string>

#include "platform/unicode.h"
#include "tests/readers/two_tree_reader.h"
#include "tools/demo_service/dataset_document.h"
#include "tools/demo_service/sample_market.h"
#include "webservice/dataset_reader.h"
#include "webservice/json_parse.h"
#include "webservice/json_validate.h"

namespace {

JsonValue Parse(const std::u16string& text) {
  JsonValue root;
  ParseJsonText(text, root);
  return root;
}

// Reads the text both ways and expects the same outcome. The stripped tree is
// parsed from the same text (as the download gives it twice) and from the
// validator's copy without white space outside strings.
void ExpectSameReading(const std::u16string& text, const std::u16string& name = u"set") {
  ASSERT_TRUE(IsValidJsonText(text));
  testing::internal::CaptureStdout();
  const std::optional<DataSetContent> single = ReadDataSetText(text, name);
  const std::string single_line = testing::internal::GetCapturedStdout();
  const std::string described = Describe(single);
  for (const std::u16string& stripped : {text, JsonStripWhiteSpace(text)}) {
    const TwoTreeReading reference = ReadTwoTrees(Parse(text), Parse(stripped), name);
    EXPECT_EQ(described, Describe(reference.content));
    EXPECT_EQ(single_line, reference.line.empty() ? "" : reference.line + "\n");
  }
}

TEST(DataSetSingleWalk, SameValuesAsTheTwoTreesOnEveryDemoDataSet) {
  const demo_service::SampleMarket market(1, 0);
  int data_sets = 0;
  for (const demo_service::GroupRecord& group : market.Groups()) {
    for (const demo_service::DataSetRecord& data_set : group.dataSets) {
      SCOPED_TRACE(data_set.name);
      const std::u16string text = platform::Utf8ToUtf16(demo_service::DataSetDocument(data_set));
      ExpectSameReading(text, platform::Utf8ToUtf16(data_set.name));
      const std::optional<DataSetContent> content = ReadDataSetText(text, u"x");
      ASSERT_TRUE(content.has_value());
      EXPECT_EQ(content->m_Planets.size(), data_set.stocks.size() + 1);
      EXPECT_FALSE(content->m_Planets[1].m_Names.m_TChinese.empty());
      ++data_sets;
    }
  }
  EXPECT_GE(data_sets, 7);
}

TEST(DataSetSingleWalk, SameValuesWithWhiteSpaceAndEscapesInsideStrings) {
  const char16_t* documents[] = {
      // Blanks, tabs and line feeds inside names and texts, in member names, around every token.
      u"{ \"properties\" : { \"id\" : \" hk \" ,\n\t\"title\" : { \"english\" : \"Hong  Kong\" , "
      u"\"tchinese\" : \"香 港\\t\" , \"schinese\" : \"\\u9999 \\u6e2f\" } } ,\r\n"
      u"  \"center\" : { \"size\" : \" 12.7\" , \"color\" : \"#FF D24A\" } ,\n"
      u"  \"Large Caps\" : [ { \"symbol\" : \" 0 1\" , \"category\" : \"big bank\" ,\n"
      u"     \"name\" : { \"english\" : \"A \\\"quoted\\\" name\" , \"tchinese\" : \"甲\\\\ 乙\" , "
      u"\"schinese\" : \"\\ud83d\\ude00 \\/ \\n\" } ,\n"
      u"     \"attributes\" : { \"Market Cap\" : \"1 B\" , \"a\\\"b\" : \"\\u0041\" } ,\n"
      u"     \"stocparams\" : { \"size\" : \" 3\" , \"distance\" : \"1e1\" , \"velocity\" : \"-2.5\" } } ] }\n",
      // Escaped quotation marks and backslashes next to the closing mark, and comments between tokens.
      u"// a data set\n{\"center\": {\"size\": 40, \"name\": {\"tchinese\": \"\\\\\", \"schinese\": \"\\\"\"}},"
      u" /* stocks */ \"s\": [{\"symbol\": \"\\\\\\\"\", \"stocparams\": {\"size\": 2}}]}",
      // Rejections: the same line both ways.
      u"{ \"center\" : { \"size\" : 40 } , \"s\" : [ { \"symbol\" : \"1\" , \"category\" : \"\" } ] }",
      u"[ { \"symbol\" : \"1\" , \"stocparams\" : { \"size\" : 0 } } ]",
      u"{ \"center\" : { \"size\" : 0 } }",
      u"{ \"center\" : { \"color\" : \"#12\" , \"size\" : 50 } }",
      // Quirks of the lenient parse: empty values, literals in other cases, leading zeros.
      u"[ { \"symbol\" : \"1\" , \"stocparams\" : { \"size\" : 012 , \"distance\" : , \"velocity\" : True } } ]",
      // Plain JSON read as the library reads it: octal, hexadecimal and lone-surrogate escapes, odd numbers.
      u"[{\"symbol\": \"\\x41\\101\\ud800x\\udc00\", \"category\": \"\\u00e9\", \"name\": {\"english\": 017},"
      u" \"stocparams\": {\"size\": \"0x1F\", \"distance\": 1e+, \"velocity\": \"-\"}},"
      u" {\"symbol\": \"2\", \"stocparams\": {\"size\": 017, \"distance\": .5, \"velocity\": -3e-1}}]",
      // A rejection early on, and later a value that only the tree reads.
      u"{\"center\": {\"size\": 50}, \"s\": [{\"symbol\": \"\"}], \"t\": [True]}",
  };
  for (const char16_t* document : documents) {
    SCOPED_TRACE(platform::Utf16ToUtf8(document));
    ExpectSameReading(document);
  }
}

}  // namespace
