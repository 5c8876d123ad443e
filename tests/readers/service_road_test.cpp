// The road from the logon to a read data set, against the demo web service:
// the answer forms each step must cope with and the documents it serves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "platform/url_encoding.h"
#include "tests/webservice/logged_on_service.h"
#include "webservice/constants.h"
#include "webservice/dataset_reader.h"
#include "webservice/http_requests.h"
#include "webservice/json_validate.h"
#include "webservice/logon.h"
#include "webservice/logon_token.h"
#include "webservice/request_address.h"
#include "webservice/toc_reader.h"
#include "webservice/version_check.h"

namespace {

class ServiceRoadTest : public LoggedOnServiceTest {
 protected:
  void SetUp() override {
    LoggedOnServiceTest::SetUp();
    ASSERT_TRUE(RequestLogon());
  }

  // A data set as the load reads it: download, failed-answer rule, validity, reader.
  static std::optional<DataSetContent> LoadDataSet(const std::u16string& name) {
    const std::u16string text = DownloadWebContentEnc(DataSetAddress(name));
    if (IsFailedAnswer(text) || !IsValidJsonText(text)) return std::nullopt;
    return ReadDataSetText(text, name);
  }
};

TEST_F(ServiceRoadTest, LogonAnswerForms) {
  const std::string token = LogonToken();
  EXPECT_EQ(token.size(), 32u);
  const struct {
    const char* mode;  // fault mode of the logon path; "" for the regular answer
    bool accepted;
  } cases[] = {
      {"", true}, {"refuse-logon", false}, {"500", false}, {"proxy-not-retrieved", false}, {"garbage", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    if (*c.mode != '\0') {
      ASSERT_TRUE(service_->SetFault("service/GenLogonToken", c.mode, "&times=1"));
    }
    EXPECT_EQ(RequestLogon(), c.accepted);
  }
  EXPECT_NE(LogonToken(), token);  // every accepted logon brings a fresh token
}

TEST_F(ServiceRoadTest, VersionDecision) {
  const struct {
    const char* mode;
    UpdateDecision decision;
  } cases[] = {
      {"", UpdateDecision::kNone},
      {"offer-update", UpdateDecision::kOffer},
      {"force-update", UpdateDecision::kForced},
      {"404", UpdateDecision::kNone},
      {"proxy-try-again", UpdateDecision::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    if (*c.mode != '\0') {
      ASSERT_TRUE(service_->SetFault("tmpjson/getWindowVersion.json", c.mode, "&times=1"));
    }
    VersionRecord record;
    RequestVersionRecord(record);
    EXPECT_EQ(DecideUpdate(record), c.decision);
    if (c.decision == UpdateDecision::kOffer) {
      EXPECT_EQ(record.m_LatestVersion, u"1.0.5");
      EXPECT_EQ(record.m_UpdateUrl.rfind(u"http://127.0.0.1:", 0), 0u);
      EXPECT_FALSE(record.m_UnsupportedMessage.m_TChinese.empty());
    }
  }
}

TEST_F(ServiceRoadTest, TableOfContentsNormalisedAndSortedToTheFirstDataSet) {
  TocGroupMap groups;
  const auto first = ReadTableOfContents(HttpGetTrimmed(DocumentAddress(Constants::PATH_TOC_WIN_E)), groups);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, u"hkmainboard");
  ASSERT_GE(groups.size(), 3u);
  EXPECT_EQ(groups.begin()->first, u"group1");
  const TocGroupRecord& group3 = groups.at(u"group3");
  EXPECT_EQ(group3.m_DataSets.at(u"dataset9").m_Name, u"textforms");
  EXPECT_EQ(group3.m_DataSets.at(u"dataset9").m_Title.m_English, u"techleaders(textforms)");
  EXPECT_EQ(group3.m_DataSets.at(u"dataset9").m_Title.m_TChinese, u"科技龍頭(文字)");
}

TEST_F(ServiceRoadTest, DataSetsEncryptedPlainAndInTextForms) {
  const std::optional<DataSetContent> encrypted = LoadDataSet(u"hkmainboard");
  ASSERT_TRUE(encrypted.has_value());
  EXPECT_EQ(encrypted->m_Planets.size(), 801u);
  EXPECT_TRUE(encrypted->m_Planets[0].m_IsCentre);
  ASSERT_TRUE(encrypted->m_Header.has_value());
  EXPECT_FALSE(encrypted->m_Header->m_CategoryTitles.empty());

  ASSERT_TRUE(service_->SetFault("data/hkmainboard.json", "plain"));
  const std::optional<DataSetContent> plain = LoadDataSet(u"hkmainboard");
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->m_Planets.size(), 801u);

  // The same stocks written with texts for numbers give the same planets.
  const std::optional<DataSetContent> regular = LoadDataSet(u"techleaders");
  const std::optional<DataSetContent> text_forms = LoadDataSet(u"textforms");
  ASSERT_TRUE(regular && text_forms);
  ASSERT_EQ(text_forms->m_Planets.size(), regular->m_Planets.size());
  EXPECT_FLOAT_EQ(*text_forms->m_Planets[0].m_Size, 60 * 0.02f);
  for (size_t i = 1; i < regular->m_Planets.size(); ++i) {
    const StockValues& stock = regular->m_Planets[i];
    bool found = false;
    for (const StockValues& other : text_forms->m_Planets) {
      if (other.m_StockCode != stock.m_StockCode) continue;
      found = true;
      EXPECT_EQ(other.m_Size, stock.m_Size);
      EXPECT_EQ(other.m_Distance, stock.m_Distance);
      EXPECT_EQ(other.m_AngularSpeed, stock.m_AngularSpeed);
      EXPECT_EQ(other.m_CoreColour, stock.m_CoreColour);
      EXPECT_EQ(other.m_Categories, stock.m_Categories);
      EXPECT_EQ(other.m_Names.m_SChinese, stock.m_Names.m_SChinese);
    }
    EXPECT_TRUE(found) << stock.m_StockCode;
  }
}

TEST_F(ServiceRoadTest, ChosenDocumentsAtTheDataSetAndTableOfContentsAddresses) {
  char path[] = "/tmp/kavlen-document-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  const auto serve = [&](const std::string& body, const std::string& at) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << body;
    return service_->SetFault(at, "document", "&times=2&file=" + platform::PercentEncode(path));
  };

  ASSERT_TRUE(serve(R"({"center": {"size": 60}, "stocks": [{"symbol": "1", "stocparams": {"size": 0}}]})",
                    "data/hkmainboard.json"));
  testing::internal::CaptureStdout();
  EXPECT_FALSE(LoadDataSet(u"hkmainboard").has_value());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "INVALID size\n");

  ASSERT_TRUE(serve(R"({"Group 1": {"title": {"english": "No data sets"}}})", "data/toc_win_e.json"));
  TocGroupMap groups;
  EXPECT_FALSE(ReadTableOfContents(HttpGetTrimmed(DocumentAddress(Constants::PATH_TOC_WIN_E)), groups));
  EXPECT_TRUE(groups.empty()) << "a rejected table is not kept";
  unlink(path);

  // Served once more from a file that is gone: the service refuses the command.
  EXPECT_FALSE(service_->SetFault("data/hkmainboard.json", "document", "&file=" + platform::PercentEncode(path)));
  // And the corrected document, the service's own, loads.
  service_->ClearFaults();
  EXPECT_TRUE(LoadDataSet(u"hkmainboard").has_value());
}

}  // namespace
