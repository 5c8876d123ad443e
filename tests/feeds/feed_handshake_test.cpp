// The FetchThreadState handshake with a fake clock and slow fake requests,
// real worker threads and real feed objects. Built and run under
// ThreadSanitizer as well (label tsan).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/actor.h"
#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "tests/feeds/feed_test_support.h"
#include "webservice/feeds/feed_refresh.h"
#include "webservice/feeds/feed_workers.h"

namespace {

using feed_test::CommentaryJson;
using Event = FeedHandshake::Event;

// A request that blocks until the test lets it answer, as a slow service does.
class SlowFetch {
 public:
  explicit SlowFetch(std::u16string answer) : m_Answer(std::move(answer)) {}

  // Each request counts itself, wakes WaitForCalls, then blocks until a release is available and
  // uses it up. Each ReleaseOne thus lets exactly one request, present or future, return. The
  // lambda captures this, so the SlowFetch must outlive every request made through it.
  TextFetch AsFetch() {
    return [this](const std::string&) {
      std::unique_lock<std::mutex> lock(m_Mutex);
      ++m_Calls;
      m_Changed.notify_all();
      // The predicate covers spurious wakeups, and it lets a release made before the request
      // arrived be used at once.
      m_Changed.wait(lock, [this] { return m_Released > 0; });
      --m_Released;
      return m_Answer;
    };
  }
  // Lets one waiting (or the next) request answer.
  void ReleaseOne() {
    const std::lock_guard<std::mutex> lock(m_Mutex);
    // Releases are counted rather than flagged, so two calls let two requests through.
    ++m_Released;
    m_Changed.notify_all();
  }
  // Also reaches a request that is already waiting, since the lambda copies the answer only when
  // it returns.
  void SetAnswer(std::u16string answer) {
    const std::lock_guard<std::mutex> lock(m_Mutex);
    m_Answer = std::move(answer);
  }
  bool WaitForCalls(int calls) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    // Gives up after ten seconds and returns false, so a hung worker fails the test instead of
    // blocking it.
    return m_Changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_Calls >= calls; });
  }
  int Calls() {
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Calls;
  }

 private:
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::u16string m_Answer;
  int m_Calls = 0;
  int m_Released = 0;
};

// Polls every 5 ms up to 2000 times, about ten seconds, and returns whether the flag reached the
// state.
bool WaitForState(const FetchFlag& flag, int32_t state) {
  for (int i = 0; i < 2000 && flag.load() != state; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return flag.load() == state;
}

// The fake clock counts milliseconds.
constexpr uint64_t kSecond = 1000;

class FeedHandshakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These flags are globals shared by all tests. A test that starts with a flag other than IDLE
    // would see the wrong events.
    ASSERT_EQ(CommentaryThreadState.load(), FETCH_IDLE);
    ASSERT_EQ(AdBoxThreadState.load(), FETCH_IDLE);
    // The right panel's sprite that the ad box shows its picture on.
    m_AdBoxItem = std::make_shared<CActor>("AdBoxItem");
    m_AdBoxItem->Initialize();
    m_AdBoxItem->GetMesh()->AddQuad("Default");
    m_AdBoxItem->CreateComponent(COMPONENT_GEOMETRY);
  }
  void TearDown() override {
    // A worker may still be blocked in a request; one release for each fetch lets it finish, so
    // that WaitForFeedWorkers can return.
    m_CommentaryFetch.ReleaseOne();
    m_AdBoxFetch.ReleaseOne();
    EXPECT_TRUE(WaitForFeedWorkers(std::chrono::seconds(10)));
    // Resetting the flags after the workers end keeps the next SetUp's checks true, even when a
    // test left a result untaken.
    CommentaryThreadState.store(FETCH_IDLE);
    AdBoxThreadState.store(FETCH_IDLE);
    DestroyAllActors();
  }

  FeedRefresh MakeRefresh() {
    // The third fetch always answers with no bytes.
    FeedFetches fetches{m_CommentaryFetch.AsFetch(), m_AdBoxFetch.AsFetch(),
                        [](const std::string&) { return std::optional<std::string>(); }};
    // The refresh reads its time from m_Now, so the test moves the clock by storing into it.
    return FeedRefresh([this] { return m_Now.load(); }, fetches);
  }
  FeedRefresh::Events UpdateAt(FeedRefresh& refresh, uint64_t ms, bool right_panel_open = true) {
    m_Now = ms;
    // Language 0; passing right_panel_open as false checks that the ad sprite stays hidden.
    return refresh.Update(m_Banner, m_AdBox, 0, right_panel_open);
  }

  std::atomic<uint64_t> m_Now{0};
  SlowFetch m_CommentaryFetch{CommentaryJson(u"c1", u"20130521T093000", u"first")};
  SlowFetch m_AdBoxFetch{u"{\"small_ad_url\":{\"english\":\"en.png\"},\"full_ad_url\":{\"english\":\"full.png\"}}"};
  std::shared_ptr<CommentaryBanner> m_Banner = std::make_shared<CommentaryBanner>();
  std::shared_ptr<AdBoxInfo> m_AdBox = std::make_shared<AdBoxInfo>();
  ActorPtr m_AdBoxItem;
};

