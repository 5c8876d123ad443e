#pragma once
#include <atomic>
#include <cstdint>

// The state of a feed worker. Changed only by atomic exchange and
// compare-exchange: the main thread sets RUNNING and starts the worker, the
// worker sets DONE as its last act, the main thread swaps DONE for IDLE.
enum FetchThreadState : int32_t { FETCH_IDLE = 0, FETCH_RUNNING = 1, FETCH_DONE = 2 };

using FetchFlag = std::atomic<int32_t>;

// The two feeds' flags, IDLE at start; they outlive the screens' visits.
extern FetchFlag CommentaryThreadState;
extern FetchFlag AdBoxThreadState;
