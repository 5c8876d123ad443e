#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/image_texture.h"

namespace {

void PutLittleEndian(std::string& bytes, size_t at, uint32_t value, size_t count) {
  for (size_t i = 0; i < count; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit BMP of the given size (a negative height is stored top-down), all pixels black.
std::string Bitmap(int width, int height) {
  const size_t row = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  std::string bytes(54 + row * std::abs(height), '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLittleEndian(bytes, 2, static_cast<uint32_t>(bytes.size()), 4);
  PutLittleEndian(bytes, 10, 54, 4);
  PutLittleEndian(bytes, 14, 40, 4);
  PutLittleEndian(bytes, 18, width, 4);
  PutLittleEndian(bytes, 22, height, 4);
  PutLittleEndian(bytes, 26, 1, 2);
  PutLittleEndian(bytes, 28, 24, 2);
  return bytes;
}

// Only the signature and header chunk of a PNG that claims the given size.
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
  for (uint32_t value : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
  }
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

TEST(ImageTextureTest, DecodesImagesUpTo4096OnASide) {
  const std::optional<platform::ImageSize> size = platform::DecodeImageSize(Bitmap(5, 3));
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 5);
  EXPECT_EQ(size->height, 3);
  EXPECT_TRUE(platform::DecodeImageSize(Bitmap(4096, 1)).has_value());
}

TEST(ImageTextureTest, RefusesOversizedImagesBeforeDecodingAndNonImages) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"bitmap 4097 wide", Bitmap(4097, 1)},
      {"bitmap 4097 high, top-down", Bitmap(1, -4097)},
      // Claims 100000 x 100000 pixels: decoding it would ask for 40 GB.
      {"png bomb", PngHeader(100000, 100000)},
      // A JPEG whose frame header claims 5000 x 5000.
      {"jpeg 5000 square", std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x13\x88\x13\x88\x03", 12)},
      {"not an image", "<html>404 Not Found</html>"},
      // TGA has no signature; its reader writes past its buffer on this header.
      {"crafted TGA header", std::string(16, '\x01') + "  "},
      {"well-formed TGA, 1 x 1", std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x01\0\x01\0\x18\0\0\0\0", 21)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(platform::DecodeImageSize(c.bytes).has_value());
  }
}

}  // namespace
