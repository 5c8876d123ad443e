#pragma once
#include <optional>
#include <string_view>

#include "platform/decoded_image.h"

namespace platform {

// Decodes JPEG bytes with libjpeg-turbo into grey (1 channel) or RGB (3).
// Nothing when the bytes are no JPEG, hold CMYK, a side exceeds
// kMaxImageSide, or a progressive picture has implausibly many scans.
std::optional<DecodedImage> DecodeJpeg(std::string_view bytes);

}  // namespace platform
