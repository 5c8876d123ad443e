// Closing the program while both feed workers wait on delayed answers: the
// shutdown cancels their requests, waits for them well within the request
// time-out and only then releases the HTTP library. A process of its own:
// after it, no request can be made.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "tests/webservice/logged_on_service.h"
#include "webservice/feeds/feed_refresh.h"
#include "webservice/feeds/feed_workers.h"

namespace {

TEST(FeedShutdown, EndsWaitingWorkersWithinTheTimeOutAndKeepsTheirFeeds) {
  const std::unique_ptr<DemoServiceProcess> service = StartServiceAndLogOn();
  ASSERT_NE(service, nullptr);
  auto banner = std::make_shared<CommentaryBanner>();
  banner->Update();
  const std::u16string content = banner->CurrentContent();
  ASSERT_FALSE(content.empty());
  auto ad_box = std::make_shared<AdBoxInfo>();

  ASSERT_TRUE(service->SetFault("tmpjson/*", "delay", "&seconds=120"));
  service->ClearLog();
  uint64_t now = 0;
  FeedRefresh refresh([&now] { return now; });
  now = 35000;
  const FeedRefresh::Events events = refresh.Update(banner, ad_box, 0, true);
  ASSERT_EQ(events.commentary, FeedHandshake::STARTED);
  ASSERT_EQ(events.ad_box, FeedHandshake::STARTED);
  for (int i = 0; i < 200 && (service->CountRequests("tmpjson/getCommentary.json") < 1 ||
                              service->CountRequests("tmpjson/getAdBox.json") < 1);
       ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_EQ(RunningFeedWorkers(), 2) << "both workers wait on their answers";

  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(ShutdownWebAccess());
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(waited, FeedWorkerShutdownBound());
  EXPECT_LT(waited, std::chrono::seconds(5)) << "cancelled requests end at once";
  EXPECT_EQ(RunningFeedWorkers(), 0);
  EXPECT_EQ(CommentaryThreadState.load(), FETCH_DONE);
  EXPECT_EQ(AdBoxThreadState.load(), FETCH_DONE);
  EXPECT_EQ(banner->CurrentContent(), content);
}

}  // namespace
