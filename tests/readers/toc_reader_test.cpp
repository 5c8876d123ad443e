/*
 * Checks the table-of-contents reader on answers given as the text plus a copy without blanks,
 * line feeds, tabs or carriage returns, which is the form the download supplies. The cases fix how
 * keys and texts are normalised and ordered, and which texts come from the stripped copy. They
 * also check that an accepted answer replaces the groups while a rejected one leaves them, that
 * rejected answers print nothing, and that the two-tree walk stops at the end of a shorter
 * stripped tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "webservice/json_parse.h"
#include "webservice/toc_reader.h"

namespace {

// The answer as the download gives it: the text, and a copy without any white space.
TrimmedText Answer(const std::u16string& text) {
  // The stripped copy drops these four characters everywhere, inside strings too, so blanks inside
  // Chinese titles vanish there; that is why the Chinese titles below come out without blanks.
  TrimmedText answer{text, {}};
  for (char16_t c : text) {
    if (c != u' ' && c != u'\n' && c != u'\t' && c != u'\r') answer.stripped += c;
  }
  return answer;
}

TEST(TocReader, NormalisesNamesAndTextsAndOrdersKeysAsTexts) {
  TocGroupMap groups;
  const auto first = ReadTableOfContents(Answer(uR"({
    "Group 2": {"title": {"english": "Sector  Themes", "tchinese": "行業 主題"},
                "Data Set 1": {"name": "TechLeaders", "title": {"english": "Tech"}}},
    "Group_A": {"title": {"english": "A"}},
    "group10": {"intro_page": {"english": "images/info/G10_en.png", "schinese": "images/info/g10_sc.png"},
                "Data Set 2": {"name": "HKGrowth", "title": {"english": "Hong Kong Stocks", "tchinese": "香港 股票"}},
                "dataset10": {"name": "HKMainBoard"},
                "titles": {"english": "skipped"}},
    "group_a": {"title": {"schinese": "甲"}},
    "other": {"dataset1": {"name": "never"}}})"),
                                         groups);
  // group10 sorts before group2, and dataset10 before dataset2.
  ASSERT_TRUE(first.has_value());
  // The first data set's name is lower-cased: HKMainBoard becomes hkmainboard.
  EXPECT_EQ(*first, u"hkmainboard");
  // Of the five groups, "other" is not kept and Group_A merges with group_a, which leaves three.
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups.begin()->first, u"group10");

  const TocGroupRecord& group10 = groups.at(u"group10");
  // The intro page path is lower-cased as well, so G10_en becomes g10_en.
  EXPECT_EQ(group10.m_IntroPage.m_English, u"images/info/g10_en.png");
  EXPECT_EQ(group10.m_IntroPage.m_SChinese, u"images/info/g10_sc.png");
  // The member "titles" is neither a data set nor a title, so only two data sets remain.
  ASSERT_EQ(group10.m_DataSets.size(), 2u);
  const TocDataSetEntry& growth = group10.m_DataSets.at(u"dataset2");
  EXPECT_EQ(growth.m_Name, u"hkgrowth");
  // The English data-set title loses all its blanks, unlike the group title checked below.
  EXPECT_EQ(growth.m_Title.m_English, u"hongkongstocks");
  EXPECT_EQ(growth.m_Title.m_TChinese, u"香港股票");  // from the copy without white space
  EXPECT_EQ(group10.m_Title.m_English, u"");      // "titles" is not "title"

  // One blank of a run of two stays; the Chinese text comes from the stripped copy.
  EXPECT_EQ(groups.at(u"group2").m_Title.m_English, u"sector themes");
  EXPECT_EQ(groups.at(u"group2").m_Title.m_TChinese, u"行業主題");
  // Group_A and group_a are one record.
  EXPECT_EQ(groups.at(u"group_a").m_Title.m_English, u"a");
  EXPECT_EQ(groups.at(u"group_a").m_Title.m_SChinese, u"甲");
}

// A load after a rejected one (Retry) must start from the new answer alone.
TEST(TocReader, AnAcceptedAnswerReplacesTheGroupsARejectedOneKeepsThem) {
  TocGroupMap groups;
  // A first answer with two groups is accepted and fills the map.
  ASSERT_TRUE(ReadTableOfContents(
      Answer(uR"({"group1": {"title": {"english": "One"}, "dataset1": {"name": "a"}},
                  "group2": {"dataset1": {"name": "b"}}})"),
      groups));
  // The only group in this answer has no data set, so the answer is rejected and the two earlier
  // groups stay untouched.
  EXPECT_FALSE(ReadTableOfContents(Answer(uR"({"group0": {"title": {"english": "Empty"}}})"), groups));
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups.at(u"group1").m_Title.m_English, u"one");

  // An accepted answer clears the old groups first, so only group3 remains and its single data
  // set, c, is the first one.
  const auto first = ReadTableOfContents(Answer(uR"({"group3": {"dataset1": {"name": "c"}}})"), groups);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, u"c");
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups.begin()->first, u"group3");
}

TEST(TocReader, RejectedAnswers) {
  const struct {
    const char* what;
    std::u16string text;
  } cases[] = {
      {"empty", u""},
      {"proxy page", u"<html>The requested URL could not be retrieved</html>"},
      {"proxy text inside valid JSON", uR"({"group1": {"dataset1": {"name": "Connection refused"}}})"},
      {"not JSON", u"Not Found"},
      {"cut short", uR"({"group1": {"dataset1": {"name": "a"})"},
      {"root is an array", uR"([{"group1": {"dataset1": {"name": "a"}}}])"},
      {"no group", uR"({"dataset1": {"name": "a"}})"},
      {"first group without a data set", uR"({"group1": {"title": {}}, "group2": {"dataset1": {"name": "a"}}})"},
  };
  // Each case gets a fresh map, and its rejection must print nothing, unlike the data-set reader,
  // which prints a line when it rejects.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TocGroupMap groups;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ReadTableOfContents(Answer(c.text), groups).has_value());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }
}

TEST(TocReader, ShorterStrippedTreeIsNeverReadPastItsEnd) {
  JsonValue raw;
  JsonValue stripped;
  ParseJsonText(uR"({"group1": {"title": {"english": "E", "tchinese": "T", "schinese": "S"}}})", raw);
  ParseJsonText(uR"({"group1": {"title": {"english": "E"}}})", stripped);
  TocGroupMap groups;
  // The stripped title has one member where the raw title has three, and the Chinese texts come
  // from the stripped partner at the same position, so they stay empty instead of being read past
  // its last member.
  ReadTocTrees(raw, stripped, groups);
  EXPECT_EQ(groups.at(u"group1").m_Title.m_English, u"e");
  EXPECT_EQ(groups.at(u"group1").m_Title.m_TChinese, u"");
  EXPECT_EQ(groups.at(u"group1").m_Title.m_SChinese, u"");
}

}  // namespace
