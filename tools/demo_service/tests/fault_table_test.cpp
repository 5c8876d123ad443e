/*
 * Checks the fault table: that fault mode names read back, which modes a path pattern may carry,
 * how a request path picks its fault, that counted faults run out, that patterns may carry the API
 * root, and the size of an oversized body. Set returns an empty string on success and an error
 * text on refusal. Take returns the fault for a path, or nothing.
 */
#include "tools/demo_service/fault_table.h"

#include <gtest/gtest.h>

namespace demo_service {
namespace {

// A remaining count of -1 is the default here; the counted test passes 2 so the fault ends after
// two requests.
Fault Of(FaultMode mode, int remaining = -1) {
  Fault fault;
  fault.mode = mode;
  fault.remaining = remaining;
  return fault;
}

TEST(FaultModeNames, EveryModeHasANameThatReadsBack) {
  // Walks every enumerator up to RefuseLogon, which the loop treats as the last one; each name
  // must map back to the same mode.
  for (int i = 0; i <= static_cast<int>(FaultMode::RefuseLogon); ++i) {
    const auto mode = static_cast<FaultMode>(i);
    EXPECT_EQ(FaultModeFromName(FaultModeName(mode)), mode) << FaultModeName(mode);
  }
  EXPECT_EQ(FaultModeFromName("cut-body"), std::nullopt);
  EXPECT_EQ(FaultModeFromName(""), std::nullopt);
}

TEST(FaultTable, RefusesModesOnPathsTheyCannotChange) {
  struct Case {
    std::string pattern;
    FaultMode mode;
    bool accepted;
  };
  // A mode may only be set on patterns whose answers it can change. A plain data set is allowed
  // only under data/, except for the table-of-contents file. An update offer is allowed only on
  // the version feed, not on a tmpjson/ prefix, and logon refusal only on the logon path. A lone *
  // matches everything, while an empty pattern is refused.
  const Case cases[] = {
      {"data/hkmainboard.json", FaultMode::PlainDataSet, true},
      {"data/*", FaultMode::PlainDataSet, true},
      {"data/toc_win_e.json", FaultMode::PlainDataSet, false},
      {"tmpjson/getAdBox.json", FaultMode::PlainDataSet, false},
      {"tmpjson/getWindowVersion.json", FaultMode::OfferUpdate, true},
      {"tmpjson/*", FaultMode::ForceUpdate, false},
      {"service/GenLogonToken", FaultMode::RefuseLogon, true},
      {"service/StockQuote", FaultMode::RefuseLogon, false},
      {"*", FaultMode::ServerError, true},
      {"", FaultMode::ServerError, false},
  };
  for (const Case& c : cases) {
    FaultTable table;
    EXPECT_EQ(table.Set(c.pattern, Of(c.mode)).empty(), c.accepted) << c.pattern << " " << FaultModeName(c.mode);
  }
}

// Matching order: an exact path first, then the longest matching prefix pattern, then *.
TEST(FaultTable, AnExactPathWinsOverPrefixesAndALongerPrefixOverAShorterOne) {
  FaultTable table;
  ASSERT_EQ(table.Set("*", Of(FaultMode::ServerError)), "");
  ASSERT_EQ(table.Set("images/*", Of(FaultMode::Garbage)), "");
  ASSERT_EQ(table.Set("images/ads/small_en.png", Of(FaultMode::EmptyBody)), "");
  EXPECT_EQ(table.Take("images/ads/small_en.png")->mode, FaultMode::EmptyBody);
  EXPECT_EQ(table.Take("images/ads/small_tc.png")->mode, FaultMode::Garbage);
  EXPECT_EQ(table.Take("service/StockQuote")->mode, FaultMode::ServerError);

  // Clear reports whether the pattern was present, so a second clear of the same pattern returns
  // false.
  ASSERT_TRUE(table.Clear("*"));
  EXPECT_FALSE(table.Clear("*"));
  EXPECT_EQ(table.Take("service/StockQuote"), std::nullopt);
  table.ClearAll();
  EXPECT_EQ(table.Take("images/ads/small_en.png"), std::nullopt);
}

TEST(FaultTable, AFaultWithACountEndsAfterThatManyRequests) {
  FaultTable table;
  ASSERT_EQ(table.Set("service/StockQuote", Of(FaultMode::NotFound, 2)), "");
  EXPECT_TRUE(table.Take("service/StockQuote"));
  // After one of its two requests, the listing shows path, status and one remaining time.
  EXPECT_EQ(table.Listing(), "service/StockQuote 404 times=1\n");
  EXPECT_TRUE(table.Take("service/StockQuote"));
  // The third request finds nothing, and the finished entry is gone from the listing.
  EXPECT_FALSE(table.Take("service/StockQuote"));
  EXPECT_EQ(table.Listing(), "");
}

TEST(FaultTable, PatternsMayBeGivenWithTheApiRoot) {
  // The API root prefix and a leading slash are both stripped, whether or not the slash is there.
  EXPECT_EQ(NormaliseFaultPattern("/tavoro-sarvane-api/data/x.json"), "data/x.json");
  EXPECT_EQ(NormaliseFaultPattern("tavoro-sarvane-api/data/*"), "data/*");
  EXPECT_EQ(NormaliseFaultPattern("/service/StockQuote"), "service/StockQuote");
  EXPECT_EQ(NormaliseFaultPattern("*"), "*");
}

TEST(OversizedBodyBytes, ExceedsTheClientsCapForThePathUnlessASizeIsGiven) {
  constexpr std::size_t kMiB = 1024 * 1024;
  Fault fault = Of(FaultMode::Oversized);
  // Without a size, the body exceeds the client's cap for that path by 1 MiB: 129 MiB for a data
  // set, and 17 MiB for the table of contents and for images. A given size is used as it is.
  EXPECT_EQ(OversizedBodyBytes(fault, "data/hkmainboard.json"), 129 * kMiB);
  EXPECT_EQ(OversizedBodyBytes(fault, "data/toc_win_e.json"), 17 * kMiB);
  EXPECT_EQ(OversizedBodyBytes(fault, "images/ads/full_en.png"), 17 * kMiB);
  fault.bytes = 4096;
  EXPECT_EQ(OversizedBodyBytes(fault, "data/hkmainboard.json"), 4096u);
}

}  // namespace
}  // namespace demo_service
