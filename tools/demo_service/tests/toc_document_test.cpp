/*
 * Checks that the table of contents can be read only the way the client reads it. The output must
 * be ASCII JSON. Raw group keys and data-set names must change under Normalised, while intro_page
 * paths must already be normalised and lie under kApiRoot. The group keys must come out of key
 * order. Normalised follows the client's rule, so each comparison uses the form the client looks
 * things up by.
 */
#include "tools/demo_service/toc_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "tools/demo_service/asset_paths.h"
#include "tools/demo_service/dataset_text_forms.h"
#include "tools/demo_service/picture_catalogue.h"
#include "tools/demo_service/tests/test_support.h"

namespace demo_service {
namespace {

using test_support::StringMember;

// The client's normalisation: a blank followed by a character other than a
// blank is dropped, then A to Z become lower case.
std::string Normalised(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Example: "Group 1" drops the blank before "1" and gives "group1"; in "a  b" the first blank
    // is kept because a blank follows it, the second is dropped, giving "a b".
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] != ' ') continue;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  }
  return out;
}

// Empty text would pass Normalised unchanged, so it counts as not normalised; a missing path,
// which StringMember returns as empty, then fails the path check.
bool IsNormalised(const std::string& text) { return !text.empty() && Normalised(text) == text; }

TEST(TableOfContents, ListsEveryGroupAndDataSetSpelledAsTheClientMustNormalise) {
  const SampleMarket market(1, 0);
  // Built from the same market, so Find checks each intro_page against that market's pictures.
  PictureCatalogue pictures(market);
  const std::string text = TableOfContents(market);
  ASSERT_TRUE(test_support::IsAscii(text));
  const rapidjson::Document toc = test_support::ParseJson(text);
  ASSERT_FALSE(toc.HasParseError());

  int groups = 0;
  int dataSets = 0;
  std::vector<std::string> groupKeys;
  for (const auto& group : toc.GetObject()) {
    const std::string key = Normalised(group.name.GetString());
    SCOPED_TRACE(key);
    // Each raw key must differ from its normalised form ("Group 1" against "group1"), so a client
    // that skips normalising finds no group.
    EXPECT_FALSE(IsNormalised(group.name.GetString()));
    ASSERT_NE(key.find("group"), std::string::npos);
    groupKeys.push_back(key);
    ++groups;
    EXPECT_FALSE(StringMember(group.value["title"], "english").empty());
    for (const char* language : {"english", "tchinese", "schinese"}) {
      const std::string path = StringMember(group.value["intro_page"], language);
      ASSERT_TRUE(IsNormalised(path)) << path;
      ASSERT_EQ(path.rfind(kApiRoot, 0), 0u) << path;
      // Strips the kApiRoot prefix checked on the line above, leaving the path that the catalogue
      // knows.
      EXPECT_TRUE(pictures.Find(path.substr(sizeof kApiRoot - 1))) << path;
    }
    int inGroup = 0;
    for (const auto& member : group.value.GetObject()) {
      if (Normalised(member.name.GetString()).find("dataset") == std::string::npos) continue;
      const std::string name = Normalised(StringMember(member.value, "name"));
      EXPECT_FALSE(IsNormalised(StringMember(member.value, "name"))) << name;
      // The text-forms data set is not looked up in the market; its fixed name is accepted on its
      // own.
      EXPECT_TRUE(market.FindDataSet(name) != nullptr || name == kTextFormsDataSetName) << name;
      EXPECT_FALSE(StringMember(member.value["title"], "schinese").empty()) << name;
      ++inGroup;
    }
    // The client loads the first data set of the first group at start.
    EXPECT_GT(inGroup, 0);
    dataSets += inGroup;
  }
  // Not in key order, so the client must sort to find group1.
  EXPECT_FALSE(std::is_sorted(groupKeys.begin(), groupKeys.end()));
  // Lower bounds for SampleMarket(1, 0), the text-forms entry included.
  EXPECT_GE(groups, 3);
  EXPECT_GE(dataSets, 7);
}

}  // namespace
}  // namespace demo_service