// With a fetch of 5 s the commentary starts every 35 s: 30 s after each end.
TEST_F(FeedHandshakeTest, CommentaryRunsOneWorkerAtATimeEvery30SecondsAfterTheLastEnded) {
  FeedRefresh refresh = MakeRefresh();
  // The first start comes 30 s after the refresh was made at time 0, so 29.999 s is still too
  // early.
  EXPECT_EQ(UpdateAt(refresh, 30 * kSecond - 1).commentary, Event::NOTHING);
  EXPECT_EQ(UpdateAt(refresh, 30 * kSecond).commentary, Event::STARTED);
  ASSERT_TRUE(m_CommentaryFetch.WaitForCalls(1));
  // While the worker blocks, updates report nothing and the flag stays RUNNING: only one worker
  // runs at a time.
  for (uint64_t t = 31; t <= 34; ++t) EXPECT_EQ(UpdateAt(refresh, t * kSecond).commentary, Event::NOTHING);
  EXPECT_EQ(CommentaryThreadState.load(), FETCH_RUNNING);

  // The clock reaches 35 s before the release, so the worker ends at 35 s and the next start falls
  // 30 s later, at 65 s.
  m_Now = 35 * kSecond;
  m_CommentaryFetch.ReleaseOne();
  ASSERT_TRUE(WaitForState(CommentaryThreadState, FETCH_DONE));
  EXPECT_EQ(m_Banner->CurrentContent(), u"first") << "the worker stored the texts itself";
  // FINISHED takes the DONE result and puts the flag back to IDLE.
  EXPECT_EQ(UpdateAt(refresh, 35 * kSecond).commentary, Event::FINISHED);
  EXPECT_EQ(CommentaryThreadState.load(), FETCH_IDLE);
  EXPECT_EQ(UpdateAt(refresh, 35 * kSecond).commentary, Event::NOTHING) << "a result is taken once";
  EXPECT_EQ(UpdateAt(refresh, 65 * kSecond - 1).commentary, Event::NOTHING);
  EXPECT_EQ(UpdateAt(refresh, 65 * kSecond).commentary, Event::STARTED);
  EXPECT_TRUE(m_CommentaryFetch.WaitForCalls(2));
  EXPECT_EQ(m_CommentaryFetch.Calls(), 2);
}

