#pragma once

namespace platform {

// Sets the C library allocator up for this program; call first thing in main,
// before any thread starts.
void ChooseAllocatorSettings();

}  // namespace platform
