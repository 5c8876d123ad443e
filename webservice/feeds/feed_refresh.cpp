/*
 * Drives both feeds from the play screen's main-thread update. Each FeedHandshake swaps the shared
 * flag's DONE for IDLE and, once its period has passed, marks the flag RUNNING and hands a job to
 * the worker starter. Each job carries copies made on the main thread and runs a thread procedure
 * that sets the flag DONE as its last act.
 */
#include "webservice/feeds/feed_refresh.h"

#include "platform/clock.h"
#include "webservice/constants.h"
#include "webservice/feeds/feed_workers.h"
#include "webservice/http_requests.h"
#include "webservice/texture_download.h"

FeedHandshake::Event FeedHandshake::Update(uint64_t now, const std::function<bool()>& start_worker) {
  int32_t state = FETCH_DONE;
  // On failure compare_exchange_strong writes the current value into `state`, so the check below
  // sees RUNNING or IDLE.
  if (m_State.compare_exchange_strong(state, FETCH_IDLE)) {
    // With FROM_WORKER_END a worker started at 30000 ms and seen finished at 32000 ms puts the
    // next start at 62000 ms.
    if (m_Period == FROM_WORKER_END) m_PeriodStart = now;
    return FINISHED;
  }
  if (state != FETCH_IDLE || now < m_PeriodStart + m_PeriodMs) return NOTHING;
  m_PeriodStart = now;
  // RUNNING is set before the worker exists; setting it afterwards could overwrite a quick
  // worker's DONE and stall the feed.
  m_State.exchange(FETCH_RUNNING);
  if (start_worker()) return STARTED;
  // The period has already restarted, so a start that fails is retried only after a whole period.
  m_State.store(FETCH_IDLE);
  return NOTHING;
}

FeedFetches FeedFetches::Service() { return FeedFetches{HttpGetUtf8, HttpGetString, HttpGetBytes}; }

FeedRefresh::FeedRefresh(MillisecondClock clock, FeedFetches fetches, WorkerStarter start_worker)
    : m_Clock(std::move(clock)),
      m_Fetches(std::move(fetches)),
      m_StartWorker(start_worker ? std::move(start_worker) : WorkerStarter(StartFeedWorker)),
      m_Commentary(CommentaryThreadState, kCommentaryPeriodMs, FeedHandshake::FROM_WORKER_END),
      m_AdBox(AdBoxThreadState, kAdBoxPeriodMs, FeedHandshake::FROM_WORKER_START) {
  Enter();
}

FeedRefresh::FeedRefresh() : FeedRefresh(platform::MonotonicMilliseconds) {}

void FeedRefresh::Enter() {
  const uint64_t now = m_Clock();
  m_Commentary.RestartPeriod(now);
  m_AdBox.RestartPeriod(now);
}

FeedRefresh::Events FeedRefresh::Update(const std::shared_ptr<CommentaryBanner>& banner,
                                        const std::shared_ptr<AdBoxInfo>& ad_box, int language,
                                        bool right_panel_open) {
  Events events;
  const uint64_t now = m_Clock();
  events.commentary = m_Commentary.Update(now, [&] { return StartCommentaryWorker(banner); });
  events.ad_box = m_AdBox.Update(now, [&] { return StartAdBoxWorker(ad_box); });
  // The ad-box worker touches neither textures nor actors, so its result is applied and shown
  // here, on the main thread.
  if (events.ad_box == FeedHandshake::FINISHED && ad_box) {
    ad_box->ApplyUpdate();
    ad_box->Show(language);
    ad_box->SetVisible(right_panel_open);
  }
  return events;
}

bool FeedRefresh::StartCommentaryWorker(const std::shared_ptr<CommentaryBanner>& banner) {
  if (!banner) return false;
  return m_StartWorker(
      [banner, address = DocumentAddress(Constants::PATH_COMMENTARY), fetch = m_Fetches.commentary]() mutable {
        CommentaryThreadProc(std::move(banner), address, fetch);
      });
}

bool FeedRefresh::StartAdBoxWorker(const std::shared_ptr<AdBoxInfo>& ad_box) {
  if (!ad_box) return false;
  return m_StartWorker([updater = ad_box->GetUpdater(), access = CurrentServiceAccess(),
                        fetches = m_Fetches]() mutable { AdBoxThreadProc(std::move(updater), access, fetches); });
}

void CommentaryThreadProc(std::shared_ptr<CommentaryBanner> banner, const std::string& address,
                          const TextFetch& fetch_text, FetchFlag& state) {
  if (banner) banner->Update(address, fetch_text);
  // The banner is released before DONE, so the worker no longer holds it once the main thread sees
  // DONE.
  banner.reset();
  state.exchange(FETCH_DONE);
}

void AdBoxThreadProc(std::shared_ptr<AdBoxUpdate> updater, const ServiceAccess& access, const FeedFetches& fetches,
                     FetchFlag& state) {
  if (updater) updater->Run(access, fetches.ad_box, fetches.pictures);
  updater.reset();
  state.exchange(FETCH_DONE);
}
