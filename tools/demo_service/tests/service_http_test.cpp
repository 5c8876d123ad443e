// The service over real HTTP on 127.0.0.1, as the client and the end-to-end
// tests meet it: addresses, encodings, tokens, fault modes and the request log.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "tools/demo_service/asset_paths.h"
#include "tools/demo_service/dataset_document.h"
#include "tools/demo_service/demo_service.h"
#include "tools/demo_service/tests/test_support.h"

namespace demo_service {
namespace {

using test_support::ParseJson;
using test_support::StringMember;

// The single account the service accepts in SetUp; kLogonQuery carries exactly these three values.
constexpr char kUser[] = "demoacct0001";
constexpr char kPassword[] = "Secr3tPass99";
constexpr char kLogonQuery[] = "service/GenLogonToken?username=demoacct0001&password=Secr3tPass99&company=VELTRANO";
// The eight-byte PNG signature, compared as a prefix of every image body.
constexpr char kPngSignature[] = "\x89PNG\r\n\x1A\n";

// Each test gets a fresh DemoService on its own ports, with one client for the API port and one
// for the control port. It also gets a token fetched in SetUp. The sample market is shared by the
// whole suite.
class ServiceOverHttp : public ::testing::Test {
 protected:
  // The market is built once for all tests and freed in TearDownTestSuite.
  static void SetUpTestSuite() { s_Market = new SampleMarket(1, 0); }
  static void TearDownTestSuite() {
    delete s_Market;
    s_Market = nullptr;
  }

  void SetUp() override {
    ServiceConfig config;
    config.account = {kUser, kPassword, "VELTRANO"};
    config.contentKey = test_support::kTestContentKey;
    m_Service = std::make_unique<DemoService>(config, *s_Market);
    // Both ports come back in m_Ports, and every client connects through them rather than through
    // fixed numbers.
    m_Ports = m_Service->Start(0, 0);
    m_Client = MakeClient(m_Ports.service);
    m_Control = MakeClient(m_Ports.control);
    // Every test starts with a working token; checking its 32-character length here keeps a broken
    // logon from showing up as failures elsewhere.
    m_Token = StringMember(ParseJson(Get(kLogonQuery)->body), "token");
    ASSERT_EQ(m_Token.size(), 32u);
  }

  // The 20-second read timeout outlasts the 1-second delay and the 4-second trickle used below, so
  // those complete. A service that hangs still fails the test rather than stalling it.
  static std::unique_ptr<httplib::Client> MakeClient(int port) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_connection_timeout(5);
    client->set_read_timeout(20);
    return client;
  }

  // A service path below the API root, query included.
  httplib::Result Get(const std::string& pathAndQuery) { return m_Client->Get("/" + FromBase(pathAndQuery)); }

  // The same with this test's token added to the query.
  httplib::Result GetWithToken(const std::string& path) {
    // "data/x.json" becomes "data/x.json?token=…" and "service/StockQuote?code=00005" becomes
    // "…&token=…".
    return Get(path + (path.find('?') == std::string::npos ? "?token=" : "&token=") + m_Token);
  }

  // Expects status 200. On a failed connection it returns an empty string, so the caller's parse
  // fails instead of crashing.
  std::string Body(const std::string& path) {
    const auto result = GetWithToken(path);
    EXPECT_TRUE(result && result->status == 200) << path;
    return result ? result->body : std::string();
  }

  // Control commands are plain paths on the control port, not under the API root.
  httplib::Result Control(const std::string& command) { return m_Control->Get(command); }

