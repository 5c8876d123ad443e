/*
 * Tests, without the service, how the logon reply, the version record and the update-dialog texts
 * are read from parsed JSON. Each table of cases feeds in an answer or a version text, then checks
 * both the result and the state left behind. That state is the logon token kept between reads and
 * the version record, which a later read overwrites only in part. The dialog test shows which
 * texts each decision and language selects.
 */
#include <gtest/gtest.h>

#include <string>

#include "webservice/constants.h"
#include "webservice/json_parse.h"
#include "webservice/logon.h"
#include "webservice/logon_token.h"
#include "webservice/update_dialog.h"
#include "webservice/version_check.h"

namespace {

JsonValue Parse(const std::u16string& text) {
  JsonValue root;
  ParseJsonText(text, root);
  return root;
}

TEST(LogonReply, SuccessOnlyForTheTextTrueAndTheTokenAlwaysKept) {
  const struct {
    std::u16string answer;
    bool success;
    std::string token;  // after reading, from "old"
  } cases[] = {
      {uR"({"success": true, "token": "abc"})", true, "abc"},
      {uR"({"token": "abc", "success": "true"})", true, "abc"},
      {uR"({"success": false, "token": "refused"})", false, "refused"},
      {uR"({"success": "True", "token": "x"})", false, "x"},
      {uR"({"success": true, "success": false})", false, "old"},
      {uR"({"message": "no"})", false, "old"},
      {uR"([{"success": true, "token": "abc"}])", false, "old"},
      {uR"({"success": true, "token": "\u0141b"})", true, "Ab"},  // each unit cut to its low byte
  };
  for (const auto& c : cases) {
    // The token is reset to old before each case, so a case that still reads old wrote no token.
    SetLogonToken("old");
    JsonValue root = Parse(c.answer);
    EXPECT_EQ(ReadLogonReply(root), c.success) << testing::PrintToString(c.token);
    EXPECT_EQ(LogonToken(), c.token);
  }
}

TEST(VersionCheck, ComparesTheFirstThreePartsWithTheClientsVersion) {
  const struct {
    std::u16string version;
    bool supported;  // as the supported version
    bool newer;      // as the latest version
  } cases[] = {
      {u"1.0.4", true, false},  {u"1.0.5", false, true}, {u"1.1", true, false},     {u"0.9.9", true, false},
      {u"2.0.0", false, true},  {u"1.0.10", false, true}, {u"1.0.4.1", true, false}, {u"01.00.05", false, true},
      {u"", true, false},       {u"1..5", false, true},  {u" 1.0.-3", true, false},  {u"x.y.z", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.version.begin(), c.version.end())));
    EXPECT_EQ(IsVersionSupported(c.version), c.supported);
    EXPECT_EQ(IsUpdateAvailable(c.version), c.newer);
  }
}

TEST(VersionCheck, ReadsTheRecordAndDecides) {
  VersionRecord record;
  EXPECT_EQ(DecideUpdate(record), UpdateDecision::kNone);  // nothing read: supported, no offer

  JsonValue root = Parse(uR"({"supported_version": "1.0.0", "latest_version": "1.0.9", "other": 1,
      "update_url": "http://example.test/update.html",
      "unsupported_message": {"english": "Get it", "tchinese": "下載", "schinese": "下载"}})");
  // Members are matched by name and other is ignored. With supported 1.0.0 and latest 1.0.9, the
  // client stays supported and an update is offered.
  ReadVersionRecord(root, record);
  EXPECT_EQ(record.m_UpdateUrl, u"http://example.test/update.html");
  EXPECT_EQ(record.m_UnsupportedMessage.m_TChinese, u"下載");
  EXPECT_EQ(DecideUpdate(record), UpdateDecision::kOffer);

  // The repeated supported_version keeps its last value, 1.0.6, which is above 1.0.4, so the
  // decision becomes forced.
  JsonValue forced = Parse(uR"({"supported_version": "1.0.5", "supported_version": "1.0.6"})");
  ReadVersionRecord(forced, record);
  EXPECT_EQ(record.m_SupportedVersion, u"1.0.6");
  EXPECT_EQ(record.m_LatestVersion, u"1.0.9");  // absent members keep their texts
  EXPECT_EQ(DecideUpdate(record), UpdateDecision::kForced);
}

TEST(UpdateDialog, TextsByLanguageAndForm) {
  VersionRecord record;
  record.m_LatestVersion = u"1.0.5";
  record.m_UnsupportedMessage = {u"Get it", u"下載", u"下载"};

  // When the update is forced, the English message comes from the record, the dialog asks no
  // question and only Ok is offered.
  const UpdateDialogTexts forced = UpdateDialogTextsFor(UpdateDecision::kForced, record, LANGUAGE_ENGLISH);
  EXPECT_EQ(forced.m_Headline, Constants::TXT_VERSION_UNSUPPORTED_EN);
  EXPECT_EQ(forced.m_Message, u"Get it");
  EXPECT_EQ(forced.m_Question, u"");
  EXPECT_EQ(forced.m_Ok, u"Ok");
  EXPECT_EQ(forced.m_Cancel, u"");  // no Cancel button

  // An offer appends the latest version in parentheses to the headline, so 1.0.5 gives " (1.0.5)",
  // and the dialog asks the question with both buttons.
  const UpdateDialogTexts offer = UpdateDialogTextsFor(UpdateDecision::kOffer, record, LANGUAGE_CHINESE_T);
  EXPECT_EQ(offer.m_Headline, std::u16string(Constants::TXT_UPDATE_AVAILABLE_TC) + u" (1.0.5)");
  EXPECT_EQ(offer.m_Message, u"下載");
  EXPECT_EQ(offer.m_Question, Constants::TXT_DOWNLOAD_NOW_TC);
  EXPECT_EQ(offer.m_Ok, Constants::TXT_OK_TC);
  EXPECT_EQ(offer.m_Cancel, Constants::TXT_CANCEL_TC);

  // Simplified Chinese takes the schinese text from the record.
  const UpdateDialogTexts simplified = UpdateDialogTextsFor(UpdateDecision::kForced, record, LANGUAGE_CHINESE_S);
  EXPECT_EQ(simplified.m_Headline, Constants::TXT_VERSION_UNSUPPORTED_SC);
  EXPECT_EQ(simplified.m_Message, u"下载");

  // An unknown language keeps the dialog's own texts, Cancel included, even when forced.
  const UpdateDialogTexts own = UpdateDialogTextsFor(UpdateDecision::kForced, record, 7);
  EXPECT_EQ(own.m_Headline, u"A new version is available");
  EXPECT_EQ(own.m_Question, u"Do you want to download it ?");
  EXPECT_EQ(own.m_Message, u"");
  EXPECT_EQ(own.m_Cancel, u"Cancel");
}

}  // namespace
