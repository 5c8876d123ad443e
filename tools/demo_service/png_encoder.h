#pragma once
#include <string>

#include "tools/demo_service/raster_image.h"

namespace demo_service {

// The picture as a PNG file: 8-bit RGB, one IDAT chunk compressed with zlib.
std::string EncodePng(const RasterImage& image);

}  // namespace demo_service
