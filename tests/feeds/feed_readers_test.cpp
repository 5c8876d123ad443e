// The feed readers without a network or a display: the answers' language
// members, the commentary's checks and time, the companies, the ad box's
// update record and the watch banner's link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/feeds/feed_test_support.h"
#include "webservice/feeds/ad_box_info.h"
#include "webservice/feeds/commentary_banner.h"
#include "webservice/feeds/watch_banner.h"

using feed_test::CommentaryJson;
using feed_test::Parse;

namespace {

// ReadLanguageStrings matches member names exactly, so "English" is skipped. Each match overwrites
// the string in turn, so the second "english" decides. A language with no member keeps the value
// the caller passed in, and each UTF-16 unit is stored as one char.
TEST(ReadLanguageStrings, ExactNamesLaterWinsMissingKeepsNarrowedToLowBytes) {
  std::string english = "old-en", traditional = "old-tc", simplified = "old-sc";
  // "english" appears twice here, so the later "b" must beat the earlier "a", while the
  // capitalised "English" matches nothing.
  JsonValue value = Parse(u"{\"English\":\"x\",\"english\":\"a\",\"tchinese\":\"\u4e2d\",\"english\":\"b\"}");
  ReadLanguageStrings(english, traditional, simplified, value);
  EXPECT_EQ(english, "b");
  EXPECT_EQ(traditional, std::string(1, '\x2d'));  // U+4E2D cut to its low byte
  EXPECT_EQ(simplified, "old-sc");

  // The three strings still hold "b", the narrowed byte and "old-sc" from the first call, so any
  // match here would show as a change.
  JsonValue text = Parse(u"[\"english\"]");
  ReadLanguageStrings(english, traditional, simplified, text);
  EXPECT_EQ(english, "b") << "an array's elements have no names";
}

// AdBoxInfo and the worker's AdBoxUpdate read the same answer differently. AdBoxInfo keeps an
// address its answer lacks, while the update's record holds only what its own answer gave.
TEST(AdBoxReaders, AMissingSimplifiedMemberKeepsTheAdBoxUrlAndEmptiesTheWorkersRecord) {
  const std::u16string complete =
      u"{\"small_ad_url\":{\"english\":\"s_en\",\"tchinese\":\"s_tc\",\"schinese\":\"s_sc\"},"
      u"\"full_ad_url\":{\"english\":\"f_en\",\"tchinese\":\"f_tc\",\"schinese\":\"f_sc\"}}";
  // Full comes before small, "other" is unrelated, the Traditional text is empty, and "SChinese"
  // differs in case from "schinese". So neither object has a Simplified member the reader matches.
  const std::u16string without_simplified =
      u"{\"full_ad_url\":{\"english\":\"f_en2\",\"tchinese\":\"f_tc2\"},\"other\":1,"
      u"\"small_ad_url\":{\"english\":\"s_en2\",\"tchinese\":\"\",\"SChinese\":\"x\"}}";

  // One AdBoxInfo reads both answers in turn, so the second overwrites only the slots it carries:
  // index 0 English, 1 Traditional, 2 Simplified.
  AdBoxInfo info;
  JsonValue first = Parse(complete);
  ASSERT_TRUE(info.ParseReply(first));
  JsonValue second = Parse(without_simplified);
  ASSERT_TRUE(info.ParseReply(second));
  EXPECT_EQ(info.m_SmallAds[0]->m_Url, "s_en2");
  EXPECT_EQ(info.m_SmallAds[1]->m_Url, "") << "an empty text sets an empty url";
  EXPECT_EQ(info.m_SmallAds[2]->m_Url, "s_sc");
  EXPECT_EQ(info.m_FullAds[2]->m_Url, "f_sc");

  AdBoxUpdate update;
  // The fetch function stands in for the network, and the address passed to it is ignored.
  update.Fetch("address", [&](const std::string&) { return without_simplified; });
  EXPECT_TRUE(update.AnswerRead());
  EXPECT_EQ(update.GetSmallAdUrl(0), "s_en2");
  EXPECT_EQ(update.GetFullAdUrl(1), "f_tc2");
  // The first answer never reached this record, so no "s_sc" was kept from it and the Simplified
  // slot is empty.
  EXPECT_EQ(update.GetSmallAdUrl(2), "");
  EXPECT_EQ(update.GetFullAdUrl(2), "");
  EXPECT_EQ(update.GetFullAdUrl(7), "f_en2") << "any other language is English";
}

// ParseReply still reports success on a root that is an array or has no ad members, and it then
// touches no url.
TEST(AdBoxReaders, AnArrayOrAnswerWithoutTheMembersChangesNoUrl) {
  AdBoxInfo info;
  info.m_SmallAds[0]->m_Url = "kept";
  // "[1,2]" has no named members at all, while the object's only member has a name the reader does
  // not look for.
  for (const std::u16string text : {u"[1,2]", u"{\"unrelated\":{\"english\":\"x\"}}"}) {
    JsonValue root = Parse(text);
    EXPECT_TRUE(info.ParseReply(root));
    EXPECT_EQ(info.m_SmallAds[0]->m_Url, "kept");
  }
}

// An update whose answer failed is not taken over: the ad box keeps its
// addresses and pictures, and no full picture counts as obtained.
TEST(AdBoxReaders, ApplyingAFailedOrPictureLessUpdateKeepsWhatTheAdBoxHas) {
  AdBoxInfo info;
  info.m_SmallAds[0]->m_Url = "small.png";
  info.m_SmallAds[0]->m_Texture = 7;
  info.m_FullAds[0]->m_Url = "full.png";
  // This picture fetcher never delivers bytes, so no texture can come from it.
  const auto no_pictures = [](const std::string&) { return std::optional<std::string>(); };

  // An empty text, an HTML page and text that is not JSON each give no readable answer.
  for (const std::u16string failed : {u"", u"<html>Connection refused</html>", u"not json"}) {
    // Run takes the service access (base address and token), the text getter and the picture
    // getter. Every answer in this loop fails.
    info.GetUpdater()->Run({"http://base/", "token"}, [&](const std::string&) { return failed; }, no_pictures);
    // ApplyUpdate after each failed run must leave both the url and the texture 7 in place.
    info.ApplyUpdate();
    EXPECT_EQ(info.m_SmallAds[0]->m_Url, "small.png");
    EXPECT_EQ(info.m_SmallAds[0]->m_Texture, 7);
  }

  std::vector<std::string> requested;
  info.GetUpdater()->Run(
      {"http://base/", "token"},
      [](const std::string&) { return std::u16string(u"{\"small_ad_url\":{\"english\":\"new.png\"}}"); },
      [&](const std::string& address) {
        requested.push_back(address);
        return std::optional<std::string>();
      });
  EXPECT_EQ(requested, std::vector<std::string>{"http://base/new.png?token=token"}) << "empty addresses are not requested";
  // The new address is taken over even though its picture never arrived.
  info.ApplyUpdate();
  EXPECT_EQ(info.m_SmallAds[0]->m_Url, "new.png");
  EXPECT_EQ(info.m_SmallAds[0]->m_Texture, 7) << "a picture that did not arrive leaves the texture";
  EXPECT_FALSE(info.m_FullAds[0]->m_Fetched) << "no bytes arrived for the full picture";
}

// The 15 characters are read by position: 0–3 year, 4–5 month, 6–7 day, 9–14 time. Index 8 is
// skipped, so "T" or a space both work, and extra characters after position 14 are ignored.
TEST(FormatLastUpdate, DayMonthYearAndTimeWhateverTheSeparator) {
  const struct {
    std::u16string raw;
    // An expected result of "" means the text is shorter than 15 characters. "20130521T09300" has
    // 14.
    std::u16string formatted;
  } cases[] = {
      {u"20130521T093000", u"21/05/2013 09:30:00"},
      {u"20130521 093000trailing", u"21/05/2013 09:30:00"},
      {u"2013052", u""},
      {u"20130521", u""},
      {u"20130521T09300", u""},
      {u"ABCDEFGHIJKLMNO", u"GH/EF/ABCD JK:LM:NO"},
  };
  // The raw text is narrowed unit by unit only to label a failing case.
  for (const auto& c : cases) EXPECT_EQ(FormatLastUpdate(c.raw), c.formatted) << std::string(c.raw.begin(), c.raw.end());
}

// The cases show that rejection comes from an empty time, an empty company, an empty or missing
// Simplified text, or an array root. The last "content" member decides. A time of 8 characters
// still passes.
TEST(CommentaryReader, AcceptsOnlyACompleteCommentary) {
  const struct {
    const char* what;
    std::u16string text;
    bool accepted;
  } cases[] = {
      {"complete", CommentaryJson(u"c1", u"20130521T093000", u"E"), true},
      {"short time: accepted, shown empty", CommentaryJson(u"c1", u"20130521", u"E"), true},
      {"empty time", CommentaryJson(u"c1", u"", u"E"), false},
      {"empty company", CommentaryJson(u"", u"20130521T093000", u"E"), false},
      {"empty simplified", CommentaryJson(u"c1", u"20130521T093000", u"E", u"T", u""), false},
      {"no simplified",
       u"{\"company_id\":\"c1\",\"last_update\":\"20130521T093000\",\"content\":{\"english\":\"E\",\"tchinese\":\"T\"}}",
       false},
      {"later content decides",
       u"{\"content\":{\"english\":\"E\",\"tchinese\":\"T\",\"schinese\":\"S\"},\"company_id\":\"c1\","
       u"\"last_update\":\"20130521T093000\",\"content\":{\"english\":\"E\"}}",
       false},
      {"an array root", u"[{\"company_id\":\"c1\"}]", false},
  };
  for (const auto& c : cases) {
    JsonValue root = Parse(c.text);
    // ParseCommentary returns an optional, and an empty one means rejection.
    EXPECT_EQ(CommentaryBanner::ParseCommentary(root).has_value(), c.accepted) << c.what;
  }
}

// A rejected commentary keeps all five texts, also the company id and time
// that were read from it before the content failed.
TEST(CommentaryReader, ARejectedOrFailedAnswerKeepsEveryText) {
  CommentaryBanner banner;
  // Language 2 selects the Simplified text, so the first commentary shows "S".
  banner.m_Language = 2;
  // This complete commentary is accepted, and every rejected answer below is compared against it.
  banner.Update("address", [](const std::string&) { return CommentaryJson(u"c1", u"20130521T093000", u"E", u"T", u"S"); });
  // The rejections are an empty Simplified text, an empty answer, an HTML page and JSON cut off
  // after the first name.
  for (const std::u16string& rejected :
       {CommentaryJson(u"c2", u"20140101T000000", u"E2", u"T2", u""), std::u16string(),
        std::u16string(u"<html>Please try the request again</html>"), std::u16string(u"{\"company_id\":")}) {
    banner.Update("address", [&](const std::string&) { return rejected; });
    EXPECT_EQ(banner.CurrentContent(), u"S");
    // The time still comes from the accepted answer, formatted as day/month/year.
    EXPECT_EQ(banner.LastUpdate(), u"21/05/2013 09:30:00");
  }
  // Any index other than 1 or 2 falls back to the English text.
  banner.m_Language = 7;
  EXPECT_EQ(banner.CurrentContent(), u"E") << "any other language is English";
}

// ParseCompanies keys the map by company id. A later element with the same id replaces the whole
// earlier item, logos included, and a member named in different case is not read.
TEST(CompanyReader, ADuplicateIdReplacesTheEarlierCompanyAndItsLogos) {
  CommentaryBanner banner;
  JsonValue companies = Parse(
      u"[{\"company_id\":\"c1\",\"Comment_logo\":{\"english\":\"a_en\",\"tchinese\":\"a_tc\"}},"
      u"{\"Comment_logo\":{\"english\":\"orphan\"}},"
      u"{\"comment_logo\":{\"english\":\"x\"},\"company_id\":\"c2\"},"
      u"{\"company_id\":\"c1\",\"Comment_logo\":{\"schinese\":\"b_sc\"}}]");
  // The second element has no id, and the third spells its logo member in lower case.
  banner.ParseCompanies(companies);
  ASSERT_EQ(banner.Companies().size(), 2u) << "an element without an id adds nothing";
  const CommentaryBanner::CompanyItem& c1 = *banner.Companies().at(u"c1");
  EXPECT_EQ(c1.m_LogoUrls[0], "") << "the earlier logo urls are lost";
  EXPECT_EQ(c1.m_LogoUrls[2], "b_sc");
  EXPECT_EQ(banner.Companies().at(u"c2")->m_LogoUrls[0], "") << "\"comment_logo\" is not \"Comment_logo\"";

  // With no commentary there is no current company, so the texture is -1.
  EXPECT_EQ(banner.CurrentLogoTexture(), -1) << "no commentary yet";
  // The commentary names "c9", which no element above defines.
  banner.Update("address", [](const std::string&) { return CommentaryJson(u"c9", u"20130521T093000", u"E"); });
  EXPECT_EQ(banner.CurrentLogoTexture(), -1) << "a company that is not in the map has no logo";
}

// Only addresses with a web scheme are opened, and the scheme is matched without regard to case.
// Language 1 holds a file address and language 2 a script address, so neither opens. Languages 0
// and 5 both use the English link.
TEST(WatchBannerLink, OnlyWebAddressesOpenInTheBannersLanguage) {
  WatchBanner banner;
  JsonValue root = Parse(u"{\"banner_url\":{\"english\":\"b.png\"},\"link\":{\"english\":\"HTTP://example.test/en\","
                         u"\"tchinese\":\"file:///etc/passwd\",\"schinese\":\"javascript:alert(1)\"}}");
  ASSERT_TRUE(banner.ParseReply(root));
  std::vector<std::string> opened;
  // This opener records each address it is given and reports success, so the vector shows exactly
  // which links were handed over.
  const auto open = [&opened](std::string_view address) {
    opened.emplace_back(address);
    return true;
  };
  const struct {
    int language;
    bool opens;
  } cases[] = {{0, true}, {5, true}, {1, false}, {2, false}};
  for (const auto& c : cases) {
    banner.m_Language = c.language;
    EXPECT_EQ(banner.OpenLink(open), c.opens) << c.language;
  }
  // Two entries, one for each of languages 0 and 5. The refused links never reach the opener.
  EXPECT_EQ(opened, (std::vector<std::string>{"HTTP://example.test/en", "HTTP://example.test/en"}));

  // This answer has only a banner address, so the links from the earlier answer are expected to
  // stay.
  JsonValue without_link = Parse(u"{\"banner_url\":{\"english\":\"c.png\"}}");
  banner.ParseReply(without_link);
  banner.m_Language = 0;
  EXPECT_EQ(banner.Current().m_Link, "HTTP://example.test/en") << "an answer without \"link\" keeps the links";
  // The current link is cleared directly, without parsing, to test the empty case.
  banner.Current().m_Link.clear();
  EXPECT_FALSE(banner.OpenLink(open)) << "an empty link opens nothing";
  EXPECT_EQ(opened.size(), 2u);

  // The narrowed link holds "é" as the byte E9; the opener must get it as UTF-8.
  JsonValue accented = Parse(u"{\"link\":{\"english\":\"https://example.test/caf\u00e9\"}}");
  banner.ParseReply(accented);
  EXPECT_TRUE(banner.OpenLink(open));
  // The byte E9 is passed on as the two UTF-8 bytes C3 A9.
  EXPECT_EQ(opened.back(), "https://example.test/caf\xC3\xA9");
}

}  // namespace
