/*
 * Reads the system clipboard through SDL unless a test has installed a fake with
 * FakeClipboardText. The fake lives in a function-local static, and UseSystemClipboard resets it
 * so reads go to SDL again.
 */
#include "platform/clipboard.h"

#include <SDL.h>

#include "platform/clipboard_test_seam.h"
#include "platform/unicode.h"

namespace platform {

namespace {

struct FakeClipboard {
  bool in_use = false;
  std::optional<std::u16string> text;
};

FakeClipboard& Fake() {
  static FakeClipboard fake;
  return fake;
}

}  // namespace

std::optional<std::u16string> ClipboardText() {
  if (Fake().in_use) return Fake().text;
  if (!SDL_HasClipboardText()) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (!text) return std::nullopt;
  std::u16string wide = Utf8ToUtf16(text);
  // The UTF-8 text SDL allocated is converted first and only then released with SDL_free.
  SDL_free(text);
  return wide;
}

void FakeClipboardText(std::optional<std::u16string> text) { Fake() = {true, std::move(text)}; }

void UseSystemClipboard() { Fake() = {}; }

}  // namespace platform
