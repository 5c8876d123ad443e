#pragma once
#include <string>

namespace platform {

// A modal message box with an OK button.
void ShowMessageBox(const std::string& caption, const std::string& text);

}  // namespace platform
