/*
 * Checks that each data set of SampleMarket becomes a JSON document the client can read: ASCII
 * only, three top-level members in a fixed order, names in three languages, valid colours,
 * declared categories and unique stock codes. ExpectReadableDataSet parses one document and checks
 * it member by member. The market tests call it for every data set. They also check stock counts,
 * that the seed alone fixes the data, lookups by name and by code, and that the largest extra data
 * set fits the client's size limits.
 */
#include "tools/demo_service/dataset_document.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tools/demo_service/tests/test_support.h"
#include "tools/demo_service/text_encoding.h"

namespace demo_service {
namespace {

using test_support::StringMember;

// The colour classes of the client's filter buttons (bytes compared without sign).
struct ColourClasses {
  // Each flag records that at least one colour fell into that class.
  bool red = false, yellow = false, green = false, other = false;
};

// Reads the two-digit hex pairs after the leading '#' as red, green and blue. For example, #FF1010
// has r=255, g=16 and b=16, so it counts as red. The first class that matches wins, and a colour
// that matches none counts as other.
void Classify(const std::string& hex, ColourClasses& classes) {
  const int r = std::stoi(hex.substr(1, 2), nullptr, 16);
  const int g = std::stoi(hex.substr(3, 2), nullptr, 16);
  const int b = std::stoi(hex.substr(5, 2), nullptr, 16);
  if (r > 200 && g < 50 && b < 50) {
    classes.red = true;
  } else if (r > 200 && g > 200 && b < 50) {
    classes.yellow = true;
  } else if (r < 100 && g > 200 && b < 100) {
    classes.green = true;
  } else {
    classes.other = true;
  }
}

// Chinese names must start with a character the client's search counts as Chinese.
bool StartsWithSearchableHanCharacter(const std::string& utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  // Only the first UTF-16 unit is checked, against the range the client's search accepts; an empty
  // name fails.
  return !units.empty() && units[0] >= 0x4E01 && units[0] <= 0x9FC7;
}

// A localized value needs a non-empty string in each of its three language members.
bool HasThreeLanguages(const rapidjson::Value& value) {
  return !StringMember(value, "english").empty() && !StringMember(value, "tchinese").empty() &&
         !StringMember(value, "schinese").empty();
}

// Everything the client's data-set readers check, and what the scene needs to look alive.
void ExpectReadableDataSet(const DataSetRecord& dataSet, std::set<std::string>& codesSeen) {
  SCOPED_TRACE(dataSet.name);
  const std::string text = DataSetDocument(dataSet);
  // The document must be pure ASCII, so any non-ASCII text has to arrive escaped.
  ASSERT_TRUE(test_support::IsAscii(text));
  const rapidjson::Document document = test_support::ParseJson(text);
  ASSERT_FALSE(document.HasParseError());
  ASSERT_TRUE(document.IsObject());
  // Member order matters: the iterator is stepped from the first member, so properties, center and
  // stocks must come in exactly that order.
  ASSERT_EQ(document.MemberCount(), 3u);
  auto member = document.MemberBegin();
  ASSERT_STREQ(member->name.GetString(), "properties");
  const rapidjson::Value& properties = member->value;
  ASSERT_STREQ((++member)->name.GetString(), "center");
  const rapidjson::Value& centre = member->value;
  ASSERT_STREQ((++member)->name.GetString(), "stocks");
  const rapidjson::Value& stocks = member->value;

  EXPECT_EQ(StringMember(properties, "id"), dataSet.name);
  EXPECT_TRUE(HasThreeLanguages(properties["title"]));
  const rapidjson::Value& legends = properties["legends"];
  // Each legend group must have a title and exactly this many range entries, keyed "1" up to the
  // count.
  for (const auto& [group, ranges] : {std::pair<const char*, int>{"innercolor", 3}, {"outercolor", 2}, {"size", 2},
                                      {"distance", 2}, {"velocity", 2}}) {
    ASSERT_TRUE(legends.HasMember(group)) << group;
    EXPECT_TRUE(HasThreeLanguages(legends[group]["title"])) << group;
    EXPECT_EQ(legends[group]["range"].MemberCount(), static_cast<unsigned>(ranges)) << group;
    for (int i = 1; i <= ranges; ++i) EXPECT_TRUE(HasThreeLanguages(legends[group]["range"][std::to_string(i).c_str()]));
  }
  std::string codeKey;
  // The string table entry whose English text is Code gives the attribute key under which each
  // stock repeats its own code.
  for (const auto& entry : properties["stringtable"].GetObject()) {
    EXPECT_TRUE(HasThreeLanguages(entry.value));
    if (StringMember(entry.value, "english") == "Code") codeKey = entry.name.GetString();
  }
  ASSERT_FALSE(codeKey.empty());
  const rapidjson::Value& categoryTitles = properties["categories"];
  // A data set may declare at most 32 categories.
  EXPECT_LE(categoryTitles.MemberCount(), 32u);

  EXPECT_GE(centre["size"].GetInt(), 1);
  EXPECT_TRUE(std::regex_match(StringMember(centre, "color"), std::regex("#[0-9A-F]{6}")));
  EXPECT_TRUE(HasThreeLanguages(centre["name"]));

  ASSERT_TRUE(stocks.IsArray());
  ASSERT_EQ(stocks.Size(), dataSet.stocks.size());
  const std::regex colour("#[0-9A-F]{6}");
  std::set<std::string> cores, crusts, categoriesUsed;
  ColourClasses coreClasses, crustClasses;
  bool clockwise = false, anticlockwise = false;
  for (const rapidjson::Value& stock : stocks.GetArray()) {
    const std::string code = StringMember(stock, "symbol");
    ASSERT_FALSE(code.empty());
    // codesSeen is shared across all data sets of a market, so a code may appear in only one data
    // set.
    EXPECT_TRUE(codesSeen.insert(code).second) << "code used twice: " << code;
    EXPECT_EQ(StringMember(stock["attributes"], codeKey.c_str()), code);
    int categoryCount = 0;
    // A stock may repeat the category member, so every member is walked instead of being looked up
    // once. Each category must be declared, and a stock needs at least one.
    for (const auto& entry : stock.GetObject()) {
      if (std::string(entry.name.GetString()) != "category") continue;
      const std::string category = entry.value.GetString();
      EXPECT_TRUE(categoryTitles.HasMember(category.c_str())) << category;
      categoriesUsed.insert(category);
      ++categoryCount;
    }
    EXPECT_GE(categoryCount, 1) << code;
    EXPECT_TRUE(HasThreeLanguages(stock["name"])) << code;
    EXPECT_TRUE(StartsWithSearchableHanCharacter(StringMember(stock["name"], "tchinese"))) << code;
    EXPECT_TRUE(StartsWithSearchableHanCharacter(StringMember(stock["name"], "schinese"))) << code;
    const rapidjson::Value& look = stock["stocparams"];
    const std::string core = StringMember(look, "innercolor");
    const std::string crust = StringMember(look, "outercolor");
    ASSERT_TRUE(std::regex_match(core, colour) && std::regex_match(crust, colour)) << code;
    cores.insert(core);
    crusts.insert(crust);
    Classify(core, coreClasses);
    Classify(crust, crustClasses);
    EXPECT_GE(look["size"].GetInt(), 1) << code;
    EXPECT_GE(look["distance"].GetDouble(), 0) << code;
    (look["velocity"].GetDouble() > 0 ? anticlockwise : clockwise) = true;
  }
  // Every declared category must be used by some stock, since the set of used categories must
  // match the declared count.
  EXPECT_EQ(categoriesUsed.size(), categoryTitles.MemberCount());
  // The client's colour filters hold 16 core and 16 crust colours.
  EXPECT_LE(cores.size(), 16u);
  EXPECT_LE(crusts.size(), 16u);
  // The scene needs core colours in all four classes, and crust colours in red, green and other;
  // yellow crusts are not required.
  EXPECT_TRUE(coreClasses.red && coreClasses.yellow && coreClasses.green && coreClasses.other);
  EXPECT_TRUE(crustClasses.red && crustClasses.green && crustClasses.other);
  // A positive velocity counts as anticlockwise and anything else as clockwise; both directions
  // must occur.
  EXPECT_TRUE(clockwise && anticlockwise);
}

TEST(DataSetDocument, EveryDataSetOfTheMarketPassesTheClientsChecks) {
  // Seed 1 with 60 extra stocks, so the extra data set exists and its size is known.
  const SampleMarket market(1, 60);
  std::set<std::string> codesSeen;
  int sampleSets = 0;
  for (const GroupRecord& group : market.Groups()) {
    for (const DataSetRecord& dataSet : group.dataSets) {
      ExpectReadableDataSet(dataSet, codesSeen);
      const std::size_t stocks = dataSet.stocks.size();
      // The benchmark set has exactly 5000 stocks, the extra set has the requested 60, and every
      // other set has from 50 to 3000.
      if (dataSet.name == "benchmark5000") {
        EXPECT_EQ(stocks, 5000u);
      } else if (dataSet.name == kExtraDataSetName) {
        EXPECT_EQ(stocks, 60u);
      } else {
        EXPECT_TRUE(stocks >= 50 && stocks <= 3000) << dataSet.name;
        ++sampleSets;
      }
    }
  }
  EXPECT_GE(market.Groups().size(), 3u);
  EXPECT_GE(sampleSets, 6);
}

TEST(SampleMarket, TheSeedAloneDecidesTheData) {
  const SampleMarket first(1, 0);
  const SampleMarket again(1, 0);
  const SampleMarket other(2, 0);
  // Two markets with the same seed must give identical documents, and a different seed must give
  // different ones.
  for (const char* name : {"techleaders", "banking"}) {
    EXPECT_EQ(DataSetDocument(*first.FindDataSet(name)), DataSetDocument(*again.FindDataSet(name))) << name;
    EXPECT_NE(DataSetDocument(*first.FindDataSet(name)), DataSetDocument(*other.FindDataSet(name))) << name;
  }
}

TEST(SampleMarket, FindsStocksByCodeAndDataSetsByName) {
  const SampleMarket market(1, 0);
  for (const GroupRecord& group : market.Groups()) {
    for (const DataSetRecord& dataSet : group.dataSets) {
      // Lookups must return the very records held by the market, so they are compared by address.
      EXPECT_EQ(market.FindDataSet(dataSet.name), &dataSet);
      for (const StockRecord& stock : dataSet.stocks) ASSERT_EQ(market.FindStock(stock.code), &stock) << stock.code;
    }
  }
  // With zero extra stocks the extra data set is not created.
  EXPECT_EQ(market.FindDataSet(kExtraDataSetName), nullptr);
  EXPECT_EQ(market.FindStock("nosuch"), nullptr);
  // One more than the largest extra count throws.
  EXPECT_THROW(SampleMarket(1, kMaxExtraStocks + 1), std::invalid_argument);
}

TEST(DataSetDocument, LargestExtraDataSetStaysWithinTheClientsLimits) {
  // The client validates at most 2^25 characters and takes at most 128 MiB of
  // body; the document is ASCII, encrypted as UTF-16LE in 16-byte blocks.
  const SampleMarket market(1, kMaxExtraStocks);
  // Characters equal bytes here because the document is ASCII.
  const std::size_t characters = DataSetDocument(*market.FindDataSet(kExtraDataSetName)).size();
  EXPECT_LE(characters, std::size_t{1} << 25);
  // Each ASCII character becomes two UTF-16LE bytes, and the total rounds up to a whole 16-byte
  // block. For example, 1000 characters give 2000 bytes, which stays 2000, while 1001 characters
  // give 2002 bytes, rounded up to 2016.
  EXPECT_LE((2 * characters + 15) / 16 * 16, std::size_t{128} << 20);
}

}  // namespace
}  // namespace demo_service
