// Preloaded (LD_PRELOAD) into the real program that the tests run, so that
// Mesa's software driver stays loaded until the leak check at exit: the
// program's shutdown unloads it, and the blocks of an unloaded library carry
// no name that the suppressions (tests/lsan.supp) could match.
#include "tests/engine_drawing/gl_driver_pin.h"

namespace {

[[gnu::constructor]] void PinGlDriverAtLoad() { drawing_test::PinGlDriver(); }

}  // namespace
