/*
 * Accepts only http and https addresses and passes them to SDL to open.
 */
#include "platform/open_url.h"

#include <SDL.h>

#include <string>

namespace platform {

namespace {

// Lowers only ASCII capitals in text, so prefix must be given in lower case, as both callers'
// prefixes are.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  return StartsWithIgnoringCase(address, "http://") || StartsWithIgnoringCase(address, "https://");
}

bool OpenUrl(std::string_view address) {
  if (!IsWebAddress(address)) return false;
  // SDL needs a NUL-terminated string, which a string_view need not end in.
  return SDL_OpenURL(std::string(address).c_str()) == 0;
}

}  // namespace platform
