#include "webservice/constants.h"

#include <algorithm>
#include <cstring>

#include "platform/fatal_check.h"
#include "platform/settings.h"

namespace Constants {

namespace {

// The host of an address's authority (after "//"): without the user part
// and the port; an IPv6 host keeps its brackets.
std::string HostOf(const std::string& address, size_t authority_start) {
  const size_t authority_end = std::min(address.find_first_of("/?#", authority_start), address.size());
  std::string host = address.substr(authority_start, authority_end - authority_start);
  const size_t user_end = host.rfind('@');
  if (user_end != std::string::npos) host.erase(0, user_end + 1);
  const size_t bracket = host.rfind(']');
  return host.substr(0, host.find(':', bracket == std::string::npos ? 0 : bracket));
}

bool IsServiceBase(const std::string& address) {
  for (const char* scheme : {"http://", "https://"}) {
    const size_t length = std::strlen(scheme);
    if (address.compare(0, length, scheme) == 0) return address.back() == '/' && !HostOf(address, length).empty();
  }
  return false;
}

const platform::RequiredSetting kUrlBaseSetting("KAVLEN_URL_BASE",
                                                "an http or https address with a host, ending in \"/\"", IsServiceBase);

std::string LoadUrlBase() {
  std::string address = platform::ProcessSettings().Require(kUrlBaseSetting.name);
  if (!IsServiceBase(address)) platform::FatalCheck("web-service address not of its form: KAVLEN_URL_BASE");
  return address;
}

}  // namespace

const std::string& URL_BASE() {
  static const std::string address = LoadUrlBase();
  return address;
}

}  // namespace Constants
