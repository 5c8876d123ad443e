#pragma once
#include <optional>
#include <string_view>

#include "platform/decoded_image.h"

namespace platform {

// Decodes JPEG bytes with libjpeg-turbo into grey (1 channel) or RGB (3).
// Nothing when the bytes are no JPEG, hold CMYK, are arithmetic-coded, a side
// exceeds kMaxImageSide, or the scans would cost more passes over the picture
// than any real one needs (refused when the budget runs out, before that
// scan's data is decoded).
std::optional<DecodedImage> DecodeJpeg(std::string_view bytes);

}  // namespace platform
