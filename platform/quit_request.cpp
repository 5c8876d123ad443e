#include "platform/quit_request.h"

#include <SDL.h>
#include <signal.h>

#include <atomic>
#include <cstdint>

#include "platform/clock.h"
#include "platform/quit_request_test_seam.h"

namespace platform {

namespace {

// Set from the signal handler, so it must be lock-free.
std::atomic<bool> quit_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Only the thread that owns the window may take its events.
thread_local bool owns_window = false;
thread_local uint64_t next_window_look = 0;
constexpr uint64_t kWindowLookMilliseconds = 100;

void NoteQuitSignal(int) { quit_requested.store(true); }

// The close arrives as SDL_QUIT, which stays queued for the main loop.
bool WindowCloseIsPending() {
  const uint64_t now = MonotonicMilliseconds();
  if (now < next_window_look || SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  next_window_look = now + kWindowLookMilliseconds;
  SDL_PumpEvents();
  return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

}  // namespace

void InstallQuitRequestHandling() {
  owns_window = true;
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitRequested() { return quit_requested.load(); }

bool QuitRequestedWhileBlocked() {
  if (!quit_requested.load() && owns_window && WindowCloseIsPending()) quit_requested.store(true);
  return quit_requested.load();
}

void ForgetQuitRequest() { quit_requested.store(false); }

}  // namespace platform
