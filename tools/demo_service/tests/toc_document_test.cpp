#include "tools/demo_service/toc_document.h"

#include <gtest/gtest.h>

#include <cctype>

#include "tools/demo_service/asset_paths.h"
#include "tools/demo_service/picture_catalogue.h"
#include "tools/demo_service/tests/test_support.h"

namespace demo_service {
namespace {

using test_support::StringMember;

// What the client's normalisation leaves unchanged: lower case, no blank.
bool IsNormalised(const std::string& text) {
  for (char c : text) {
    if (c == ' ' || std::isupper(static_cast<unsigned char>(c))) return false;
  }
  return !text.empty();
}

TEST(TableOfContents, ListsEveryGroupAndDataSetWithNamesTheClientAsksForUnchanged) {
  const SampleMarket market(1, 0);
  PictureCatalogue pictures(market);
  const std::string text = TableOfContents(market);
  ASSERT_TRUE(test_support::IsAscii(text));
  const rapidjson::Document toc = test_support::ParseJson(text);
  ASSERT_FALSE(toc.HasParseError());

  int groups = 0;
  int dataSets = 0;
  for (const auto& group : toc.GetObject()) {
    const std::string key = group.name.GetString();
    SCOPED_TRACE(key);
    ASSERT_NE(key.find("group"), std::string::npos);
    ++groups;
    EXPECT_FALSE(StringMember(group.value["title"], "english").empty());
    for (const char* language : {"english", "tchinese", "schinese"}) {
      const std::string path = StringMember(group.value["intro_page"], language);
      ASSERT_TRUE(IsNormalised(path)) << path;
      ASSERT_EQ(path.rfind(kApiRoot, 0), 0u) << path;
      EXPECT_TRUE(pictures.Find(path.substr(sizeof kApiRoot - 1))) << path;
    }
    int inGroup = 0;
    for (const auto& member : group.value.GetObject()) {
      if (std::string(member.name.GetString()).find("dataset") == std::string::npos) continue;
      const std::string name = StringMember(member.value, "name");
      EXPECT_TRUE(IsNormalised(name)) << name;
      EXPECT_NE(market.FindDataSet(name), nullptr) << name;
      EXPECT_FALSE(StringMember(member.value["title"], "schinese").empty()) << name;
      ++inGroup;
    }
    // The client loads the first data set of the first group at start.
    EXPECT_GT(inGroup, 0);
    dataSets += inGroup;
  }
  EXPECT_GE(groups, 3);
  EXPECT_GE(dataSets, 7);
}

}  // namespace
}  // namespace demo_service
