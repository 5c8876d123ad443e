#pragma once
#include <optional>
#include <string_view>

#include "platform/decoded_image.h"

namespace platform {

// Decodes the image bytes (PNG, JPEG or BMP): nothing when the bytes are no
// such image or the image is larger than kMaxImageSide on a side. The size in
// the header is checked before the pixels are allocated, so a small file
// cannot make the decoder allocate gigabytes. Safe on any thread.
std::optional<DecodedImage> DecodeImage(std::string_view bytes);

// Decodes the image bytes without making a texture and gives its size; nothing
// as DecodeImage. Safe on any thread.
std::optional<ImageSize> DecodeImageSize(std::string_view bytes);

// Makes a new OpenGL texture of the decoded image (power-of-two rescaling,
// repeat wrapping; minifying nearest, magnifying linear) and leaves it bound
// to GL_TEXTURE_2D. Returns the texture name, 0 when no texture could be made.
// Main thread only: it needs the current OpenGL context. With `mipmaps` the
// loader also builds the mipmap levels (the caller then picks a mipmapping
// minify filter).
unsigned int CreateTexture(const DecodedImage& image, bool mipmaps = false);

// DecodeImage and CreateTexture in one; 0 when the bytes do not decode.
unsigned int CreateTextureFromImage(std::string_view bytes, bool mipmaps = false);

// Deletes a texture made by CreateTexture. Main thread only.
void DeleteTexture(unsigned int texture);

}  // namespace platform