  // Stopping the service ends a request held by `mode` (delay or trickle) at once.
  void ExpectStoppingCutsShort(const std::string& mode) {
    // A 600-second hold keeps the request open far longer than the test ever waits.
    ASSERT_EQ(Control("/fault?path=data/toc_win_e.json&seconds=600&mode=" + mode)->status, 200);
    // The request runs on its own thread because it blocks until the service stops.
    std::thread request([this] { GetWithToken("data/toc_win_e.json"); });
    // Wait until the request has arrived and is held.
    for (int i = 0; i < 500 && Control("/log")->body.find(" " + mode + "\n") == std::string::npos; ++i) {
      // Polls the log up to 500 times at 10 ms, about 5 seconds, for a line ending in the mode
      // name. The test takes that line to mean the request is being held.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto started = std::chrono::steady_clock::now();
    m_Service->Stop();
    request.join();
    // 30 seconds is far below the 600-second hold, so passing shows Stop ended the request rather
    // than the hold running out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
  }

  static SampleMarket* s_Market;
  std::unique_ptr<DemoService> m_Service;
  ServicePorts m_Ports;
  std::unique_ptr<httplib::Client> m_Client;
  std::unique_ptr<httplib::Client> m_Control;
  std::string m_Token;
};

SampleMarket* ServiceOverHttp::s_Market = nullptr;

TEST_F(ServiceOverHttp, LogonIssuesAFreshTokenEachTimeAndRefusesAnyOtherAccount) {
  const rapidjson::Document second = ParseJson(Get(kLogonQuery)->body);
  ASSERT_TRUE(second["success"].GetBool());
  // Each logon issues a new token, and the earlier token is not revoked.
  EXPECT_NE(StringMember(second, "token"), m_Token);
  EXPECT_EQ(GetWithToken("data/toc_win_e.json")->status, 200);  // the first token still works

  // Wrong password, user or company, a missing company and an empty query all get HTTP 200 with
  // success false and no token member.
  for (const char* query : {"username=demoacct0001&password=wrong&company=VELTRANO",
                            "username=other&password=Secr3tPass99&company=VELTRANO",
                            "username=demoacct0001&password=Secr3tPass99&company=OTHER",
                            "username=demoacct0001&password=Secr3tPass99", ""}) {
    const auto result = Get(std::string("service/GenLogonToken?") + query);
    ASSERT_TRUE(result && result->status == 200) << query;
    const rapidjson::Document answer = ParseJson(result->body);
    EXPECT_FALSE(answer["success"].GetBool()) << query;
    EXPECT_FALSE(answer.HasMember("token")) << query;
  }
}

// For each address: no token gives 401 "No logon token found", and a token the service never
// issued gives 401 "invalid logon token". This test's token gives 200.
TEST_F(ServiceOverHttp, EveryAddressButTheLogonNeedsATokenThisServiceIssued) {
  for (const std::string path :
       {"tmpjson/getWindowVersion.json", "data/toc_win_e.json", "data/hkmainboard.json", "service/StockQuote?code=00005",
        "proxy/StockChart.jsp?code=00005", "tmpjson/getAdBox.json", "tmpjson/getCommentary.json",
        "tmpjson/getCompanyInfo.json", "tmpjson/getWatchBanner.json", "images/ads/small_en.png"}) {
    const auto missing = Get(path);
    ASSERT_TRUE(missing) << path;
    EXPECT_EQ(missing->status, 401) << path;
    EXPECT_EQ(missing->body, "No logon token found") << path;
    // Appends the foreign token with ? or &, depending on whether the path already has a query.
    const auto foreign = Get(path + (path.find('?') == std::string::npos ? "?" : "&") + "token=0123abcd");
    EXPECT_EQ(foreign->status, 401) << path;
    EXPECT_EQ(foreign->body, "invalid logon token") << path;
    EXPECT_EQ(GetWithToken(path)->status, 200) << path;
  }
}

TEST_F(ServiceOverHttp, DataSetsArriveAsUtf16LeEncryptedUnderTheContentKey) {
  const auto result = GetWithToken("data/techleaders.json");
  ASSERT_TRUE(result && result->status == 200);
  EXPECT_EQ(result->get_header_value("Content-Type"), "application/octet-stream");
  // A multiple of 16 bytes matches the block size of the ECB decryption below.
  ASSERT_EQ(result->body.size() % 16, 0u);
  std::string expected = test_support::AsciiAsUtf16Le(DataSetDocument(*s_Market->FindDataSet("techleaders")));
  // The document becomes UTF-16LE and is then padded with zero bytes to the body length. The
  // decrypted body must equal it byte for byte, padding included.
  expected.resize(result->body.size(), '\0');
  EXPECT_EQ(test_support::DecryptEcb(result->body, test_support::kTestContentKey), expected);
}

TEST_F(ServiceOverHttp, DocumentsArriveInTheEncodingEachClientReaderExpects) {
  enum class Encoding { Ascii, Utf8WithLineEnd, Utf16WithMark };
  struct Case {
    std::string path;
    Encoding encoding;
    const char* requiredMember;
  };
  const Case cases[] = {
      {"tmpjson/getWindowVersion.json", Encoding::Ascii, "supported_version"},
      {"data/toc_win_e.json", Encoding::Ascii, "Group 1"},
      {"service/StockQuote?code=600001", Encoding::Ascii, "UPDATETIME"},
      {"tmpjson/getAdBox.json", Encoding::Ascii, "full_ad_url"},
      {"tmpjson/getCommentary.json", Encoding::Utf8WithLineEnd, "content"},
      {"tmpjson/getCompanyInfo.json", Encoding::Utf16WithMark, "companies"},
      {"tmpjson/getWatchBanner.json", Encoding::Utf16WithMark, "link"},
  };
  for (const Case& c : cases) {
    std::string body = Body(c.path);
    switch (c.encoding) {
      case Encoding::Ascii:
        EXPECT_TRUE(test_support::IsAscii(body)) << c.path;
        break;
      case Encoding::Utf8WithLineEnd:
        EXPECT_FALSE(test_support::IsAscii(body)) << c.path;
        // Commentary is UTF-8 with non-ASCII text and must end on "}\r\n".
        EXPECT_EQ(body.substr(body.size() - 3), "}\r\n") << c.path;
        break;
      case Encoding::Utf16WithMark:
        // These feeds start with the FF FE byte-order mark; the rest is UTF-16LE and is converted
        // to UTF-8 before parsing.
        ASSERT_EQ(body.substr(0, 2), "\xFF\xFE") << c.path;
        body = test_support::Utf16LeToUtf8(body.substr(2));
        break;
    }
    const rapidjson::Document document = ParseJson(body);
    ASSERT_FALSE(document.HasParseError()) << c.path;
    EXPECT_TRUE(document.HasMember(c.requiredMember)) << c.path;
  }
}

TEST_F(ServiceOverHttp, BothRequestsOfOneCommentaryReadGetTheSameAnswer) {
  const std::string first = Body("tmpjson/getCommentary.json");
  const std::string second = Body("tmpjson/getCommentary.json");
  EXPECT_EQ(first, second);
  for (const std::string& body : {first, second}) {
    const rapidjson::Document commentary = ParseJson(body);
    EXPECT_FALSE(StringMember(commentary, "company_id").empty());
    // last_update must be 15 characters long; the bad-time form further down shortens it to 8.
    EXPECT_EQ(StringMember(commentary, "last_update").size(), 15u);
    EXPECT_FALSE(StringMember(commentary["content"], "schinese").empty());
  }
}

TEST_F(ServiceOverHttp, QuotesAndChartsAnswerForEveryStockAndOnlyForThem) {
  // The last stock of one data set, so the test covers more than the first entries.
  const StockRecord& stock = s_Market->FindDataSet("shenzhena")->stocks.back();
  const rapidjson::Document quote = ParseJson(Body("service/StockQuote?code=" + stock.code));
  ASSERT_TRUE(quote.HasMember(stock.code.c_str()));
  for (const char* field : {"CODE", "NONIMAL", "HIGH", "LOW", "CHG", "TURNOVER"}) {
    const std::string value = StringMember(quote[stock.code.c_str()], field);
    EXPECT_FALSE(value.empty()) << field;
    // No field may contain a space, unlike the blanks quote form with its grouped digits.
    EXPECT_EQ(value.find(' '), std::string::npos) << field;
  }
  EXPECT_EQ(StringMember(quote[stock.code.c_str()], "CODE"), stock.code);

  // An unknown code still gets 200, with only UPDATETIME: the same shape as the missing-field form
  // without a stock.
  const rapidjson::Document unknown = ParseJson(Body("service/StockQuote?code=999999999"));
  EXPECT_EQ(unknown.MemberCount(), 1u);
  EXPECT_TRUE(unknown.HasMember("UPDATETIME"));

  const auto chart = GetWithToken("proxy/StockChart.jsp?code=" + stock.code);
  ASSERT_TRUE(chart && chart->status == 200);
  EXPECT_EQ(chart->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(chart->body.rfind(kPngSignature, 0), 0u);
  // Charts, unlike quotes, answer 404 for an unknown code.
  EXPECT_EQ(GetWithToken("proxy/StockChart.jsp?code=999999999")->status, 404);
}

TEST_F(ServiceOverHttp, EveryPictureAndPageThatAnAnswerNamesIsServed) {
  std::vector<std::string> pictures;
  std::vector<std::string> links;
  // Pushes three URLs per call, one for each language, which explains the counts asserted below.
  const auto collect = [](const rapidjson::Value& languages, std::vector<std::string>& into) {
    for (const char* language : {"english", "tchinese", "schinese"}) into.push_back(StringMember(languages, language));
  };
  const rapidjson::Document toc = ParseJson(Body("data/toc_win_e.json"));
  for (const auto& group : toc.GetObject()) collect(group.value["intro_page"], pictures);
  const rapidjson::Document ads = ParseJson(Body("tmpjson/getAdBox.json"));
  collect(ads["small_ad_url"], pictures);
  collect(ads["full_ad_url"], pictures);
  const rapidjson::Document companies =
      ParseJson(test_support::Utf16LeToUtf8(Body("tmpjson/getCompanyInfo.json").substr(2)));
  for (const auto& company : companies["companies"].GetArray()) collect(company["Comment_logo"], pictures);
  const rapidjson::Document banner = ParseJson(test_support::Utf16LeToUtf8(Body("tmpjson/getWatchBanner.json").substr(2)));
  collect(banner["banner_url"], pictures);
  collect(banner["link"], links);
  links.push_back(StringMember(ParseJson(Body("tmpjson/getWindowVersion.json")), "update_url"));

  // 9 is three toc groups, 6 is the small and full ads, 9 is three companies, and 3 is the banner;
  // each group, ad, company and the banner contributes three languages.
  ASSERT_EQ(pictures.size(), 9u + 6u + 9u + 3u);
  for (const std::string& path : pictures) {
    // Picture paths are relative to the server root and still need the token.
    const auto result = m_Client->Get("/" + path + "?token=" + m_Token);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, 200) << path;
    EXPECT_EQ(result->body.rfind(kPngSignature, 0), 0u) << path;
  }
  // The browser opens these without a token.
  const std::string base = "http://127.0.0.1:" + std::to_string(m_Ports.service);
  for (const std::string& link : links) {
    // Links are absolute URLs on the service port; stripping that base leaves the path that is
    // requested.
    ASSERT_EQ(link.rfind(base + "/", 0), 0u) << link;
    const auto result = m_Client->Get(link.substr(base.size()));
    ASSERT_TRUE(result) << link;
    EXPECT_EQ(result->status, 200) << link;
    EXPECT_EQ(result->get_header_value("Content-Type"), "text/html; charset=utf-8") << link;
  }
}

TEST_F(ServiceOverHttp, UnknownAddressesAreNotFound) {
  // All of these miss, including a data-set name that is empty before ".json".
  for (const std::string path : {"data/nosuch.json", "data/.json", "images/ads/small_xx.png", "tmpjson/getNothing.json",
                                 "www/other.html"}) {
    const auto result = GetWithToken(path);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, 404) << path;
  }
  // The same file under a different API root is not found either.
  EXPECT_EQ(m_Client->Get("/other-api/data/toc_win_e.json?token=" + m_Token)->status, 404);
}

TEST_F(ServiceOverHttp, EachFaultModeSwitchesOnAndOffForItsPath) {
  using Check = std::function<void(const httplib::Result&, const std::string& regular)>;
  // status, contains and versions build reusable checks. Each check receives the faulted result
  // and the regular body fetched before the fault.
  const auto status = [](int expected) {
    return Check([expected](const httplib::Result& result, const std::string&) {
      ASSERT_TRUE(result);
      EXPECT_EQ(result->status, expected);
    });
  };
  const auto contains = [](const std::string& text) {
    return Check([text](const httplib::Result& result, const std::string&) {
      ASSERT_TRUE(result);
      EXPECT_EQ(result->status, 200);
      EXPECT_NE(result->body.find(text), std::string::npos);
    });
  };
  const auto versions = [](const char* supported, const char* latest) {
    return Check([supported, latest](const httplib::Result& result, const std::string&) {
      ASSERT_TRUE(result);
      const rapidjson::Document record = ParseJson(result->body);
      EXPECT_EQ(StringMember(record, "supported_version"), supported);
      EXPECT_EQ(StringMember(record, "latest_version"), latest);
    });
  };
  struct Case {
    std::string command;  // query of /fault without the path
    std::string pattern;
    std::string request;
    Check check;
  };
  // Each case gives a command, the path pattern it applies to, and the request that should meet
  // the fault.
  const Case cases[] = {
      {"mode=404", "tmpjson/getAdBox.json", "tmpjson/getAdBox.json", status(404)},
      {"mode=500", "tmpjson/getAdBox.json", "tmpjson/getAdBox.json", status(500)},
      {"mode=empty", "tmpjson/getAdBox.json", "tmpjson/getAdBox.json",
       [](const httplib::Result& result, const std::string&) {
         ASSERT_TRUE(result);
         EXPECT_EQ(result->status, 200);
         EXPECT_EQ(result->body, "");
       }},
      {"mode=proxy-not-retrieved", "data/toc_win_e.json", "data/toc_win_e.json",
       contains("The requested URL could not be retrieved")},
      {"mode=proxy-refused", "service/StockQuote", "service/StockQuote?code=00005", contains("Connection refused")},
      {"mode=proxy-try-again", "tmpjson/getWatchBanner.json", "tmpjson/getWatchBanner.json",
       contains("Please try the request again")},
      {"mode=garbage", "images/*", "images/ads/small_en.png",
       [](const httplib::Result& result, const std::string& regular) {
         ASSERT_TRUE(result);
         EXPECT_EQ(result->status, 200);
         // Garbage replaces the image with 512 bytes whose first 8 differ from the regular PNG
         // signature.
         EXPECT_EQ(result->body.size(), 512u);
         EXPECT_NE(result->body.substr(0, 8), regular.substr(0, 8));
       }},
      {"mode=plain", "data/techleaders.json", "data/techleaders.json",
       [](const httplib::Result& result, const std::string&) {
         ASSERT_TRUE(result);
         // Plain serves the data set as its unencrypted document, and only data sets accept it.
         EXPECT_EQ(result->body, DataSetDocument(*s_Market->FindDataSet("techleaders")));
       }},
      {"mode=delay&seconds=1", "tmpjson/getCompanyInfo.json", "tmpjson/getCompanyInfo.json",
       [](const httplib::Result& result, const std::string& regular) {
         ASSERT_TRUE(result);
         EXPECT_EQ(result->body, regular);
       }},
      {"mode=cut", "data/techleaders.json", "data/techleaders.json",
       [](const httplib::Result& result, const std::string& regular) {
         // A cut answer may fail outright or arrive shorter than the regular body.
         EXPECT_TRUE(!result || result->body.size() < regular.size());
       }},
      {"mode=oversized&bytes=100000", "data/toc_win_e.json", "data/toc_win_e.json",
       [](const httplib::Result& result, const std::string& regular) {
         ASSERT_TRUE(result);
         ASSERT_EQ(result->body.size(), 100000u);
         EXPECT_EQ(result->body.substr(0, regular.size()), regular);
         // The regular body is padded with spaces up to exactly the requested byte count.
         EXPECT_EQ(result->body.find_first_not_of(' ', regular.size()), std::string::npos);
       }},
      {"mode=offer-update", "tmpjson/getWindowVersion.json", "tmpjson/getWindowVersion.json",
       versions("1.0.4", "1.0.5")},
      {"mode=force-update", "tmpjson/getWindowVersion.json", "tmpjson/getWindowVersion.json",
       versions("1.0.5", "1.0.5")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " on " + c.pattern);
    // The regular answer is fetched before the fault is set, so every check and the final
    // comparison have something to compare against.
    const std::string regular = Body(c.request);
    ASSERT_EQ(Control("/fault?path=" + c.pattern + "&" + c.command)->status, 200);
    const auto started = std::chrono::steady_clock::now();
    c.check(GetWithToken(c.request), regular);
    if (c.command.find("delay") != std::string::npos) {
      EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    }
    // Takes the mode name from the command. "mode=delay&seconds=1" gives substr(5, 10 - 5), which
    // is "delay". For "mode=404", find returns npos, so the length is huge and substr runs to the
    // end, giving "404".
    const std::string mode = c.command.substr(5, c.command.find('&') - 5);
    // The log line for a faulted request ends with the mode name.
    EXPECT_NE(Control("/log")->body.find(" " + mode + "\n"), std::string::npos);

    // Clearing by the same pattern must restore the exact regular answer.
    ASSERT_EQ(Control("/clear?path=" + c.pattern)->status, 200);
    const auto after = GetWithToken(c.request);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 200);
    EXPECT_EQ(after->body, regular);
  }
}

