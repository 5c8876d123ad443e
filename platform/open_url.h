#pragma once
#include <string_view>

namespace platform {

// Whether the address is a web address: its scheme, in any case, is http or https.
bool IsWebAddress(std::string_view address);

// Opens a web address in the user's default browser; any other address (a
// file, a script, an empty one) is not opened. True when the browser was asked.
bool OpenUrl(std::string_view address);

}  // namespace platform