// The ad box starts 35 s after the last start; its result is applied on the
// main thread at the first update after the worker ended.
TEST_F(FeedHandshakeTest, AdBoxStartsEvery35SecondsAfterTheLastStartAndIsAppliedOnce) {
  FeedRefresh refresh = MakeRefresh();
  EXPECT_EQ(UpdateAt(refresh, 35 * kSecond - 1).ad_box, Event::NOTHING);
  EXPECT_EQ(UpdateAt(refresh, 35 * kSecond).ad_box, Event::STARTED);
  ASSERT_TRUE(m_AdBoxFetch.WaitForCalls(1));
  EXPECT_EQ(UpdateAt(refresh, 39 * kSecond).ad_box, Event::NOTHING);

  m_AdBoxFetch.ReleaseOne();
  ASSERT_TRUE(WaitForState(AdBoxThreadState, FETCH_DONE));
  // The worker has ended, but m_SmallAds stays untouched until the main thread's update applies
  // the result.
  EXPECT_EQ(m_AdBox->m_SmallAds[0]->m_Url, "") << "nothing is applied before the main thread's update";
  // The result is applied here, but with the right panel folded the sprite stays disabled.
  EXPECT_EQ(UpdateAt(refresh, 40 * kSecond, false).ad_box, Event::FINISHED);
  EXPECT_EQ(m_AdBox->m_SmallAds[0]->m_Url, "en.png");
  EXPECT_FALSE(m_AdBoxItem->IsComponentEnabled(COMPONENT_GEOMETRY)) << "the right panel is folded";
  EXPECT_EQ(UpdateAt(refresh, 40 * kSecond).ad_box, Event::NOTHING);
  EXPECT_EQ(UpdateAt(refresh, 70 * kSecond - 1).ad_box, Event::NOTHING);
  // The period counts 35 s from the previous start at 35 s, not from its end at 40 s.
  EXPECT_EQ(UpdateAt(refresh, 70 * kSecond).ad_box, Event::STARTED);

  // A fetch longer than the period: the next starts at the first update after its result.
  ASSERT_TRUE(m_AdBoxFetch.WaitForCalls(2));
  // 110 s is long past the period, but the worker started at 70 s still runs, so nothing new
  // starts.
  EXPECT_EQ(UpdateAt(refresh, 110 * kSecond).ad_box, Event::NOTHING);
  m_AdBoxFetch.ReleaseOne();
  ASSERT_TRUE(WaitForState(AdBoxThreadState, FETCH_DONE));
  // The first update after DONE only finishes; the next start comes on the update after it, even
  // at the same time.
  EXPECT_EQ(UpdateAt(refresh, 110 * kSecond).ad_box, Event::FINISHED);
  EXPECT_EQ(UpdateAt(refresh, 110 * kSecond).ad_box, Event::STARTED);
}

TEST_F(FeedHandshakeTest, EnteringRestartsBothPeriods) {
  FeedRefresh refresh = MakeRefresh();
  // Entering at 20 s restarts both periods from 20 s, so the commentary is due at 50 s and the ad
  // box at 55 s.
  m_Now = 20 * kSecond;
  refresh.Enter();
  EXPECT_EQ(UpdateAt(refresh, 50 * kSecond - 1).commentary, Event::NOTHING);
  EXPECT_EQ(UpdateAt(refresh, 50 * kSecond).commentary, Event::STARTED);
  EXPECT_EQ(UpdateAt(refresh, 55 * kSecond - 1).ad_box, Event::NOTHING);
  EXPECT_EQ(UpdateAt(refresh, 55 * kSecond).ad_box, Event::STARTED);
}

