#pragma once
#include <cstddef>
#include <memory>

namespace platform {

// Largest width and height of an image the program accepts.
constexpr int kMaxImageSide = 4096;

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The pixels of a decoded image: rows top first, no padding, 8 bits per
// channel; 1 channel grey, 2 grey and alpha, 3 RGB, 4 RGBA.
struct DecodedImage {
  std::unique_ptr<unsigned char[]> pixels;
  ImageSize size;
  int channels = 0;

  size_t RowBytes() const { return static_cast<size_t>(size.width) * channels; }
};

// An image of the given shape whose pixels are yet to be written (not zeroed:
// the decoder fills every byte, and a 2048 atlas is 16 MB).
inline DecodedImage UnfilledImage(int width, int height, int channels) {
  DecodedImage image;
  image.size = {width, height};
  image.channels = channels;
  image.pixels.reset(new unsigned char[image.RowBytes() * height]);
  return image;
}

}  // namespace platform
