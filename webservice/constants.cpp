#include "webservice/constants.h"

#include "platform/fatal_check.h"
#include "platform/settings.h"
#include "platform/web_address.h"

namespace Constants {

namespace {

// Whether the scheme's colon is followed by exactly two slashes and then the
// host. libcurl reads one to three alike; an address is taken only as it is
// written for every reader of it.
bool HasTwoSlashesBeforeTheHost(const std::string& address) {
  const size_t colon = address.find(':');
  return colon != std::string::npos && address.find_first_not_of('/', colon + 1) == colon + 3;
}

// What keeps the address from being the service's base, said without the
// address itself; empty when it is one. Request paths are appended to it.
std::string ServiceBaseFinding(const std::string& address) {
  const std::string refusal = platform::WebAddressRefusal(address);
  if (!refusal.empty()) return "is refused: " + refusal;
  if (!HasTwoSlashesBeforeTheHost(address)) return "does not have exactly two slashes after its scheme";
  if (address.back() != '/') return "does not end in \"/\"";
  return std::string();
}

const platform::RequiredSetting kUrlBaseSetting("KAVLEN_URL_BASE",
                                                "an http or https address with a host, ending in \"/\"",
                                                ServiceBaseFinding);

std::string LoadUrlBase() {
  std::string address = platform::ProcessSettings().Require(kUrlBaseSetting.name);
  if (!ServiceBaseFinding(address).empty()) platform::FatalCheck("web-service address not of its form: KAVLEN_URL_BASE");
  return address;
}

}  // namespace

const std::string& URL_BASE() {
  static const std::string address = LoadUrlBase();
  return address;
}

}  // namespace Constants
