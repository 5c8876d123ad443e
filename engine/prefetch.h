#pragma once
#include <cstddef>
#include <cstdint>

// Asks the processor for every cache line of [begin, begin + bytes), so that
// a walk over thousands of objects waits for several at once.
inline void PrefetchRange(const void* begin, size_t bytes) {
  constexpr uintptr_t kLine = 64;
  const uintptr_t first = reinterpret_cast<uintptr_t>(begin) & ~(kLine - 1);
  const uintptr_t last = reinterpret_cast<uintptr_t>(begin) + bytes - 1;
  for (uintptr_t line = first; line <= last; line += kLine) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// A static_assert on offsetof of classes that are not standard-layout (they
// have virtual functions): GCC and Clang lay their members out in declared
// order all the same. The prefetches that rely on that order assert it, so
// that moving a member breaks the build rather than the gain.
#define STATIC_ASSERT_LAYOUT(condition, message)                                          \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") \
  static_assert(condition, message);                                                       \
  _Pragma("GCC diagnostic pop")
