#pragma once

namespace drawing_test {

// Keeps Mesa's software driver loaded until the process ends. Mesa frees
// less than it allocates when a context that has drawn is destroyed, and the
// driver is unloaded before the leak checker reads the allocation stacks, so
// the suppressions for it (tests/lsan.supp) could not match. Call before the
// first OpenGL context is made.
void PinGlDriver();

}  // namespace drawing_test
