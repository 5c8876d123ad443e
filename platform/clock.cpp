/*
 * Reads SDL's high-resolution counter and its ticks per second, and the standard steady clock
 * truncated to whole milliseconds.
 */
#include "platform/clock.h"

#include <SDL.h>

#include <chrono>

namespace platform {

uint64_t PerformanceCounter() { return SDL_GetPerformanceCounter(); }
uint64_t PerformanceFrequency() { return SDL_GetPerformanceFrequency(); }

uint64_t MonotonicMilliseconds() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace platform
