// Decoding cost of the crafted pictures of the decoder tests: pictures that
// claim the largest size the program takes and much work on few bytes, beside
// the largest ordinary ones. Prints the best of a few runs of each (process
// CPU time, so other work on the machine does not count) and the slowest
// picture, which bounds how long one downloaded picture can hold the window.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/image_texture.h"
#include "tests/webservice/crafted_pictures.h"
#include "tools/bench/cpu_time.h"

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::string only = argc > 2 ? argv[2] : "";  // pictures whose description holds this
  std::printf("%-48s %10s %9s %10s  (CPU time, best of %d)\n", "picture", "size (KB)", "result", "decode (ms)",
              runs);
  std::string slowest;
  double slowest_seconds = 0;
  for (const CraftedPicture& picture : CraftedPictures()) {
    if (picture.what.find(only) == std::string::npos) continue;
    double best = 1e9;
    bool decoded = false;
    for (int run = 0; run < runs; ++run) {
      const double start = CpuSeconds();
      decoded = platform::DecodeImage(picture.bytes).has_value();
      best = std::min(best, CpuSeconds() - start);
    }
    std::printf("%-48s %10.1f %9s %10.1f%s\n", picture.what.c_str(), picture.bytes.size() / 1024.0,
                decoded ? "decoded" : "refused", 1000 * best, decoded == picture.decodes ? "" : "  (unexpected)");
    if (best > slowest_seconds) {
      slowest_seconds = best;
      slowest = picture.what;
    }
  }
  std::printf("slowest decode: %.1f ms (%s)\n", 1000 * slowest_seconds, slowest.c_str());
  return 0;
}
