/*
 * Tests the webservice request helpers in three groups. The first runs against the demo service
 * through the LoggedOnServiceTest fixture, whose service_ sets faults and counts requests from the
 * service's log. The second serves exact bytes from a FixedAnswerServer in this process, for
 * bodies the demo service would not send. The third checks rules that need no server: the
 * failed-answer rule and table-of-contents text normalisation. Request counts are compared after
 * ClearLog, so each count covers only the calls made since then.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/http_client.h"
#include "platform/image_texture.h"
#include "platform/unicode.h"
#include "tests/webservice/fixed_answer_server.h"
#include "tests/webservice/logged_on_service.h"
#include "tools/demo_service/content_cipher.h"
#include "webservice/constants.h"
#include "webservice/content_decryption.h"
#include "webservice/http_requests.h"
#include "webservice/json_parse.h"
#include "webservice/json_validate.h"
#include "webservice/request_address.h"
#include "webservice/texture_download.h"

namespace {

// Expected and actual texts are converted to UTF-8 so that EXPECT_EQ compares std::string values.
std::string Utf8(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

// ---- Against the demo service, counting requests in its log ----

using DemoServiceTest = LoggedOnServiceTest;

TEST_F(DemoServiceTest, DataSetIsOneRequestWhenEncryptedAndTwoWhenPlain) {
  const std::string address = DataSetAddress(u"hkmainboard");
  const std::u16string decrypted = DownloadWebContentEnc(address);
  EXPECT_TRUE(IsValidJsonText(decrypted));
  EXPECT_EQ(service_->CountRequests("data/hkmainboard.json"), 1);

  ASSERT_TRUE(service_->SetFault("data/hkmainboard.json", "plain"));
  // The log is cleared after the fault is set, so the count of 2 covers only the plain download.
  service_->ClearLog();
  const std::u16string plain = DownloadWebContentEnc(address);
  EXPECT_EQ(service_->CountRequests("data/hkmainboard.json"), 2);
  // The plain reading must give the same text as the decrypted one.
  EXPECT_EQ(plain, decrypted);
}

// Only the decrypted text was validated on the way; the loaders test a plain one.
TEST_F(DemoServiceTest, DataSetDownloadTellsWhetherItFoundTheTextValid) {
  const std::string address = DataSetAddress(u"hkmainboard");
  bool found_valid = false;
  DownloadWebContentEnc(address, &found_valid);
  EXPECT_TRUE(found_valid);
  ASSERT_TRUE(service_->SetFault("data/hkmainboard.json", "plain"));
  DownloadWebContentEnc(address, &found_valid);
  EXPECT_FALSE(found_valid);
}

TEST_F(DemoServiceTest, FailedAnswersAreEmptyOrHoldAProxyText) {
  const struct {
    const char* mode;
    bool failed;  // by the failed-answer rule; the rest must fail to parse
  } cases[] = {
      {"proxy-not-retrieved", true}, {"proxy-refused", true}, {"proxy-try-again", true},
      {"empty", true},               {"404", true},           {"500", true},
      {"cut", true},                 {"oversized", true},     {"garbage", false},
  };
  // Without a fault the document must not count as a failed answer, so each later result is due to
  // its fault alone.
  const std::string address = DocumentAddress(Constants::PATH_AD_BOX);
  EXPECT_FALSE(IsFailedAnswer(HttpGetString(address)));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ASSERT_TRUE(service_->SetFault("tmpjson/getAdBox.json", c.mode, "&times=1"));
    const std::u16string text = HttpGetString(address);
    EXPECT_EQ(IsFailedAnswer(text), c.failed);
    if (!c.failed) {
      JsonValue root;
      // A garbage answer passes the failed-answer rule; it must then be refused by the parser with
      // std::invalid_argument.
      EXPECT_THROW(ParseJsonText(text, root), std::invalid_argument);
    }
  }
}

TEST_F(DemoServiceTest, EncryptedDocumentsLoadWhicheverReadingIsValid) {
  // Plaintexts as the service might encrypt them, served byte for byte.
  const struct {
    const char* what;
    std::string plaintext_utf8;
    std::u16string expected;
  } cases[] = {
      {"ASCII document", "{\"a\":1}", u"{\"a\":1}"},
      {"Chinese inside a string: whole units", "{\"a\":\"\xE4\xB8\xAD\"}", u"{\"a\":\"\u4E2D\"}"},
      {"leading byte-order mark dropped", "\xEF\xBB\xBF{\"a\":1}", u"{\"a\":1}"},
      {"non-ASCII outside strings: low bytes", "{\"a\":1,\xC2\xA0\"b\":2}", u"{\"a\":1,\"b\":2}"},
  };
  std::map<std::string, FixedAnswerServer::Answer> answers;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Each plaintext is encrypted with the fixture's content key and served as is at "/0", "/1",
    // and so on.
    answers["/" + std::to_string(i)] = {200, demo_service::EncryptContent(cases[i].plaintext_utf8, ContentKey())};
  }
  const FixedAnswerServer server(answers);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const std::string path = "/" + std::to_string(i);
    EXPECT_EQ(Utf8(DownloadWebContentEnc(server.Address(path))), Utf8(cases[i].expected));
    // Exactly one request per path means the download did not fall back to a second, plain
    // request.
    EXPECT_EQ(server.Requests(path), 1) << "no plain-text request";
  }
}

TEST_F(DemoServiceTest, NamesAndCodesReachTheServiceAsOneEncodedValue) {
  // A data-set name is narrowed to the low byte of each unit, then encoded.
  EXPECT_NE(DataSetAddress(u"caf\u00E9\u4E2D").find("/data/caf%E9-.json?token="), std::string::npos);
  DownloadWebContentEnc(DataSetAddress(u"a&b#c?d/e"));
  HttpGetTrimmed(StockQuoteAddress("00&x=1#?/"));
  const std::string log = service_->Log();
  // Each of & # ? / is percent-encoded, so the name reaches the service as one path segment and
  // the code as one query value; the log shows the token as ***.
  EXPECT_NE(log.find("/tavoro-sarvane-api/data/a%26b%23c%3Fd%2Fe.json token=***"), std::string::npos) << log;
  EXPECT_NE(log.find("/tavoro-sarvane-api/service/StockQuote code=00%26x%3D1%23%3F%2F&token=***"), std::string::npos)
      << log;
}

TEST_F(DemoServiceTest, EachHelperReadsTheServicesDocuments) {
  const struct {
    const char* what;
    std::function<std::u16string()> request;
    const char* path;
    int requests;
  } cases[] = {
      {"UTF-16LE answer with byte-order mark", [] { return HttpGetText(DocumentAddress(Constants::PATH_COMPANY_INFO)); },
       "tmpjson/getCompanyInfo.json", 1},
      {"answer without byte-order mark", [] { return HttpGetText(DocumentAddress(Constants::PATH_AD_BOX)); },
       "tmpjson/getAdBox.json", 2},
      {"UTF-8 commentary", [] { return HttpGetUtf8(DocumentAddress(Constants::PATH_COMMENTARY)); },
       "tmpjson/getCommentary.json", 2},
      {"table of contents without white space",
       [] { return HttpGetTrimmed(DocumentAddress(Constants::PATH_TOC_WIN_E)).stripped; }, "data/toc_win_e.json", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The log is cleared per case, so each request count covers only that helper's call.
    service_->ClearLog();
    const std::u16string text = c.request();
    EXPECT_TRUE(IsValidJsonText(text)) << Utf8(text.substr(0, 200));
    EXPECT_EQ(service_->CountRequests(c.path), c.requests);
  }
}

TEST_F(DemoServiceTest, ImagesDownloadAsBytesAndRefuseUnsafePaths) {
  const std::optional<std::string> bytes = DownloadImageBytes("tavoro-sarvane-api/images/info/group1_en.png");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_TRUE(platform::DecodeImageSize(*bytes).has_value());

  service_->ClearLog();
  // Both a ".." path and an absolute address on another host are refused; the empty log below
  // shows they were refused before any request was sent.
  EXPECT_FALSE(DownloadImageBytes("tavoro-sarvane-api/../secret.png").has_value());
  EXPECT_FALSE(DownloadImageBytes("http://elsewhere/x.png").has_value());
  EXPECT_EQ(service_->Log(), "") << "a refused path makes no request";

  ASSERT_TRUE(service_->SetFault("images/info/group1_en.png", "garbage"));
  // 77 is a marker value: a failed DownloadTexture must leave the texture id unchanged.
  unsigned int texture = 77;
  EXPECT_FALSE(DownloadTexture("tavoro-sarvane-api/images/info/group1_en.png", texture));
  EXPECT_EQ(texture, 77u);
}

// ---- Byte-exact bodies from a server in this process ----

struct BodyCase {
  const char* what;
  std::function<std::u16string(const std::string&)> request;
  FixedAnswerServer::Answer answer;
  std::u16string expected;
};

// Raw and Stripped wrap HttpGetTrimmed so that it fits BodyCase's request signature.
std::u16string Raw(const std::string& address) { return HttpGetTrimmed(address).raw; }
std::u16string Stripped(const std::string& address) { return HttpGetTrimmed(address).stripped; }

TEST(HttpBodiesTest, EachHelperReadsItsBodyAsTheRulesSay) {
  // UTF-16LE with a byte-order mark: FF FE, then "A" as 41 00 and "B" as 42 00.
  const std::string bom_ab("\xFF\xFE\x41\x00\x42\x00", 6);
  const BodyCase cases[] = {
      {"text with BOM", HttpGetText, {200, bom_ab}, u"AB"},
      {"text with BOM, odd byte count", HttpGetText, {200, bom_ab.substr(0, 5)}, u"A"},
      {"text with BOM alone", HttpGetText, {200, "\xFF\xFE"}, u""},
      {"text with BOM, zero unit", HttpGetText, {200, std::string("\xFF\xFE\x41\x00\x00\x00\x42\x00", 8)}, u"A"},
      {"text without BOM", HttpGetText, {200, "{\"a\":\"\xE4\xB8\xAD\"}"}, u"{\"a\":\"\u4E2D\"}"},
      {"text with BOM, status 404", HttpGetText, {404, bom_ab}, u""},
      {"utf8 cut after last brace", HttpGetUtf8, {200, "{\"a\":1}\r\n"}, u"{\"a\":1}"},
      {"utf8 without brace", HttpGetUtf8, {200, "no brace"}, u"no brace"},
      {"utf8 ill-formed", HttpGetUtf8, {200, "{\"a\":\"x\xFFy\"}"}, u"{\"a\":\"x\uFFFDy\"}"},
      {"string as UTF-8", HttpGetString, {200, "\xE4\xB8\xAD\xC2\xA0"}, u"\u4E2D\u00A0"},
      {"string as Latin-1", HttpGetString, {200, "caf\xE9"}, u"caf\u00E9"},
      {"string, 404 page", HttpGetString, {404, "Connection refused"}, u""},
      {"trimmed raw", Raw, {200, " { \"a\" : \"\xE4\xB8\xAD\xC2\xA0\" }\n"}, u" { \"a\" : \"\u4E2D\u00A0\" }\n"},
      {"trimmed copy", Stripped, {200, " { \"a\" : \"\xE4\xB8\xAD\xC2\xA0\" }\n"}, u"{\"a\":\"\u4E2D\u00A0\"}"},
      {"trimmed raw after Latin-1 BOM", Raw, {200, "\xFF\xFE{ }"}, u"{}"},
      {"trimmed copy after Latin-1 BOM", Stripped, {200, "\xFF\xFE{ }"}, u"{}"},
  };
  std::map<std::string, FixedAnswerServer::Answer> answers;
  // Each case is served at its index, "/0", "/1", and so on, with its own status and body.
  for (size_t i = 0; i < std::size(cases); ++i) answers["/" + std::to_string(i)] = cases[i].answer;
  platform::HttpGlobalInit();
  const FixedAnswerServer server(answers);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(Utf8(cases[i].request(server.Address("/" + std::to_string(i)))), Utf8(cases[i].expected));
  }
}

TEST(HttpBodiesTest, FailedAnswerRule) {
  const struct {
    std::u16string text;
    bool failed;
  } cases[] = {
      {u"", true},
      {u"<html>The requested URL could not be retrieved</html>", true},
      {u"<p>Connection refused</p>", true},
      {u"Please try the request again.", true},
      {u"connection refused", false},
      {u"{\"success\":\"true\"}", false},
  };
  // Matching is case-sensitive: "Connection refused" counts as failed, but "connection refused"
  // does not.
  for (const auto& c : cases) EXPECT_EQ(IsFailedAnswer(c.text), c.failed) << Utf8(c.text);
}

TEST(HttpBodiesTest, NormaliseTocTextShortensBlankRunsAndLowerCases) {
  // Worked example: the double space becomes one, the single space between "Kong" and "Stocks"
  // goes, a run of three becomes two, and É is left in capitals.
  EXPECT_EQ(NormaliseTocText(u"Hong  Kong Stocks "), u"hong kongstocks ");
  EXPECT_EQ(NormaliseTocText(u"A   B\u00C9"), u"a  b\u00C9");
}

}  // namespace
