#include "webservice/constants.h"

#include <cstdio>
#include <cstdlib>

#include "platform/settings.h"

namespace Constants {

namespace {

bool IsServiceBase(const std::string& address) {
  const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
  return web && address.back() == '/';
}

std::string LoadUrlBase() {
  std::string address = platform::ProcessSettings().Require("KAVLEN_URL_BASE");
  if (!IsServiceBase(address)) {
    std::fprintf(stderr, "The setting KAVLEN_URL_BASE must be an http or https address ending in \"/\"\n");
    std::exit(EXIT_FAILURE);
  }
  return address;
}

}  // namespace

const std::string& URL_BASE() {
  static const std::string address = LoadUrlBase();
  return address;
}

}  // namespace Constants
