#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "webservice/feeds/ad_box_info.h"
#include "webservice/feeds/commentary_banner.h"
#include "webservice/feeds/fetch_thread_state.h"
#include "webservice/feeds/feed_answer.h"
#include "webservice/request_address.h"

// Keeping the commentary and the ad box fresh in the background while the
// play screen is current: the FetchThreadState handshake between the main
// thread and one worker per feed, and the refresh periods.

using MillisecondClock = std::function<uint64_t()>;
// Starts a job on a worker thread; false when it could not be started.
using WorkerStarter = std::function<bool(std::function<void()> job)>;

// One feed's handshake and period, driven from the main thread.
class FeedHandshake {
 public:
  // Whether a period is counted from the start or from the end of the last worker.
  enum Period { FROM_WORKER_START, FROM_WORKER_END };
  enum Event { NOTHING, FINISHED, STARTED };

  FeedHandshake(FetchFlag& state, uint64_t period_ms, Period period)
      : m_State(state), m_PeriodMs(period_ms), m_Period(period) {}

  void RestartPeriod(uint64_t now) { m_PeriodStart = now; }
  // Once per update. A finished worker's DONE becomes IDLE (FINISHED: the
  // caller takes its result). When idle and the period has passed, the state
  // becomes RUNNING and `start_worker` runs; when it starts nothing the state
  // goes back to IDLE. The period restarts either way (STARTED or NOTHING).
  Event Update(uint64_t now, const std::function<bool()>& start_worker);

 private:
  FetchFlag& m_State;
  uint64_t m_PeriodMs;
  Period m_Period;
  uint64_t m_PeriodStart = 0;
};

// The requests the workers make; tests stand in slow or failing ones.
struct FeedFetches {
  TextFetch commentary;  // default: HttpGetUtf8
  TextFetch ad_box;      // default: HttpGetString
  BytesFetch pictures;   // default: HttpGetBytes
  static FeedFetches Service();
};

// The play screen's feed refresh: the commentary every 30 s after the last
// commentary worker ended, the ad box every 35 s after the last ad-box worker
// started, both counted from Enter.
class FeedRefresh {
 public:
  static constexpr uint64_t kCommentaryPeriodMs = 30000;
  static constexpr uint64_t kAdBoxPeriodMs = 35000;

  explicit FeedRefresh(MillisecondClock clock, FeedFetches fetches = FeedFetches::Service(),
                       WorkerStarter start_worker = nullptr);
  FeedRefresh();

  // On the play screen's Enter: both periods restart (a Resume does not call it).
  void Enter();

  struct Events {
    FeedHandshake::Event commentary = FeedHandshake::NOTHING;
    FeedHandshake::Event ad_box = FeedHandshake::NOTHING;
  };
  // In every Update of the play screen, on the main thread, with the
  // application's feed objects (either may be null), its current language and
  // whether the right panel is open. A finished ad-box worker's result is
  // applied here, shown in `language` and made visible as the panel is.
  Events Update(const std::shared_ptr<CommentaryBanner>& banner, const std::shared_ptr<AdBoxInfo>& ad_box,
                int language, bool right_panel_open);

 private:
  bool StartCommentaryWorker(const std::shared_ptr<CommentaryBanner>& banner);
  bool StartAdBoxWorker(const std::shared_ptr<AdBoxInfo>& ad_box);

  MillisecondClock m_Clock;
  FeedFetches m_Fetches;
  WorkerStarter m_StartWorker;
  FeedHandshake m_Commentary;
  FeedHandshake m_AdBox;
};

// The commentary worker: refreshes the banner from the address (copied with
// the token on the main thread), drops the banner, then sets `state` DONE.
void CommentaryThreadProc(std::shared_ptr<CommentaryBanner> banner, const std::string& address,
                          const TextFetch& fetch_text, FetchFlag& state = CommentaryThreadState);

// The ad-box worker: fills the ad box's update record, drops it, then sets
// `state` DONE. It touches neither textures nor actors.
void AdBoxThreadProc(std::shared_ptr<AdBoxUpdate> updater, const ServiceAccess& access, const FeedFetches& fetches,
                     FetchFlag& state = AdBoxThreadState);
