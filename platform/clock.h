#pragma once
#include <cstdint>

namespace platform {

// The high-resolution counter of the main loop.
uint64_t PerformanceCounter();
uint64_t PerformanceFrequency();
// Milliseconds on a monotonic clock, for measuring elapsed wall time.
uint64_t MonotonicMilliseconds();

}  // namespace platform
