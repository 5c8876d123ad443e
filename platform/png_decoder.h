#pragma once
#include <optional>
#include <string_view>

#include "platform/decoded_image.h"

namespace platform {

// Decodes PNG bytes with libpng: palettes and grey below 8 bits widened to
// 8 bits, transparency chunks to an alpha channel, 16-bit channels cut to 8.
// Nothing when the bytes are no whole PNG, a side exceeds kMaxImageSide, or
// its pixels would inflate to more bytes than a 4096 x 4096 RGBA picture of
// 8 bits a channel; both are checked before the pixels are read.
std::optional<DecodedImage> DecodePng(std::string_view bytes);

}  // namespace platform
