/*
 * These tests cover the request log in three parts. MaskQuery replaces the values of username,
 * password and token keys with ***, whatever their case or percent-encoding. FormatLogLine builds
 * one line: UTC time with milliseconds, status, escaped path, masked query or "-", and fault or
 * "-". RequestLog keeps each recorded line in memory and also appends it to a file that must open
 * when the log is built. Text and Clear act on the memory copy only, and the file keeps both its
 * earlier content and every recorded line.
 */
#include "tools/demo_service/request_log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace demo_service {
namespace {

TEST(MaskQuery, HidesTheAccountNamePasswordAndTokenWhateverTheirSpelling) {
  struct Case {
    std::string query;
    std::string masked;
  };
  // Masking goes by key alone. "pass%77ord" decodes to password and is hidden, while "passwords"
  // is a different key and stays. A bare "token" gains "=***", each repeated key is hidden, empty
  // pairs between && survive, and company stays readable.
  const Case cases[] = {
      {"", ""},
      {"code=00005", "code=00005"},
      {"code=00005&token=abc", "code=00005&token=***"},
      {"username=ab12&password=ab12&company=VELTRANO", "username=***&password=***&company=VELTRANO"},
      {"Password=x&TOKEN=y", "Password=***&TOKEN=***"},
      {"pass%77ord=x", "pass%77ord=***"},
      {"token", "token=***"},
      {"token=a&token=b", "token=***&token=***"},
      {"a=1&&b=2", "a=1&&b=2"},
      {"passwords=x", "passwords=x"},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskQuery(c.query), c.masked) << c.query;
}

TEST(FormatLogLine, WritesTimeStatusPathQueryAndFault) {
  // The epoch milliseconds end in 123, which is why every expected line carries .123 before the Z.
  const auto time = std::chrono::system_clock::time_point(std::chrono::milliseconds(1716307680123));
  struct Case {
    std::string target;
    int status;
    std::string fault;
    std::string line;
  };
  const Case cases[] = {
      {"/tavoro-sarvane-api/service/StockQuote?code=00005&token=abc", 200, "",
       "2024-05-21T16:08:00.123Z 200 /tavoro-sarvane-api/service/StockQuote code=00005&token=*** -"},
      {"/tavoro-sarvane-api/data/toc_win_e.json", 500, "500",
       "2024-05-21T16:08:00.123Z 500 /tavoro-sarvane-api/data/toc_win_e.json - 500"},
      {"/a b\tc?x=\x01\xFF", 404, "", "2024-05-21T16:08:00.123Z 404 /a%20b%09c x=%01%FF -"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatLogLine(time, c.status, c.target, c.fault), c.line);
}

TEST(RequestLog, KeepsLinesInMemoryAndAppendsThemToTheFile) {
  // mkstemp fills in the XXXXXX in place and returns an open descriptor. Closing it leaves an
  // empty file for the log to append to.
  char path[] = "/tmp/demo_service_log_XXXXXX";
  const int descriptor = mkstemp(path);
  ASSERT_NE(descriptor, -1);
  close(descriptor);
  {
    // Content written before the log opens must still lead the file afterwards, which shows the
    // log appends rather than truncates.
    std::ofstream earlier(path);
    earlier << "earlier line\n";
  }
  {
    // The inner scope ends the log before the file is read back.
    RequestLog log(path);
    log.Record(200, "/tavoro-sarvane-api/service/GenLogonToken?username=u&password=secret1&company=c", "");
    log.Record(401, "/tavoro-sarvane-api/data/toc_win_e.json?token=secret2", "");
    const std::string text = log.Text();
    EXPECT_NE(text.find(" 200 /tavoro-sarvane-api/service/GenLogonToken username=***&password=***&company=c -\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 401 /tavoro-sarvane-api/data/toc_win_e.json token=*** -\n"), std::string::npos);
    // Clear empties only the in-memory text; the file read below still holds both recorded
    // requests.
    log.Clear();
    EXPECT_EQ(log.Text(), "");
  }
  std::ifstream file(path);
  std::stringstream content;
  content << file.rdbuf();
  std::remove(path);
  const std::string written = content.str();
  // rfind at position 0 tests for a prefix: the earlier line must still come first.
  EXPECT_EQ(written.rfind("earlier line\n", 0), 0u);
  EXPECT_NE(written.find("GenLogonToken"), std::string::npos);
  EXPECT_NE(written.find("toc_win_e.json"), std::string::npos);
  // Neither secret1 nor secret2 reached the file, so masking is applied before lines are written.
  EXPECT_EQ(written.find("secret"), std::string::npos);
}

TEST(RequestLog, RefusesAFileItCannotOpen) {
  EXPECT_THROW(RequestLog("/nonexistent-folder/log.txt"), std::runtime_error);
}

}  // namespace
}  // namespace demo_service
