#pragma once
#include <optional>
#include <string>

namespace platform {

// Largest width and height of an image the program accepts.
constexpr int kMaxImageSide = 4096;

struct ImageSize {
  int width = 0;
  int height = 0;
};

// Decodes the image bytes (PNG, JPEG or BMP) without making a texture and
// gives its size; nothing when the bytes are no such image or the image is
// larger than kMaxImageSide on a side. The size in the header is checked
// before decoding, so a small file cannot make the decoder allocate gigabytes.
// Safe on any thread.
std::optional<ImageSize> DecodeImageSize(const std::string& bytes);

// Decodes the image bytes into a new OpenGL texture (power-of-two rescaling,
// repeat wrapping; minifying nearest, magnifying linear) and leaves it bound
// to GL_TEXTURE_2D. Returns the texture name, 0 when the bytes are no PNG,
// JPEG or BMP image, the image is too large or no texture could be made. Main
// thread only: it needs the current OpenGL context. With `mipmaps` the loader also builds the
// mipmap levels (the caller then picks a mipmapping minify filter).
unsigned int CreateTextureFromImage(const std::string& bytes, bool mipmaps = false);

// Deletes a texture made by CreateTextureFromImage. Main thread only.
void DeleteTexture(unsigned int texture);

}  // namespace platform
