/*
 * Checks ReadDataSetText, which turns the UTF-16 text of a JSON data set and its name into planets
 * and an optional header, or into nothing when the document is rejected. A centre object gives a
 * centre planet and each element of an array below the root is read as a stock, whatever its key,
 * in document order. A rejection gives no content and prints its line, if any, on stdout. The Read
 * helper captures that output around each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/unicode.h"
#include "webservice/dataset_reader.h"

namespace {

// The data-set name passed with each document; an empty name is rejected once the document has a
// header.
const std::u16string kName = u"hkmainboard";

// A small valid data set; each rejection case below breaks one thing of it.
const char kGoodDocument[] = R"({
  "properties": {"id": "hk", "title": {"english": "Hong Kong", "tchinese": "香港", "schinese": "香港"}},
  "center": {"size": 60, "color": "#FFD24A", "name": {"english": "Market"}},
  "stocks": [
    {"symbol": "00001", "category": "bank", "stocparams": {"size": 5, "innercolor": "#F01E1E", "outercolor": "#3CE650"}},
    {"symbol": "00002", "category": "tech", "stocparams": {"size": 7}}
  ]})";

// The reader takes UTF-16, while the documents here are written as UTF-8 literals.
std::u16string Wide(const std::string& utf8) { return platform::Utf8ToUtf16(utf8); }

struct Reading {
  std::optional<DataSetContent> content;
  std::string stdout_text;
};

// Capturing wraps only the read, so the captured text is exactly what the reader printed.
Reading Read(const std::string& document, const std::u16string& name = kName) {
  testing::internal::CaptureStdout();
  Reading reading;
  reading.content = ReadDataSetText(Wide(document), name);
  reading.stdout_text = testing::internal::GetCapturedStdout();
  return reading;
}

// Each case differs from a valid document in one thing, and its expected line is the whole output.
// Some rejections, such as a short colour or text that is not JSON, print nothing. A size is
// truncated to an integer before it is checked, so 0.9 fails like 0. One bad stock after three
// good ones rejects the whole data set.
TEST(DataSetReader, RejectedDocumentsWriteTheirLineAndGiveNothing) {
  const struct {
    const char* what;
    std::string document;
    std::u16string name;
    const char* line;  // the whole of stdout
  } cases[] = {
      {"empty symbol", R"([{"symbol": "", "stocparams": {"size": 5}}])", kName, "Invalid Category\n"},
      {"no symbol", R"({"center": {"size": 9}, "s": [{"category": "bank", "stocparams": {"size": 5}}]})", kName,
       "Invalid Category\n"},
      {"empty category", R"([{"symbol": "1", "category": "bank", "category": ""}])", kName, "Invalid Category\n"},
      {"element not an object", R"({"center": {"size": 9}, "s": [3]})", kName, "Invalid Category\n"},
      {"stock size 0", R"([{"symbol": "1", "stocparams": {"size": 0}}])", kName, "INVALID size\n"},
      {"stock size -4", R"([{"symbol": "1", "stocparams": {"size": -4}}])", kName, "INVALID size\n"},
      {"stock size 0.9 (truncated to 0)", R"([{"symbol": "1", "stocparams": {"size": 0.9}}])", kName,
       "INVALID size\n"},
      {"short inner colour", R"([{"symbol": "1", "stocparams": {"size": 5, "innercolor": "#F01"}}])", kName, ""},
      {"short outer colour", R"([{"symbol": "1", "stocparams": {"outercolor": "#F0", "size": 5}}])", kName, ""},
      {"short centre colour", R"({"center": {"size": 50, "color": "red"}})", kName, ""},
      {"header without a data-set name", R"({"properties": {"id": "x"}, "center": {"size": 50}})", u"",
       "m_CurrentTradingView.empty()\n"},
      {"no planet", R"({"properties": {"id": "x"}, "stocks": []})", kName, "Planets not populated\n"},
      {"centre of size 0 only", R"({"center": {"size": "0"}})", kName, "Invalid MaxSize\n"},
      {"centre without size only", R"({"center": {"color": "#FFFFFF"}})", kName, "Invalid MaxSize\n"},
      {"fourth stock bad after three good",
       R"({"center": {"size": 50}, "s": [{"symbol": "1"}, {"symbol": "2"}, {"symbol": "3"}, {"symbol": ""}]})", kName,
       "Invalid Category\n"},
      {"not JSON at all", "<html>Not Found</html>", kName, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Reading reading = Read(c.document, c.name);
    EXPECT_FALSE(reading.content.has_value());
    EXPECT_EQ(reading.stdout_text, c.line);
  }
  // The corrected document reads whole and silently.
  const Reading good = Read(kGoodDocument);
  ASSERT_TRUE(good.content.has_value());
  EXPECT_EQ(good.stdout_text, "");
  // The centre and the two stocks.
  EXPECT_EQ(good.content->m_Planets.size(), 3u);
}

TEST(DataSetReader, GivesEveryValueTheApplicationNeedsForThePlanets) {
  // The centre's size "12.7" reads as 12 and is scaled by 0.02, giving 0.24. A stock's size 3
  // likewise gives 0.06, and its velocity -2 is scaled by 0.01 to give -0.02.
  const Reading reading = Read(R"({
    "properties": {"id": "hk"},
    "center": {"size": "12.7", "color": "#FFD24A", "symbol": "ignored",
               "name": {"english": "Hang Seng", "tchinese": "恒生", "schinese": "恒生"},
               "attributes": {"count": "2"}},
    "group": {"stocks": [
      {"symbol": "00700", "category": "tech", "category": "hk", "other": 1,
       "name": {"english": "Tencent", "tchinese": "騰訊", "schinese": "腾讯"},
       "attributes": {"code": "00700", "pe": "20.1", "code": "0700"},
       "stocparams": {"outercolor": "#DC2828", "innercolor": "#28D23C", "size": "3", "distance": "12.5",
                      "velocity": -2, "other": 5}}]},
    "more": [{"symbol": 5}]})");
  ASSERT_TRUE(reading.content.has_value());
  const std::vector<StockValues>& planets = reading.content->m_Planets;
  ASSERT_EQ(planets.size(), 3u);

  // The centre's one colour fills both its core and its crust, and its symbol is not read.
  const StockValues& centre = planets[0];
  EXPECT_TRUE(centre.m_IsCentre);
  EXPECT_EQ(centre.m_StockCode, "");
  EXPECT_FLOAT_EQ(*centre.m_Size, 0.24f);  // the text's leading integer, 12
  EXPECT_EQ(centre.m_CoreColour, "#FFD24A");
  EXPECT_EQ(centre.m_CrustColour, "#FFD24A");
  EXPECT_EQ(centre.m_Names.m_TChinese, u"恒生");
  EXPECT_EQ(centre.m_Attributes.at(u"count"), u"2");

  // Repeated category members all count, in order. The inner colour goes to the core and the outer
  // colour to the crust.
  const StockValues& stock = planets[1];
  EXPECT_FALSE(stock.m_IsCentre);
  EXPECT_EQ(stock.m_StockCode, "00700");
  EXPECT_EQ(stock.m_Categories, (std::vector<std::string>{"tech", "hk"}));
  EXPECT_EQ(stock.m_Names.m_English, u"Tencent");
  EXPECT_EQ(stock.m_Names.m_SChinese, u"腾讯");
  EXPECT_EQ(stock.m_Attributes.at(u"code"), u"0700");  // a later member wins
  EXPECT_EQ(stock.m_CrustColour, "#DC2828");
  EXPECT_EQ(stock.m_CoreColour, "#28D23C");
  EXPECT_FLOAT_EQ(*stock.m_Size, 0.06f);
  EXPECT_FLOAT_EQ(stock.m_Distance, 12.5f);
  EXPECT_FLOAT_EQ(stock.m_AngularSpeed, -0.02f);

  // A number where a text is read gives its text; nothing else set keeps the defaults.
  const StockValues& bare = planets[2];
  EXPECT_EQ(bare.m_StockCode, "5");
  // Without a size, the size stays unset rather than 0, unlike the distance and the speed.
  EXPECT_FALSE(bare.m_Size.has_value());
  EXPECT_EQ(bare.m_CoreColour, "");
  EXPECT_EQ(bare.m_Distance, 0.0f);
  EXPECT_EQ(bare.m_AngularSpeed, 0.0f);
}

// A distance or velocity beyond the float range would put its planet at an
// infinite radius or angle for good: it reads as 0, and the stock and the rest
// of the data set stay.
TEST(DataSetReader, DistancesAndVelocitiesBeyondTheFloatRangeReadAsZero) {
  // The expected speed is multiplied in double and rounded to float once, so it can be compared
  // exactly. 3e38 stays within the float range and keeps its values.
  const struct {
    const char* text;
    float distance;
    float speed;  // velocity x 0.01
  } cases[] = {
      {"1e39", 0.0f, 0.0f},
      {"-1e39", 0.0f, 0.0f},
      {"1e400", 0.0f, 0.0f},
      {"3e38", 3e38f, static_cast<float>(3e38f * 0.01)},
      {"-3e38", -3e38f, static_cast<float>(-3e38f * 0.01)},
  };
  // The second stock's 7 and 2 check that the first stock's bad values stay within its own planet.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string value = c.text;
    const Reading reading = Read(R"({"center": {"size": 50}, "s": [{"symbol": "1", "stocparams": {"size": 5, "distance": )" +
                                 value + R"(, "velocity": )" + value +
                                 R"(}}, {"symbol": "2", "stocparams": {"size": 3, "distance": 7, "velocity": 2}}]})");
    ASSERT_TRUE(reading.content.has_value());
    EXPECT_EQ(reading.stdout_text, "");
    const std::vector<StockValues>& planets = reading.content->m_Planets;
    ASSERT_EQ(planets.size(), 3u);
    EXPECT_EQ(planets[1].m_Distance, c.distance);
    EXPECT_EQ(planets[1].m_AngularSpeed, c.speed);
    EXPECT_EQ(planets[2].m_Distance, 7.0f);
    EXPECT_FLOAT_EQ(planets[2].m_AngularSpeed, 0.02f);
  }
}

// With an array at the root there is no header and no centre; a stock with no stocparams is still
// accepted.
TEST(DataSetReader, RootArrayHasNoCentreAndEveryElementIsAStock) {
  const Reading reading = Read(R"([{"symbol": "A", "stocparams": {"size": 2}}, {"symbol": "B"}])");
  ASSERT_TRUE(reading.content.has_value());
  EXPECT_FALSE(reading.content->m_Header.has_value());
  ASSERT_EQ(reading.content->m_Planets.size(), 2u);
  EXPECT_FALSE(reading.content->m_Planets[0].m_IsCentre);
  EXPECT_EQ(reading.content->m_Planets[0].m_StockCode, "A");
}

// A centre and a properties object nested inside another object are read as they would be at the
// top level.
TEST(DataSetReader, NestedCentreAndTheLastPropertiesWin) {
  const Reading reading = Read(R"({
    "properties": {"id": "first", "last_updated": "then"},
    "center": 7,
    "g": {"center": {"size": 3}, "properties": {"id": "second"}, "s": [{"symbol": "1", "stocparams": {"size": 1}}]}})");
  ASSERT_TRUE(reading.content.has_value());
  ASSERT_EQ(reading.content->m_Planets.size(), 3u);
  EXPECT_TRUE(reading.content->m_Planets[0].m_IsCentre);  // a centre that is no object still makes a planet
  EXPECT_FALSE(reading.content->m_Planets[0].m_Size.has_value());
  EXPECT_TRUE(reading.content->m_Planets[1].m_IsCentre);
  ASSERT_TRUE(reading.content->m_Header.has_value());
  EXPECT_EQ(reading.content->m_Header->m_Id, u"second");
  EXPECT_EQ(reading.content->m_Header->m_LastUpdated, u"");  // a fresh record each time
}

// Each legend is indexed by number: entry 0 holds the title, and each range key gives the entry of
// that number, so range "3" of the inner colour is entry 3.
TEST(DataSetHeader, LegendsCategoriesAndStringTable) {
  const Reading reading = Read(R"({
    "properties": {
      "id": "other-id", "title": "plain text", "last_updated": "2024-05-21 16:08",
      "legends": {
        "innercolor": {"title": {"english": "Price"}, "range": {"1": {"english": "Up"}, "3": {"schinese": "下跌"}}},
        "size": {"range": {"2": {"english": "Large"}, "3": {"english": "ignored"}}},
        "velocity": {"title": {"tchinese": "動力"}},
        "unknown": {"title": {"english": "x"}}},
      "categories": {"bank": {"english": "Banks", "tchinese": "銀行"}, "bank": {"schinese": "银行"}},
      "stringtable": {"code": {"english": "Code", "tchinese": "代號"}, "code": {"schinese": "代号"}}},
    "center": {"size": 50}})");
  ASSERT_TRUE(reading.content && reading.content->m_Header);
  const TradingViewRecord& header = *reading.content->m_Header;
  EXPECT_EQ(header.m_Id, u"other-id");
  EXPECT_EQ(header.m_Title.m_English, u"");  // a title given as a text fills nothing
  EXPECT_EQ(header.m_LastUpdated, u"2024-05-21 16:08");
  EXPECT_EQ(header.m_Legends.m_InnerColourLegend[0].m_English, u"Price");
  EXPECT_EQ(header.m_Legends.m_InnerColourLegend[1].m_English, u"Up");
  EXPECT_EQ(header.m_Legends.m_InnerColourLegend[3].m_SChinese, u"下跌");
  EXPECT_EQ(header.m_Legends.m_SizeLegend[2].m_English, u"Large");
  EXPECT_EQ(header.m_Legends.m_VelocityLegend[0].m_TChinese, u"動力");
  // A repeated category starts again from three empty texts; a repeated string-table key keeps the rest.
  const LocalizedText& bank = header.m_CategoryTitles.at(u"bank");
  EXPECT_EQ(bank.m_English, u"");
  EXPECT_EQ(bank.m_SChinese, u"银行");
  const LocalizedText& code = header.m_StringTable.at(u"code");
  EXPECT_EQ(code.m_English, u"Code");
  EXPECT_EQ(code.m_TChinese, u"代號");
  EXPECT_EQ(code.m_SChinese, u"代号");
}

}  // namespace
