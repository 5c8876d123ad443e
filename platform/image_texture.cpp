#include "platform/image_texture.h"

#include <GL/gl.h>
#include <SOIL.h>

#include "platform/bmp_decoder.h"
#include "platform/jpeg_decoder.h"
#include "platform/png_decoder.h"

namespace platform {

namespace {

bool StartsWith(std::string_view bytes, std::string_view magic) { return bytes.compare(0, magic.size(), magic) == 0; }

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

// The formats pictures come in from the network, each to its maintained
// decoder; any other format is refused unread.
std::optional<DecodedImage> DecodeImage(std::string_view bytes) {
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return DecodePng(bytes);
  if (StartsWith(bytes, "\xFF\xD8")) return DecodeJpeg(bytes);
  if (StartsWith(bytes, "BM")) return DecodeBmp(bytes);
  return std::nullopt;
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
