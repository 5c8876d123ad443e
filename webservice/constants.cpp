#include "webservice/constants.h"

#include "platform/fatal_check.h"
#include "platform/settings.h"
#include "platform/web_address.h"

namespace Constants {

namespace {

// What keeps the address from being the service's base, said without the
// address itself; empty when it is one. Request paths are appended to it.
std::string ServiceBaseFinding(const std::string& address) {
  const std::string refusal = platform::WebAddressRefusal(address);
  if (!refusal.empty()) return "is refused: " + refusal;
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
