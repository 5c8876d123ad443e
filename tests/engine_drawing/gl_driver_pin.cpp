#include "tests/engine_drawing/gl_driver_pin.h"

#include <dlfcn.h>

namespace drawing_test {

void PinGlDriver() {
  // RTLD_NODELETE on any open of a library keeps it mapped after every dlclose.
  dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
}

}  // namespace drawing_test