TEST_F(ServiceOverHttp, ARefusedLogonTurnsAwayTheRightAccountUntilCleared) {
  // refuse-logon turns away even the right account. /clear with no path removes it, along with any
  // other fault.
  ASSERT_EQ(Control("/fault?path=service/GenLogonToken&mode=refuse-logon")->status, 200);
  EXPECT_FALSE(ParseJson(Get(kLogonQuery)->body)["success"].GetBool());
  ASSERT_EQ(Control("/clear")->status, 200);
  EXPECT_TRUE(ParseJson(Get(kLogonQuery)->body)["success"].GetBool());
}

TEST_F(ServiceOverHttp, AFaultGivenACountEndsByItself) {
  // A pattern given with the API root is stored without it, as /faults shows. times=2 counts
  // requests across every path the pattern matches, then the fault removes itself.
  ASSERT_EQ(Control("/fault?path=/tavoro-sarvane-api/data/*&mode=500&times=2")->status, 200);
  EXPECT_EQ(Control("/faults")->body, "data/* 500 times=2\n");
  EXPECT_EQ(GetWithToken("data/toc_win_e.json")->status, 500);
  EXPECT_EQ(GetWithToken("data/banking.json")->status, 500);
  EXPECT_EQ(GetWithToken("data/toc_win_e.json")->status, 200);
  EXPECT_EQ(Control("/faults")->body, "");
}

