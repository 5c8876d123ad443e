/*
 * Runs feed jobs on detached threads and counts them under a mutex, so that shutdown can cancel
 * requests, wait a bounded time for the count to reach zero and only then release the HTTP
 * library.
 */
#include "webservice/feeds/feed_workers.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/http_client.h"

namespace {

struct WorkerCount {
  std::mutex mutex;
  std::condition_variable ended;
  int running = 0;
};

// Never destroyed: a worker that outlived the shutdown wait may still touch it.
WorkerCount& Workers() {
  static WorkerCount* const workers = new WorkerCount;
  return *workers;
}

void CountEnded() {
  WorkerCount& workers = Workers();
  const std::lock_guard<std::mutex> lock(workers.mutex);
  --workers.running;
  workers.ended.notify_all();
}

}  // namespace

bool StartFeedWorker(std::function<void()> job) {
  {
    const std::lock_guard<std::mutex> lock(Workers().mutex);
    // The count rises before the thread exists, so a wait that starts right away already includes
    // this worker.
    ++Workers().running;
  }
  try {
    std::thread([job = std::move(job)]() mutable {
      job();
      // The job's captures are dropped before the worker counts as ended, so the shutdown wait
      // also covers their destruction.
      job = nullptr;
      CountEnded();
    }).detach();
    return true;
  } catch (const std::system_error&) {
    // std::thread throws system_error when it cannot start a thread; the count is undone.
    CountEnded();
    return false;
  }
}

int RunningFeedWorkers() {
  const std::lock_guard<std::mutex> lock(Workers().mutex);
  return Workers().running;
}

bool WaitForFeedWorkers(std::chrono::milliseconds bound) {
  WorkerCount& workers = Workers();
  std::unique_lock<std::mutex> lock(workers.mutex);
  return workers.ended.wait_for(lock, bound, [&workers] { return workers.running == 0; });
}

std::chrono::milliseconds FeedWorkerShutdownBound() { return std::chrono::seconds(platform::kDocumentLimits.total_seconds); }

bool ShutdownWebAccess() {
  platform::CancelHttpRequests();
  // When the wait times out the library stays initialised, since a worker may still be inside a
  // request.
  if (!WaitForFeedWorkers(FeedWorkerShutdownBound())) return false;
  platform::HttpGlobalCleanup();
  return true;
}
