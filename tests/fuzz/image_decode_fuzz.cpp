// Downloaded image bytes: the size check of the header and the decoder behind
// it (an old C decoder that reads whatever the network sends).
#include <cstdint>
#include <string>

#include "platform/image_texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)platform::DecodeImageSize(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
