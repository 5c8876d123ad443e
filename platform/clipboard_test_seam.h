#pragma once
#include <optional>
#include <string>

namespace platform {

// For tests and benchmarks only: ClipboardText answers `text` (none: a
// clipboard without text) instead of reading the system's clipboard, until
// UseSystemClipboard.
void FakeClipboardText(std::optional<std::u16string> text);
void UseSystemClipboard();

}  // namespace platform