TEST_F(ServiceOverHttp, TheControlPortRefusesMalformedCommands) {
  // Each is refused: an unknown mode, a missing mode or path, delay without seconds or above 600,
  // trickle without seconds or with 0, plain on a non-data-set, bytes with a mode that takes none,
  // times=0, non-numeric bytes, and refuse-logon away from the logon address.
  for (const std::string command :
       {"/fault?path=data/*&mode=sometimes", "/fault?path=data/*", "/fault?mode=500",
        "/fault?path=data/*&mode=delay", "/fault?path=data/*&mode=delay&seconds=601",
        "/fault?path=data/*&mode=trickle", "/fault?path=data/*&mode=trickle&seconds=0",
        "/fault?path=tmpjson/getAdBox.json&mode=plain", "/fault?path=data/*&mode=500&bytes=10",
        "/fault?path=data/*&mode=500&times=0", "/fault?path=data/*&mode=oversized&bytes=x",
        "/fault?path=service/StockQuote&mode=refuse-logon"}) {
    const auto result = Control(command);
    ASSERT_TRUE(result) << command;
    EXPECT_EQ(result->status, 400) << command;
    EXPECT_EQ(result->body.rfind("error: ", 0), 0u) << command;
  }
  // No refused command leaves a fault behind.
  EXPECT_EQ(Control("/faults")->body, "");
  // Clearing a pattern that has no fault answers 404.
  EXPECT_EQ(Control("/clear?path=data/*")->status, 404);
  EXPECT_EQ(Control("/tavoro-sarvane-api/data/toc_win_e.json")->status, 404);
  // Nor does the service answer control commands on its own port.
  EXPECT_EQ(m_Client->Get("/fault?path=data/*&mode=500")->status, 404);
}

