#include "platform/clipboard.h"

#include <SDL.h>

#include "platform/unicode.h"

namespace platform {

std::optional<std::u16string> ClipboardText() {
  if (!SDL_HasClipboardText()) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (!text) return std::nullopt;
  std::u16string wide = Utf8ToUtf16(text);
  SDL_free(text);
  return wide;
}

}  // namespace platform
