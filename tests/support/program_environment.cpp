#include "tests/support/program_environment.h"

std::map<std::string, std::string> LeakCheckedProgramEnvironment() {
  // The preloaded library comes before the sanitizer's runtime in the list
  // of libraries; it allocates nothing, so that order is harmless here.
  return {{"LD_PRELOAD", KAVLEN_GL_DRIVER_PIN_PRELOAD}, {"ASAN_OPTIONS", "verify_asan_link_order=0"}};
}