TEST_F(ServiceOverHttp, TheRequestLogHasALinePerRequestWithoutAnySecret) {
  ASSERT_EQ(Control("/clear-log")->status, 200);
  GetWithToken("service/StockQuote?code=00005");
  Get(kLogonQuery);
  const std::string log = Control("/log")->body;
  const std::string time = "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z";
  // The anchored pattern asks for exactly two lines, in request order. The token, username and
  // password are masked, and the fault column is "-".
  EXPECT_TRUE(std::regex_search(log, std::regex("^" + time +
                                                " 200 /tavoro-sarvane-api/service/StockQuote code=00005&token=\\*\\*\\* -\n" +
                                                time +
                                                " 200 /tavoro-sarvane-api/service/GenLogonToken "
                                                "username=\\*\\*\\*&password=\\*\\*\\*&company=VELTRANO -\n$")))
      << log;
  // Neither the password nor this test's token appears anywhere in the log.
  EXPECT_EQ(log.find(kPassword), std::string::npos);
  EXPECT_EQ(log.find(m_Token), std::string::npos);
  ASSERT_EQ(Control("/clear-log")->status, 200);
  EXPECT_EQ(Control("/log")->body, "");
}

TEST_F(ServiceOverHttp, StoppingCutsShortADelayInProgress) { ExpectStoppingCutsShort("delay"); }

