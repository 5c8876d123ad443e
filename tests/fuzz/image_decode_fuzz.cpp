// Downloaded image bytes through the whole decoding path: the choice of
// decoder by signature, the size limits and our glue around libpng,
// libjpeg-turbo and SDL's bitmap reader.
#include <cstdint>
#include <string>

#include "platform/image_texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)platform::DecodeImage(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
