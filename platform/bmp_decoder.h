#pragma once
#include <optional>
#include <string_view>

#include "platform/decoded_image.h"

namespace platform {

// Decodes BMP bytes with SDL into RGB (3 channels), or RGBA (4) when the
// bitmap carries alpha. Nothing when the bytes are no bitmap SDL reads.
std::optional<DecodedImage> DecodeBmp(std::string_view bytes);

}  // namespace platform
