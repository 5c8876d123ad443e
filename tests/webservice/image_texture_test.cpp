#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

void PutBigEndian(std::string& bytes, size_t at, uint32_t value, size_t count) {
  for (size_t i = 0; i < count; ++i) bytes[at + i] = static_cast<char>((value >> (8 * (count - 1 - i))) & 0xFF);
}

// Only the signature and header chunk of a PNG that claims the given size.
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\0\0\0\0\0\x08\x06\0\0\0", 29);
  PutBigEndian(bytes, 16, width, 4);
  PutBigEndian(bytes, 20, height, 4);
  return bytes;
}

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(std::getenv("KAVLEN_SOURCE_DIR")) + "/tests/webservice/fixtures/" + name,
                     std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A whole JPEG whose frame header claims the given size; its scan stays that of the real picture.
std::string JpegClaiming(std::string jpeg, uint16_t width, uint16_t height) {
  const size_t frame = jpeg.find("\xFF\xC0");
  PutBigEndian(jpeg, frame + 5, height, 2);
  PutBigEndian(jpeg, frame + 7, width, 2);
  return jpeg;
}

// A progressive JPEG whose last scan comes `copies` more times: the library
// only warns about the repeats and decodes on.
std::string JpegWithRepeatedLastScan(std::string jpeg, int copies) {
  const size_t last_scan = jpeg.rfind("\xFF\xDA");
  const size_t end_of_image = jpeg.size() - 2;
  const std::string scan = jpeg.substr(last_scan, end_of_image - last_scan);
  for (int i = 0; i < copies; ++i) jpeg.insert(end_of_image, scan);
  return jpeg;
}

TEST(ImageTextureTest, DecodesImagesUpTo4096OnASide) {
  const std::optional<platform::ImageSize> size = platform::DecodeImageSize(Bitmap(5, 3));
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 5);
  EXPECT_EQ(size->height, 3);
  EXPECT_TRUE(platform::DecodeImageSize(Bitmap(4096, 1)).has_value());
}

// Web pictures come in every variant their formats allow; each decodes to
// 8-bit channels, rows top first.
TEST(ImageTextureTest, DecodesThePngAndJpegVariantsOfTheWeb) {
  const struct {
    const char* file;
    int width, height, channels;
    std::vector<int> first_pixels;  // the first bytes of the decoded pixels
    int tolerance;                  // JPEG is lossy
  } cases[] = {
      {"interlaced_rgb.png", 3, 2, 3, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 255, 255, 0}, 0},
      {"rgba_16bit.png", 2, 1, 4, {255, 0, 0, 255, 0, 0, 255, 128}, 0},
      {"grey_2bit.png", 4, 1, 1, {0, 85, 170, 255}, 0},
      {"palette_transparent.png", 2, 1, 4, {255, 0, 0, 255}, 0},
      {"progressive.jpg", 16, 16, 3, {200, 100, 50, 200, 100, 50}, 3},
      {"grey.jpg", 16, 16, 1, {120, 120}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::optional<platform::DecodedImage> image = platform::DecodeImage(Fixture(c.file));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size.width, c.width);
    EXPECT_EQ(image->size.height, c.height);
    ASSERT_EQ(image->channels, c.channels);
    for (size_t i = 0; i < c.first_pixels.size(); ++i) EXPECT_NEAR(image->pixels[i], c.first_pixels[i], c.tolerance) << i;
  }
  // The transparent palette entry becomes alpha 0.
  EXPECT_EQ(platform::DecodeImage(Fixture("palette_transparent.png"))->pixels[7], 0);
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
      // Whole pictures the decoders would read, with an oversized header.
      {"whole png 4097 wide", Fixture("grey_4097_wide.png")},
      {"whole jpeg 5000 square", JpegClaiming(Fixture("grey.jpg"), 5000, 5000)},
      {"whole jpeg 4097 high", JpegClaiming(Fixture("grey.jpg"), 16, 4097)},
      // Each scan costs a pass over the whole picture.
      {"progressive jpeg of 600 scans", JpegWithRepeatedLastScan(Fixture("progressive.jpg"), 600)},
      {"truncated png", Fixture("interlaced_rgb.png").substr(0, 50)},
      {"CMYK jpeg", Fixture("cmyk.jpg")},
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
