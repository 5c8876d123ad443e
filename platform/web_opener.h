#pragma once
#include <string>

namespace platform {

// Whether an address may be handed to the browser: http:// or https:// (scheme
// in any case) followed by a host, with no blank or control character.
bool IsWebAddress(const std::string& address);

// Opens an http or https address in the user's browser through the desktop's
// opener (no shell is involved). False when the address is refused or the
// opener could not be started.
bool OpenWebAddress(const std::string& address);

}  // namespace platform
