/*
 * Reports a failed internal check and ends the process, through stderr when KAVLEN_FATAL_NO_DIALOG
 * is exactly "1", otherwise through an SDL message box.
 */
#include "platform/fatal_check.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
bool DialogsDisabled() {
  const char* value = std::getenv("KAVLEN_FATAL_NO_DIALOG");
  return value != nullptr && std::strcmp(value, "1") == 0;
}
}  // namespace

void FatalCheck(const std::string& text) {
  // Flushed first because abort does not flush pending output.
  std::fflush(stdout);
  if (DialogsDisabled()) {
    std::fprintf(stderr, "Assertion Failed: %s\n", text.c_str());
    std::fflush(stderr);
  } else {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Assertion Failed", text.c_str(), nullptr);
  }
  std::abort();
}

}  // namespace platform
