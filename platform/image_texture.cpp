#include "platform/image_texture.h"

#include <GL/gl.h>
#include <SOIL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace platform {

namespace {

uint32_t BigEndian(std::string_view b, size_t at, size_t bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < bytes; ++i) value = (value << 8) | static_cast<unsigned char>(b[at + i]);
  return value;
}

uint32_t LittleEndian(std::string_view b, size_t at, size_t bytes) {
  uint32_t value = 0;
  for (size_t i = bytes; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(b[at + i]);
  return value;
}

std::optional<ImageSize> SizeOf(int64_t width, int64_t height) {
  if (width < 0) width = -width;
  if (height < 0) height = -height;  // bottom-up and top-down bitmaps
  if (width > kMaxImageSide || height > kMaxImageSide) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// The frame size from the first start-of-frame marker of a JPEG.
std::optional<ImageSize> JpegHeaderSize(std::string_view b) {
  size_t pos = 2;
  while (pos + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[pos]) != 0xFF) return std::nullopt;
    const unsigned marker = static_cast<unsigned char>(b[pos + 1]);
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a segment
      pos += 2;
      continue;
    }
    const bool start_of_frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (start_of_frame) {
      if (pos + 9 > b.size()) return std::nullopt;
      return SizeOf(BigEndian(b, pos + 7, 2), BigEndian(b, pos + 5, 2));
    }
    pos += 2 + BigEndian(b, pos + 2, 2);
  }
  return std::nullopt;
}

// The size an image's header declares, for the formats the program takes
// from the network (PNG, JPEG, BMP); nothing for any other format, when the
// size is too large, or when it cannot be told. The loader's other readers
// stay out of reach: its TGA reader, which guesses the format from no
// signature at all, writes past its buffers on crafted headers.
std::optional<ImageSize> HeaderSize(std::string_view b) {
  const auto starts_with = [&](std::string_view magic) { return b.compare(0, magic.size(), magic) == 0; };
  if (starts_with("\x89PNG\r\n\x1A\n")) {
    if (b.size() < 24) return std::nullopt;
    return SizeOf(BigEndian(b, 16, 4), BigEndian(b, 20, 4));
  }
  if (starts_with("\xFF\xD8")) return JpegHeaderSize(b);
  if (starts_with("BM")) {
    if (b.size() < 26) return std::nullopt;
    if (LittleEndian(b, 14, 4) == 12) return SizeOf(LittleEndian(b, 18, 2), LittleEndian(b, 20, 2));
    return SizeOf(static_cast<int32_t>(LittleEndian(b, 18, 4)), static_cast<int32_t>(LittleEndian(b, 22, 4)));
  }
  return std::nullopt;
}

bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// The loader copies every image before it uploads it; an RGBA image it would
// not rescale (no mipmaps, power-of-two sides) goes up straight from the
// decoder's pixels, which saves that copy of a 16 MB atlas.
bool CanUploadAsItIs(const DecodedImage& image, bool mipmaps) {
  return !mipmaps && image.channels == 4 && IsPowerOfTwo(image.size.width) && IsPowerOfTwo(image.size.height);
}

// A new texture name, bound. Mesa sizes a texture's storage when its first
// level arrives: for a whole mipmap chain, a third more, unless the minify
// filter in force then needs no mipmaps. A texture without mipmaps therefore
// gets its minify filter before its pixels.
GLuint NewBoundTexture(bool mipmaps) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  if (texture == 0) return 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  if (!mipmaps) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  return texture;
}

unsigned int UploadAsItIs(const DecodedImage& image) {
  const GLuint texture = NewBoundTexture(false);
  if (texture == 0) return 0;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.size.width, image.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.get());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return texture;
}

}  // namespace

void PixelsDeleter::operator()(unsigned char* pixels) const { SOIL_free_image_data(pixels); }

std::optional<DecodedImage> DecodeImage(std::string_view bytes) {
  if (bytes.empty() || !HeaderSize(bytes)) return std::nullopt;
  // The loader's decoder fills tables of its own as it goes, unguarded: two
  // decodes at once break each other's pictures.
  static std::mutex one_decode_at_a_time;
  const std::lock_guard<std::mutex> lock(one_decode_at_a_time);
  DecodedImage image;
  image.pixels.reset(SOIL_load_image_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                 static_cast<int>(bytes.size()), &image.size.width,
                                                 &image.size.height, &image.channels, SOIL_LOAD_AUTO));
  if (image.pixels == nullptr || !SizeOf(image.size.width, image.size.height)) return std::nullopt;
  return image;
}

std::optional<ImageSize> DecodeImageSize(std::string_view bytes) {
  const std::optional<DecodedImage> image = DecodeImage(bytes);
  if (!image) return std::nullopt;
  return image->size;
}

unsigned int CreateTexture(const DecodedImage& image, bool mipmaps) {
  unsigned int texture = 0;
  if (CanUploadAsItIs(image, mipmaps)) {
    texture = UploadAsItIs(image);
  } else {
    const unsigned int flags = SOIL_FLAG_POWER_OF_TWO | SOIL_FLAG_TEXTURE_REPEATS |
                               (mipmaps ? static_cast<unsigned int>(SOIL_FLAG_MIPMAPS) : 0u);
    const GLuint name = NewBoundTexture(mipmaps);
    texture = name == 0 ? 0
                        : SOIL_create_OGL_texture(image.pixels.get(), image.size.width, image.size.height,
                                                  image.channels, name, flags);
    if (texture == 0 && name != 0) glDeleteTextures(1, &name);
  }
  if (texture == 0) return 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

unsigned int CreateTextureFromImage(std::string_view bytes, bool mipmaps) {
  const std::optional<DecodedImage> image = DecodeImage(bytes);
  return image ? CreateTexture(*image, mipmaps) : 0;
}

void DeleteTexture(unsigned int texture) { glDeleteTextures(1, &texture); }

}  // namespace platform
