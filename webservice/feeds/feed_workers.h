#pragma once
#include <chrono>
#include <functional>

// The feed workers' threads: started detached, counted while they run, so
// that the end of the program can wait for them before the HTTP library and
// the static objects go.

// Runs `job` on a new detached thread, counted as a running worker until the
// job has returned and dropped everything it holds. False when no thread
// could be started (the job then never runs).
bool StartFeedWorker(std::function<void()> job);

// The number of workers that have not yet ended.
int RunningFeedWorkers();

// Waits until no worker runs, at most `bound`; true when none runs.
bool WaitForFeedWorkers(std::chrono::milliseconds bound);

// The longest a worker can still run once its requests are cancelled: the
// whole-request time-out of a document.
std::chrono::milliseconds FeedWorkerShutdownBound();

// The end of web access, on the main thread after the last screen has gone
// and before static objects are destroyed: cancels the requests in flight,
// waits for the workers (at most FeedWorkerShutdownBound) and, once none
// runs, releases the HTTP library. True when every worker had ended.
bool ShutdownWebAccess();
