// The feed answers in the forms the client's readers must cope with, switched
// on by fault modes.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>

#include "tools/demo_service/asset_paths.h"
#include "tools/demo_service/demo_service.h"
#include "tools/demo_service/tests/test_support.h"

namespace demo_service {
namespace {

using test_support::ParseJson;
using test_support::StringMember;

// Each test gets its own service on free ports and logs on before it starts. The sample market is
// built once for the whole suite and handed to each service.
class FeedForms : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_Market = new SampleMarket(1, 0); }
  static void TearDownTestSuite() {
    delete s_Market;
    s_Market = nullptr;
  }

  void SetUp() override {
    ServiceConfig config;
    // The account must match the logon request below, or no token would be issued.
    config.account = {"demoacct0001", "Secr3tPass99", "VELTRANO"};
    config.contentKey = test_support::kTestContentKey;
    m_Service = std::make_unique<DemoService>(config, *s_Market);
    // Passing 0 for both ports lets the service pick free ports, which Start returns.
    const ServicePorts ports = m_Service->Start(0, 0);
    m_Client = std::make_unique<httplib::Client>("127.0.0.1", ports.service);
    m_Control = std::make_unique<httplib::Client>("127.0.0.1", ports.control);
    const auto logon =
        m_Client->Get("/" + FromBase("service/GenLogonToken?username=demoacct0001&password=Secr3tPass99&company=VELTRANO"));
    m_Token = StringMember(ParseJson(logon->body), "token");
  }

  // A feed answer as UTF-8 JSON, whichever encoding it came in.
  rapidjson::Document Feed(const std::string& path) {
    std::string body = m_Client->Get("/" + FromBase(path) + "?token=" + m_Token)->body;
    // A body that starts with the UTF-16LE byte order mark is converted after the mark is dropped;
    // any other body is taken as UTF-8.
    if (body.rfind("\xFF\xFE", 0) == 0) body = test_support::Utf16LeToUtf8(body.substr(2));
    return ParseJson(body);
  }

  int SetFault(const std::string& path, const std::string& mode) {
    // Returns the control server's status: 200 when the fault was set, and 400 when the mode does
    // not fit the path.
    return m_Control->Get("/fault?path=" + path + "&mode=" + mode)->status;
  }

  static SampleMarket* s_Market;
  std::unique_ptr<DemoService> m_Service;
  std::unique_ptr<httplib::Client> m_Client;
  std::unique_ptr<httplib::Client> m_Control;
  std::string m_Token;
};

// The static member is defined outside the class.
SampleMarket* FeedForms::s_Market = nullptr;

TEST_F(FeedForms, MissingLanguageLeavesOutEverySimplifiedMember) {
  // One prefix pattern puts the fault on every feed under tmpjson/.
  ASSERT_EQ(SetFault("tmpjson/*", "missing-language"), 200);
  const struct {
    const char* path;
    const char* member;
  } cases[] = {{"tmpjson/getAdBox.json", "small_ad_url"},
               {"tmpjson/getAdBox.json", "full_ad_url"},
               {"tmpjson/getCommentary.json", "content"},
               {"tmpjson/getWatchBanner.json", "link"}};
  // In each member the simplified Chinese text must be gone while the English text stays.
  for (const auto& c : cases) {
    const rapidjson::Document answer = Feed(c.path);
    ASSERT_TRUE(answer.HasMember(c.member)) << c.path;
    EXPECT_FALSE(answer[c.member].HasMember("schinese")) << c.path << " " << c.member;
    EXPECT_FALSE(StringMember(answer[c.member], "english").empty()) << c.path << " " << c.member;
  }
  // The company feed loses it as well, inside its nested logo member.
  const rapidjson::Document companies = Feed("tmpjson/getCompanyInfo.json");
  EXPECT_FALSE(companies["companies"][0]["Comment_logo"].HasMember("schinese"));
}

TEST_F(FeedForms, BadTimeAndEmptyLinkApplyToTheirOwnFeeds) {
  ASSERT_EQ(SetFault("tmpjson/getCommentary.json", "bad-time"), 200);
  ASSERT_EQ(SetFault("tmpjson/getWatchBanner.json", "empty-link"), 200);
  // With bad-time, the commentary's update time becomes a fixed eight-digit string.
  EXPECT_EQ(StringMember(Feed("tmpjson/getCommentary.json"), "last_update"), "20240521");
  const rapidjson::Document banner = Feed("tmpjson/getWatchBanner.json");
  // empty-link empties the link in all three languages but leaves the banner image in place.
  for (const char* language : {"english", "tchinese", "schinese"}) {
    EXPECT_EQ(StringMember(banner["link"], language), "") << language;
    EXPECT_FALSE(StringMember(banner["banner_url"], language).empty()) << language;
  }
  // Both modes are refused on other feeds, and missing-language is refused on data sets.
  EXPECT_EQ(SetFault("tmpjson/getAdBox.json", "bad-time"), 400);
  EXPECT_EQ(SetFault("tmpjson/getAdBox.json", "empty-link"), 400);
  EXPECT_EQ(SetFault("data/*", "missing-language"), 400);
}

}  // namespace
}  // namespace demo_service
