#include "platform/bmp_decoder.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

int32_t LittleEndian(std::string_view b, size_t at, size_t bytes) {
  uint32_t value = 0;
  for (size_t i = bytes; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(b[at + i]);
  return static_cast<int32_t>(value);
}

// Whether the header's width and height (a negative height for top-down rows)
// lie within kMaxImageSide. SDL allocates the pixels before it reads them, so
// the size is checked first.
bool HeaderSizeAllowed(std::string_view b) {
  constexpr size_t kInfoHeaderAt = 14, kHeightEnd = 26;
  if (b.size() < kHeightEnd) return false;
  const bool os2_core_header = LittleEndian(b, kInfoHeaderAt, 4) == 12;
  const int64_t width = os2_core_header ? LittleEndian(b, 18, 2) : LittleEndian(b, 18, 4);
  const int64_t height = os2_core_header ? LittleEndian(b, 20, 2) : LittleEndian(b, 22, 4);
  return std::abs(width) <= kMaxImageSide && std::abs(height) <= kMaxImageSide;
}

}  // namespace

std::optional<DecodedImage> DecodeBmp(std::string_view bytes) {
  if (!HeaderSizeAllowed(bytes)) return std::nullopt;
  SDL_RWops* input = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (input == nullptr) return std::nullopt;
  const SurfacePtr loaded(SDL_LoadBMP_RW(input, 1));
  if (loaded == nullptr) return std::nullopt;
  const bool alpha = loaded->format->Amask != 0;
  const SurfacePtr converted(
      SDL_ConvertSurfaceFormat(loaded.get(), alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
  if (converted == nullptr) return std::nullopt;
  DecodedImage image = UnfilledImage(converted->w, converted->h, alpha ? 4 : 3);
  const auto* source = static_cast<const unsigned char*>(converted->pixels);
  for (int y = 0; y < converted->h; ++y) {
    std::memcpy(image.pixels.get() + y * image.RowBytes(), source + static_cast<size_t>(y) * converted->pitch,
                image.RowBytes());
  }
  return image;
}

}  // namespace platform
