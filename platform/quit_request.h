#pragma once

namespace platform {

// A request to end the program: SIGTERM, SIGINT or the window's close. It
// holds for the rest of the run: the main loop ends through its orderly
// shutdown, and every web request in flight or to come fails at once, so that
// the end need not wait for a slow answer.

// Turns SIGTERM and SIGINT into a quit request, and lets the calling thread,
// the one that owns the window, notice the window's close while a request
// blocks it. Once, on the main thread, before the video system starts.
void InstallQuitRequestHandling();

// Whether a quit was requested. Safe on any thread.
bool QuitRequested();

// The same, for work that keeps the main loop from taking events (a request
// on the main thread): there it also looks for the window's close among the
// pending events, at most ten times a second; elsewhere it is QuitRequested.
bool QuitRequestedWhileBlocked();

}  // namespace platform
