// The application's own shutdown while both feed workers wait on held
// answers: it cancels their requests and waits for them before it releases
// the HTTP library. A process of its own: after it, no request can be made.
// The answers trickle, so no stall limit ends a request that was not cancelled.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/game_state.h"
#include "orbitapp/sarvane.h"
#include "tests/support/child_process.h"
#include "tests/webservice/logged_on_service.h"
#include "webservice/feeds/feed_refresh.h"
#include "webservice/feeds/feed_workers.h"

namespace {

namespace fs = std::filesystem;

// The screens are not part of this test: empty ones stand in for them.
class CEmptyScreen : public IGameState {
 public:
  void Update(float) override {}
  void Enter() override {}
  void Exit() override {}
};

TEST(SarvaneShutdown, CancelsAndWaitsForTheFeedWorkers) {
  const std::unique_ptr<DemoServiceProcess> service = StartServiceAndLogOn();
  ASSERT_NE(service, nullptr);
  // The shutdown writes Config.txt into the working folder.
  const fs::path folder = fs::temp_directory_path() / ("kavlen-shutdown-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);
  for (int id = E_INFO_STATE; id <= E_AD_BOX_STATE; ++id) {
    GameStateRegistry().Register(id, [] { return std::make_shared<CEmptyScreen>(); });
  }
  auto app = std::make_shared<CSarvane>();
  app->Start();

  ASSERT_TRUE(service->SetFault("tmpjson/*", "trickle", "&seconds=120"));
  auto banner = std::make_shared<CommentaryBanner>();
  auto ad_box = std::make_shared<AdBoxInfo>();
  uint64_t now = 0;
  FeedRefresh refresh([&now] { return now; });
  now = FeedRefresh::kAdBoxPeriodMs;
  const FeedRefresh::Events events = refresh.Update(banner, ad_box, 0, true);
  ASSERT_EQ(events.commentary, FeedHandshake::STARTED);
  ASSERT_EQ(events.ad_box, FeedHandshake::STARTED);
  ASSERT_TRUE(WaitUntil(60, [&] {
    return service->CountRequests("tmpjson/getCommentary.json") >= 1 && service->CountRequests("tmpjson/getAdBox.json") >= 1;
  }));
  ASSERT_EQ(RunningFeedWorkers(), 2) << "both workers wait on their answers";

  const auto start = std::chrono::steady_clock::now();
  app->Stop();
  EXPECT_EQ(RunningFeedWorkers(), 0) << "the workers ended before the shutdown returned";
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "cancelled requests end at once";
  EXPECT_EQ(CommentaryThreadState.load(), FETCH_DONE);
  EXPECT_EQ(AdBoxThreadState.load(), FETCH_DONE);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
}

}  // namespace
