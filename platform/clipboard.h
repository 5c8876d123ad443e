#pragma once
#include <optional>
#include <string>

namespace platform {

// The clipboard's text (UTF-8 taken as UTF-16); none when the clipboard holds
// no text or cannot be read. Main thread only.
std::optional<std::u16string> ClipboardText();

}  // namespace platform