TEST_F(ServiceOverHttp, StoppingCutsShortATrickleInProgress) { ExpectStoppingCutsShort("trickle"); }

// The answer that a client's abort alone should end: the head at once, bytes
// faster than the client's stall limit (1 byte/s) through the whole hold, and
// the regular body in the end.
TEST_F(ServiceOverHttp, ATrickleSendsTheHeadAtOnceThenBytesThroughTheHoldThenTheWholeBody) {
  using Clock = std::chrono::steady_clock;
  // Matches the seconds=4 set on the control port below.
  constexpr auto kHold = std::chrono::seconds(4);
  const std::string regular = Body("data/techleaders.json");
  ASSERT_EQ(Control("/fault?path=data/techleaders.json&mode=trickle&seconds=4")->status, 200);
  EXPECT_EQ(Control("/faults")->body, "data/techleaders.json trickle seconds=4\n");

  // Every callback stamps a time, so the gaps between entries measure how long the connection
  // stayed silent.
  std::vector<Clock::time_point> arrivals{Clock::now()};  // the request, the head, then each piece of body
  std::string length;
  std::string body;
  const auto result = m_Client->Get(
      "/" + FromBase("data/techleaders.json?token=" + m_Token),
      [&](const httplib::Response& head) {
        arrivals.push_back(Clock::now());
        length = head.get_header_value("Content-Length");
        return true;
      },
      [&](const char* data, std::size_t size) {
        arrivals.push_back(Clock::now());
        body.append(data, size);
        return true;
      });
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  // The head announces the full regular length up front, before the hold begins.
  EXPECT_EQ(length, std::to_string(regular.size()));
  EXPECT_EQ(body, regular);
  // The whole exchange lasts at least the hold.
  EXPECT_GE(arrivals.back() - arrivals.front(), kHold);
  Clock::duration longestSilence{};
  for (std::size_t i = 1; i < arrivals.size(); ++i) {
    longestSilence = std::max(longestSilence, arrivals[i] - arrivals[i - 1]);
  }
  // No gap may reach half the hold, 2 seconds; otherwise the trickle would be a delay in disguise.
  EXPECT_LT(longestSilence, kHold / 2)
      << "nothing arrived for " << std::chrono::duration_cast<std::chrono::milliseconds>(longestSilence).count() << " ms";
  EXPECT_NE(Control("/log")->body.find(" 200 /tavoro-sarvane-api/data/techleaders.json token=*** trickle\n"),
            std::string::npos);
}

