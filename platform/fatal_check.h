#pragma once
#include <string>

namespace platform {

// Ends the process on a broken internal invariant: flushes stdout, shows the
// message box "Assertion Failed" with the text (or writes the text to stderr
// when KAVLEN_FATAL_NO_DIALOG=1), then aborts. Never returns.
[[noreturn]] void FatalCheck(const std::string& text);

}  // namespace platform
