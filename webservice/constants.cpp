#include "webservice/constants.h"

#include "platform/fatal_check.h"
#include "platform/settings.h"

namespace Constants {

namespace {

bool IsServiceBase(const std::string& address) {
  const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
  return web && address.back() == '/';
}

const platform::RequiredSetting kUrlBaseSetting("KAVLEN_URL_BASE", "an http or https address ending in \"/\"",
                                                IsServiceBase);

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
