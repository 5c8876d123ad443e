/*
 * Checks that PercentEncode keeps only the unreserved characters and encodes every other byte,
 * UTF-8 included. CheckedRelativePath encodes each segment of a path from an answer, or refuses
 * the path with nullopt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/url_encoding.h"

namespace {

TEST(UrlEncodingTest, PercentEncodingKeepsAValueInOnePiece) {
  EXPECT_EQ(platform::PercentEncode("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(platform::PercentEncode("a&b#c?d/e f=g%"), "a%26b%23c%3Fd%2Fe%20f%3Dg%25");
  EXPECT_EQ(platform::PercentEncode("\xE4\xB8\x80"), "%E4%B8%80");
}

// '%' is encoded to %25, so "b%2e" stays literal and never becomes a dot. Parent steps, schemes,
// queries, fragments, backslashes, line breaks and "dir:1/a.png" are refused, while "1:a.png" has
// its colon encoded.
TEST(UrlEncodingTest, PathsFromAnswersAreEncodedBySegmentOrRefused) {
  const struct {
    std::string path;
    std::optional<std::string> checked;
  } cases[] = {
      {"images/ad 1.png", "images/ad%201.png"},
      {"a/./b%2e.png", "a/./b%252e.png"},
      {"..", std::nullopt},
      {"images/../../etc/passwd", std::nullopt},
      {"http://elsewhere/x.png", std::nullopt},
      {"file:x.png", std::nullopt},
      {"a.png?token=x", std::nullopt},
      {"a.png#x", std::nullopt},
      {"a\\..\\b.png", std::nullopt},
      {"a\r\nHost: x", std::nullopt},
      {"dir:1/a.png", std::nullopt},
      {"1:a.png", "1%3Aa.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(platform::CheckedRelativePath(c.path), c.checked);
  }
}

}  // namespace
