#pragma once

namespace platform {

// Sets the C library allocator up for this program; call first thing in main,
// before any thread starts.
void ChooseAllocatorSettings();

// Gives the memory that freed objects leave behind back to the system; for
// after a load, a switch or an update, which free tens of megabytes at once.
void ReleaseFreedMemory();

}  // namespace platform
