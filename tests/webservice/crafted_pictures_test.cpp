// What a downloaded picture may cost the decoders: the crafted set, each
// decoded or refused, and the refusals made before the costly allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/image_texture.h"
#include "tests/webservice/crafted_pictures.h"

// The sanitizer runtime's allocation hooks; absent from builds without it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*)) __attribute__((weak));

namespace {

std::atomic<bool> g_recording{false};
std::atomic<size_t> g_largest_allocation{0};

void OnAllocation(const volatile void*, size_t size) {
  if (!g_recording) return;
  size_t largest = g_largest_allocation;
  while (size > largest && !g_largest_allocation.compare_exchange_weak(largest, size)) {
  }
}

void OnFree(const volatile void*) {}

// The largest single allocation of any library while `work` runs.
size_t LargestAllocationDuring(const std::function<void()>& work) {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnFree) != 0;
  EXPECT_TRUE(installed);
  g_largest_allocation = 0;
  g_recording = true;
  work();
  g_recording = false;
  return g_largest_allocation;
}

TEST(CraftedPicturesTest, EachDecodesOrIsRefusedAsItsCostAllows) {
  for (const CraftedPicture& picture : CraftedPictures()) {
    SCOPED_TRACE(picture.what);
    EXPECT_EQ(platform::DecodeImage(picture.bytes).has_value(), picture.decodes);
  }
}

// A few bytes must not make the decoders allocate what their header claims
// (SDL allocates a bitmap's pixels before reading them) nor inflate what the
// picture does not use.
TEST(CraftedPicturesTest, CostlyPartsAreRefusedOrSkippedBeforeTheirMemoryIsTaken) {
  if (__sanitizer_install_malloc_and_free_hooks == nullptr) GTEST_SKIP() << "needs the sanitizer's allocation hooks";
  constexpr size_t kSmall = 1 << 20;
  const struct {
    const char* what;
    std::string bytes;
    bool decodes;
  } cases[] = {
      {"BMP header 4096x4096 32-bit, no pixels", CraftedBitmap(4096, 4096, 32, 0), false},
      {"BMP 2048x2048 24-bit, one row short", CraftedBitmap(2048, 2048, 24, 2047 * 2048 * 3), false},
      {"PNG 4096x4096 RGBA 16-bit interlaced", CraftedPng(4096, 6, 16, true), false},
      {"PNG 16x16 with a text chunk of 7 MB", CraftedPng(16, 2, 8, false, 1), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool decoded = false;
    EXPECT_LT(LargestAllocationDuring([&] { decoded = platform::DecodeImage(c.bytes).has_value(); }), kSmall);
    EXPECT_EQ(decoded, c.decodes);
  }
}

}  // namespace
