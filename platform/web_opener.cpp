/*
 * Checks that an address is http or https with a host and no blank or control byte before handing
 * it to SDL_OpenURL, whose 0 means the opener started.
 */
#include "platform/web_opener.h"

#include <SDL.h>

#include <strings.h>

namespace platform {

namespace {

bool HasPrefixIgnoringCase(const std::string& text, const char* prefix, size_t length) {
  return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

}  // namespace

bool IsWebAddress(const std::string& address) {
  size_t host = 0;
  if (HasPrefixIgnoringCase(address, "http://", 7)) host = 7;
  else if (HasPrefixIgnoringCase(address, "https://", 8)) host = 8;
  else return false;
  if (address.size() == host || address[host] == '/') return false;
  for (unsigned char c : address) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

bool OpenWebAddress(const std::string& address) {
  return IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace platform