// Every drawing takes the last update and the commentary together: it never
// shows half of one commentary and half of the next.
TEST_F(FeedHandshakeTest, DrawingDuringAnUpdateSeesOneWholeCommentary) {
  FeedRefresh refresh = MakeRefresh();
  // The only pairs a drawing may see: empty before the first result, or one of the two answers
  // whole.
  const std::set<std::pair<std::u16string, std::u16string>> whole = {
      {u"", u""}, {u"21/05/2013 09:30:00", u"first"}, {u"01/01/2014 10:00:00", u"second"}};
  uint64_t t = 30 * kSecond;
  for (int round = 0; round < 6; ++round, t += 30 * kSecond) {
    // Even rounds answer the first commentary and odd rounds the second, so each round replaces
    // the line the round before stored.
    m_CommentaryFetch.SetAnswer(round % 2 ? CommentaryJson(u"c2", u"20140101 100000", u"second")
                                          : CommentaryJson(u"c1", u"20130521T093000", u"first"));
    ASSERT_EQ(UpdateAt(refresh, t).commentary, Event::STARTED) << round;
    m_CommentaryFetch.ReleaseOne();
    // Reads the line over and over while the worker stores it; a torn read would give a pair
    // missing from the set.
    while (CommentaryThreadState.load() != FETCH_DONE) {
      const CommentaryBanner::Line line = m_Banner->CurrentLine();
      ASSERT_TRUE(whole.count({line.m_LastUpdate, line.m_Content})) << round;
      // Also read while the worker writes, so the tsan build can report a race on the logo as
      // well.
      m_Banner->CurrentLogoTexture();
    }
    EXPECT_EQ(UpdateAt(refresh, t).commentary, Event::FINISHED);
  }
  // The last of the six rounds is round 5, an odd one, so its content is second.
  EXPECT_EQ(m_Banner->CurrentContent(), u"second");
}

TEST_F(FeedHandshakeTest, AWorkerThatCannotStartLeavesItsFeedIdle) {
  // Uses a starter that always returns false. Both feeds are due at 35 s, yet neither reports
  // STARTED and both flags stay IDLE.
  FeedRefresh refresh([this] { return m_Now.load(); }, FeedFetches{}, [](std::function<void()>) { return false; });
  const FeedRefresh::Events events = UpdateAt(refresh, 35 * kSecond);
  EXPECT_EQ(events.commentary, Event::NOTHING);
  EXPECT_EQ(events.ad_box, Event::NOTHING);
  EXPECT_EQ(CommentaryThreadState.load(), FETCH_IDLE);
  EXPECT_EQ(AdBoxThreadState.load(), FETCH_IDLE);

  // The clock is at 0 while this refresh is made, so its periods count from 0 and both feeds are
  // due by 40 s.
  m_Now = 0;
  FeedRefresh without_objects = MakeRefresh();
  m_Now = 40 * kSecond;
  // With null feed objects nothing starts, and no worker is counted as running.
  EXPECT_EQ(without_objects.Update(nullptr, nullptr, 0, true).commentary, Event::NOTHING);
  EXPECT_EQ(CommentaryThreadState.load(), FETCH_IDLE);
  EXPECT_EQ(RunningFeedWorkers(), 0);
}

// The application may drop its feed objects (at shutdown) while workers run:
// the workers keep them alive and release them before they report DONE.
TEST_F(FeedHandshakeTest, ARunningWorkerKeepsItsFeedObjectAliveUntilItEnds) {
  FeedRefresh refresh = MakeRefresh();
  // At 35 s both feeds are due, so both workers start and block in their requests.
  ASSERT_EQ(UpdateAt(refresh, 35 * kSecond).commentary, Event::STARTED);
  ASSERT_TRUE(m_CommentaryFetch.WaitForCalls(1) && m_AdBoxFetch.WaitForCalls(1));
  const std::weak_ptr<CommentaryBanner> banner = m_Banner;
  const std::weak_ptr<AdBoxUpdate> updater = m_AdBox->GetUpdater();
  // Dropping the test's references leaves the workers' own references, which keep both objects
  // alive while the requests block.
  m_Banner.reset();
  m_AdBox.reset();
  EXPECT_FALSE(banner.expired());
  EXPECT_FALSE(updater.expired());
  EXPECT_EQ(RunningFeedWorkers(), 2);

  m_CommentaryFetch.ReleaseOne();
  m_AdBoxFetch.ReleaseOne();
  ASSERT_TRUE(WaitForState(CommentaryThreadState, FETCH_DONE));
  ASSERT_TRUE(WaitForState(AdBoxThreadState, FETCH_DONE));
  // Each worker lets go of its object before setting DONE, so both objects are gone once the flags
  // read DONE.
  EXPECT_TRUE(banner.expired());
  EXPECT_TRUE(updater.expired());
  EXPECT_TRUE(WaitForFeedWorkers(std::chrono::seconds(10)));
}

}  // namespace
