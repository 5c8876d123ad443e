#pragma once
#include <string>

namespace platform {

// Why libcurl's own URL parser does not take the address as an absolute http
// or https address with a host (a bad port, a bad host, another scheme), in
// its own words; empty when it does. The reason never holds the address,
// which may carry a user name and password.
std::string WebAddressRefusal(const std::string& address);

// The address's scheme as libcurl reads it for a request, in lower case; empty
// when libcurl cannot read the address. libcurl takes any letter case and one
// to three slashes after the colon alike, so a rule that depends on the
// scheme asks here, never the address's text.
std::string WebAddressScheme(const std::string& address);

}  // namespace platform
