#pragma once
#include <string>

namespace platform {

// A modal message box with an OK button.
void ShowMessageBox(const std::string& caption, const std::string& text);

// A modal box with an OK button and, when `cancel_text` is not empty, a Cancel
// button; Return answers OK and Escape Cancel. True only for OK: Cancel, the
// close box and a box that cannot be shown (no display) give false. Texts are UTF-8.
bool AskOkCancel(const std::string& caption, const std::string& text, const std::string& ok_text,
                 const std::string& cancel_text);

}  // namespace platform