// The sockets this process holds open (the service runs in it).
std::set<std::string> OpenSockets() {
  // Linux lists each open descriptor under /proc/self/fd as a link; sockets read as "socket:…". A
  // failed read leaves an empty string, which is skipped.
  std::set<std::string> sockets;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (target.rfind("socket:", 0) == 0) sockets.insert(target);
  }
  return sockets;
}

// A trickle holds a server thread for minutes: one whose client hung up must
// end, closing the service's end of the connection.
TEST_F(ServiceOverHttp, AClientThatHangsUpEndsItsTrickle) {
  // A 600-second trickle, so the thread ends only if the hang-up is noticed.
  ASSERT_EQ(Control("/fault?path=data/techleaders.json&mode=trickle&seconds=600")->status, 200);
  const std::set<std::string> before = OpenSockets();
  {
    const auto client = MakeClient(m_Ports.service);
    bool bytesCame = false;
    client->Get("/" + FromBase("data/techleaders.json?token=" + m_Token), [&](const char*, std::size_t) {
      bytesCame = true;
      // Returning false from the content receiver makes httplib abort the download and drop the
      // connection.
      return false;  // hangs up
    });
    EXPECT_TRUE(bytesCame);
  }
  const auto onlyThoseBefore = [&] {
    const std::set<std::string> now = OpenSockets();
    // std::includes on two sorted sets asks whether every socket open now was already open before,
    // meaning the service has closed its end.
    return std::includes(before.begin(), before.end(), now.begin(), now.end());
  };
  // Polls every 50 ms for up to 30 seconds, well short of the 600-second hold.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!onlyThoseBefore() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(onlyThoseBefore()) << "the service still holds the connection";
}

