// Stock search: the mode chosen by the first character, the prefix match in
// each mode, and the wildcard test it rests on.
#include <gtest/gtest.h>

#include "tests/orbitapp/sarvane_fixture.h"

namespace orbit_test {
namespace {

// Each test starts from four stocks with codes 00700, 00005, 07000 and 0000, which LoadDataSet
// makes Planet1 to Planet4 in that order, after the centre Planet0.
class StockSearch : public SarvaneTest {
 protected:
  void SetUp() override {
    SarvaneTest::SetUp();
    LoadDataSet({{"00700", {u"Tencent", u"騰訊控股", u"腾讯控股"}},
                 {"00005", {u"HSBC Holdings", u"滙豐控股", u"汇丰控股"}},
                 {"07000", {u"tea House", u"茶館", u"茶馆"}},
                 {"0000", {u"Zero", u"零", u"零"}}});
  }
  // Reduces the hits to actor names, so each expectation is an ordered list of planet names.
  std::vector<std::string> Search(const std::u16string& query) {
    std::vector<std::string> names;
    for (const ActorPtr& hit : app->SearchStocks(query)) names.push_back(hit->GetName());
    return names;
  }
};

using Strings = std::vector<std::string>;

TEST_F(StockSearch, TheFirstCharacterChoosesTheModeAndTheTextSearched) {
  struct Case {
    std::u16string query;
    int mode;
    Strings hits;
  };
  // The code cases show a stock code's leading zeros being ignored but not the query's: "7" finds
  // 00700 and 07000, while "007" finds nothing. Chinese queries match from the start of either
  // Chinese name, so "控股", which only ends the names, finds nothing. An empty query lists every
  // stock.
  const Case cases[] = {
      {u"7", SEARCH_BY_CODE, {"Planet1", "Planet3"}},
      {u"70", SEARCH_BY_CODE, {"Planet1", "Planet3"}},
      {u"007", SEARCH_BY_CODE, {}},
      {u"5", SEARCH_BY_CODE, {"Planet2"}},
      {u"t", SEARCH_BY_ENGLISH_NAME, {"Planet1", "Planet3"}},
      {u"hsbc h", SEARCH_BY_ENGLISH_NAME, {"Planet2"}},
      {u"Tencent", SEARCH_BY_ENGLISH_NAME, {}},
      {u"t?a*house", SEARCH_BY_ENGLISH_NAME, {"Planet3"}},
      {u"\x4E00", SEARCH_BY_ENGLISH_NAME, {}},
      {u"\xFF17", SEARCH_BY_ENGLISH_NAME, {}},
      {u"", SEARCH_BY_ENGLISH_NAME, {"Planet1", "Planet2", "Planet3", "Planet4"}},
      {u"騰", SEARCH_BY_CHINESE_NAME, {"Planet1"}},
      {u"腾讯", SEARCH_BY_CHINESE_NAME, {"Planet1"}},
      {u"控股", SEARCH_BY_CHINESE_NAME, {}},
  };
  for (const Case& c : cases) {
    // Set to a value no mode has, so each case proves that the search itself chose the mode.
    app->m_SearchMode = -1;
    EXPECT_EQ(Search(c.query), c.hits) << "query of " << c.query.size() << " units, hits " << c.hits.size();
    EXPECT_EQ(app->m_SearchMode, c.mode);
  }
}

TEST_F(StockSearch, AChineseHitWritesBothNames) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(Search(u"茶"), Strings{"Planet3"});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Simplied: 茶馆\nTraditional: 茶館\n");
}

TEST_F(StockSearch, TheCentreIsAHitOnlyWithAttributes) {
  PlanetOf(FindActor("Planet0"))->m_Attributes[u"Sector"] = u"none";
  EXPECT_EQ(Search(u"c"), Strings{"Planet0"});
  EXPECT_EQ(Search(u"0"), Strings{}) << "the centre has no code attribute";
}

// The pattern must cover the whole text: "*" takes any run including none, "?" takes exactly one
// unit, and letters compare with their case.
TEST(WildcardMatchTest, MatchesTheWholeText) {
  struct Case {
    std::u16string pattern, text;
    bool matches;
  };
  const Case cases[] = {
      {u"a*z", u"az", true},      {u"a*z", u"abcz", true},   {u"a*z", u"abc", false},   {u"a*z", u"zabz", false},
      {u"a?c", u"abc", true},     {u"a?c", u"ac", false},    {u"*", u"", true},         {u"ab", u"abc", false},
      {u"abc", u"ab", false},     {u"", u"", true},          {u"*b*", u"aabaa", true},  {u"a*b*c", u"abxbyc", true},
      {u"a*bc", u"abcbd", false}, {u"*?", u"", false},       {u"A*", u"abc", false},    {u"7*", u"700", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.text), c.matches)
        << std::string(c.pattern.begin(), c.pattern.end()) << " / " << std::string(c.text.begin(), c.text.end());
  }
}

}  // namespace
}  // namespace orbit_test
