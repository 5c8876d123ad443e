// The feeds against the demo service: the worker's record, failed answers,
// the odd forms the readers must cope with, and a worker waiting on a slow
// answer. No display: nothing here makes a texture.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/image_texture.h"
#include "tests/webservice/logged_on_service.h"
#include "webservice/constants.h"
#include "webservice/feeds/ad_box_info.h"
#include "webservice/feeds/commentary_banner.h"
#include "webservice/feeds/feed_refresh.h"
#include "webservice/feeds/feed_workers.h"
#include "webservice/feeds/watch_banner.h"
#include "webservice/http_requests.h"
#include "webservice/texture_download.h"

namespace {

// Request counts and injected faults on the demo service are keyed by these paths.
constexpr char kAdBoxPath[] = "tmpjson/getAdBox.json";
constexpr char kCommentaryPath[] = "tmpjson/getCommentary.json";

// The fixture logs on to a demo service reachable through service_.
class FeedServiceTest : public LoggedOnServiceTest {
 protected:
  // Runs the worker's whole update on the calling thread, using the current service access and
  // real HTTP getters.
  static void RunWorker(AdBoxUpdate& update) { update.Run(CurrentServiceAccess(), HttpGetString, HttpGetBytes); }
};

// Three languages, each with a small and a full picture, give six picture requests after the one
// text request.
TEST_F(FeedServiceTest, TheAdBoxWorkerTakesOneAnswerAndTheSixPictures) {
  AdBoxUpdate update;
  RunWorker(update);
  EXPECT_TRUE(update.AnswerRead());
  EXPECT_EQ(service_->CountRequests(kAdBoxPath), 1) << "one text request";
  EXPECT_EQ(service_->CountRequests("images/ads/"), 6);
  for (int language = 0; language < 3; ++language) {
    // Small and full addresses differ in every language, so neither slot can have been copied into
    // the other.
    EXPECT_NE(update.GetSmallAdUrl(language), update.GetFullAdUrl(language));
    EXPECT_TRUE(update.HasFullAdBytes(language)) << language;
  }
}

// First a good fetch fills both feeds. Then each fault mode makes the text paths answer badly, and
// every reader must keep what it had.
TEST_F(FeedServiceTest, AnAnswerOf500OrAProxyPageKeepsThePreviousContent) {
  AdBoxInfo ad_box;
  ASSERT_TRUE(ad_box.Fetch());
  const std::string small_url = ad_box.m_SmallAds[1]->m_Url;
  ASSERT_FALSE(small_url.empty());
  CommentaryBanner banner;
  banner.Update();
  const CommentaryBanner::Line line = banner.CurrentLine();
  ASSERT_FALSE(line.m_Content.empty());
  ASSERT_FALSE(line.m_LastUpdate.empty());

  for (const char* mode : {"500", "proxy-not-retrieved", "proxy-refused", "proxy-try-again"}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(service_->SetFault(kAdBoxPath, mode));
    ASSERT_TRUE(service_->SetFault(kCommentaryPath, mode));
    // The log is cleared each round, so the picture count below covers only this round's requests.
    service_->ClearLog();
    EXPECT_FALSE(ad_box.Fetch());
    // The updater runs again by hand so that its record can be checked before ApplyUpdate.
    RunWorker(*ad_box.GetUpdater());
    EXPECT_FALSE(ad_box.GetUpdater()->AnswerRead());
    EXPECT_EQ(service_->CountRequests("images/"), 0) << "no picture is requested without an answer";
    ad_box.ApplyUpdate();
    EXPECT_EQ(ad_box.m_SmallAds[1]->m_Url, small_url);
    banner.Update(DocumentAddress(Constants::PATH_COMMENTARY), HttpGetUtf8);
    EXPECT_EQ(banner.CurrentLine().m_Content, line.m_Content);
    EXPECT_EQ(banner.CurrentLine().m_LastUpdate, line.m_LastUpdate);
    // Faults are cleared at the end of each round, before the next mode is set.
    service_->ClearFaults();
  }
}

TEST_F(FeedServiceTest, TheReadersCopeWithAMissingLanguageABadTimeAndAnEmptyLink) {
  AdBoxInfo ad_box;
  ASSERT_TRUE(ad_box.Fetch());
  const std::string simplified = ad_box.m_FullAds[2]->m_Url;
  CommentaryBanner banner;
  banner.Update();
  const std::u16string content = banner.CurrentContent();

  ASSERT_TRUE(service_->SetFault("tmpjson/*", "missing-language"));
  ASSERT_TRUE(ad_box.Fetch());
  EXPECT_EQ(ad_box.m_FullAds[2]->m_Url, simplified) << "the ad box keeps the Simplified address";
  service_->ClearLog();
  RunWorker(*ad_box.GetUpdater());
  EXPECT_EQ(ad_box.GetUpdater()->GetFullAdUrl(2), "") << "the worker's record has none";
  // The Simplified small and full addresses are empty, which leaves 4 of the 6 pictures to
  // request.
  EXPECT_EQ(service_->CountRequests("images/ads/"), 4) << "empty addresses are not requested";
  banner.Update();
  EXPECT_EQ(banner.CurrentContent(), content) << "a commentary without Simplified is rejected";
  banner.FetchCompanyInfo();
  ASSERT_FALSE(banner.Companies().empty());
  // The companies still load, but without a Simplified logo address.
  EXPECT_EQ(banner.Companies().begin()->second->m_LogoUrls[2], "");
  EXPECT_NE(banner.Companies().begin()->second->m_LogoUrls[0], "");

  service_->ClearFaults();
  ASSERT_TRUE(service_->SetFault(kCommentaryPath, "bad-time"));
  banner.Update();
  EXPECT_FALSE(banner.CurrentContent().empty());
  EXPECT_EQ(banner.LastUpdate(), u"") << "a date without time is accepted and shown empty";

  // With every link empty, OpenLink refuses in each language while the banner picture address
  // stays set.
  ASSERT_TRUE(service_->SetFault("tmpjson/getWatchBanner.json", "empty-link"));
  WatchBanner watch_banner;
  ASSERT_TRUE(watch_banner.Fetch());
  for (int language = 0; language < 3; ++language) {
    watch_banner.m_Language = language;
    EXPECT_FALSE(watch_banner.OpenLink([](std::string_view) { return true; })) << language;
    EXPECT_FALSE(watch_banner.Current().m_BannerUrl.empty());
  }
}

// A worker on a slow answer holds its flag RUNNING until the answer arrives;
// the wait for the workers ends with it.
TEST_F(FeedServiceTest, AWorkerWaitingOnADelayedAnswerEndsWithIt) {
  // The answer is held back 3 seconds, and only once.
  ASSERT_TRUE(service_->SetFault(kCommentaryPath, "delay", "&seconds=3&times=1"));
  auto banner = std::make_shared<CommentaryBanner>();
  // The flag is set before the worker starts, and the worker is expected to leave FETCH_DONE in
  // it.
  CommentaryThreadState.store(FETCH_RUNNING);
  ASSERT_TRUE(StartFeedWorker([banner, address = DocumentAddress(Constants::PATH_COMMENTARY)]() mutable {
    CommentaryThreadProc(std::move(banner), address, HttpGetUtf8);
  }));
  // A 1 second wait ends before the 3 second delay, so the wait fails and the flag is still
  // RUNNING.
  EXPECT_FALSE(WaitForFeedWorkers(std::chrono::seconds(1)));
  EXPECT_EQ(CommentaryThreadState.load(), FETCH_RUNNING);
  EXPECT_TRUE(WaitForFeedWorkers(std::chrono::seconds(20)));
  // The exchange checks for DONE and resets the flag to IDLE in one step.
  EXPECT_EQ(CommentaryThreadState.exchange(FETCH_IDLE), FETCH_DONE);
  EXPECT_FALSE(banner->CurrentContent().empty());
}

}  // namespace