// The feed answers in the forms the client's readers must cope with.
TEST_F(ServiceOverHttp, FeedFormsLeaveOutSimplifiedCutTheTimeAccentTheCommentaryOrEmptyTheLinks) {
  const auto feed = [this](const std::string& path) {
    std::string body = Body(path);
    // UTF-16 feeds are recognized by their FF FE mark and converted before parsing; the others are
    // parsed as they come.
    if (body.rfind("\xFF\xFE", 0) == 0) body = test_support::Utf16LeToUtf8(body.substr(2));
    return ParseJson(body);
  };
  ASSERT_EQ(Control("/fault?path=tmpjson/*&mode=missing-language")->status, 200);
  const struct {
    const char* path;
    const char* member;
  } cases[] = {{"tmpjson/getAdBox.json", "small_ad_url"},
               {"tmpjson/getAdBox.json", "full_ad_url"},
               {"tmpjson/getCommentary.json", "content"},
               {"tmpjson/getWatchBanner.json", "link"}};
  for (const auto& c : cases) {
    const rapidjson::Document answer = feed(c.path);
    ASSERT_TRUE(answer.HasMember(c.member)) << c.path;
    EXPECT_FALSE(answer[c.member].HasMember("schinese")) << c.path << " " << c.member;
    EXPECT_FALSE(StringMember(answer[c.member], "english").empty()) << c.path << " " << c.member;
  }
  EXPECT_FALSE(feed("tmpjson/getCompanyInfo.json")["companies"][0]["Comment_logo"].HasMember("schinese"));

  // Clearing everything first lets two faults, one per feed, stand side by side.
  ASSERT_EQ(Control("/clear")->status, 200);
  ASSERT_EQ(Control("/fault?path=tmpjson/getCommentary.json&mode=bad-time")->status, 200);
  ASSERT_EQ(Control("/fault?path=tmpjson/getWatchBanner.json&mode=empty-link")->status, 200);
  // bad-time shortens last_update to 8 characters from the usual 15.
  EXPECT_EQ(StringMember(feed("tmpjson/getCommentary.json"), "last_update"), "20240521");
  ASSERT_EQ(Control("/fault?path=tmpjson/getCommentary.json&mode=accented")->status, 200);
  const std::string accented = StringMember(feed("tmpjson/getCommentary.json")["content"], "english");
  EXPECT_NE(accented.find("\xC3\x89lan"), std::string::npos) << accented;  // "Élan" in UTF-8
  // The final two bytes form a single UTF-8 character, so a reader that cuts by bytes would split
  // it.
  EXPECT_EQ(accented.substr(accented.size() - 2), "\xC3\xA9") << "ends on an accented letter";
  const rapidjson::Document banner = feed("tmpjson/getWatchBanner.json");
  for (const char* language : {"english", "tchinese", "schinese"}) {
    // empty-link blanks every language's link while the banner pictures stay.
    EXPECT_EQ(StringMember(banner["link"], language), "") << language;
    EXPECT_FALSE(StringMember(banner["banner_url"], language).empty()) << language;
  }
  // These feed modes are refused on feeds that lack the matching member, and missing-language
  // outside tmpjson.
  for (const char* refused : {"/fault?path=tmpjson/getAdBox.json&mode=bad-time",
                              "/fault?path=tmpjson/getAdBox.json&mode=empty-link",
                              "/fault?path=tmpjson/getAdBox.json&mode=accented",
                              "/fault?path=data/*&mode=missing-language"}) {
    EXPECT_EQ(Control(refused)->status, 400) << refused;
  }
}

}  // namespace
}  // namespace demo_service
