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

uint32_t LittleEndian(std::string_view b, size_t at, size_t bytes) {
  uint32_t value = 0;
  for (size_t i = bytes; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(b[at + i]);
  return value;
}

// A signed 32-bit field, widened first: the magnitude of -2^31 does not fit
// in 32 bits.
int64_t SignedField(std::string_view b, size_t at) { return static_cast<int32_t>(LittleEndian(b, at, 4)); }

// Whether the header's width and height (a negative height for top-down rows)
// lie within kMaxImageSide and the bytes hold the uncompressed pixels the
// header claims. SDL allocates the pixels before it reads them, so a header
// of a 4096 x 4096 picture with nothing after it would cost 64 MB and a
// fraction of a second before it is refused. Run-length bitmaps (compression
// 1 and 2) may be shorter than their pixels and are left to SDL.
bool HeaderAllowed(std::string_view b) {
  constexpr size_t kPixelsAtField = 10, kInfoHeaderAt = 14;
  if (b.size() < kInfoHeaderAt + 4) return false;
  const bool os2_core_header = LittleEndian(b, kInfoHeaderAt, 4) == 12;
  if (b.size() < (os2_core_header ? 26u : 34u)) return false;  // the fields read below
  const int64_t width = os2_core_header ? LittleEndian(b, 18, 2) : std::abs(SignedField(b, 18));
  const int64_t height = os2_core_header ? LittleEndian(b, 20, 2) : std::abs(SignedField(b, 22));
  if (width > kMaxImageSide || height > kMaxImageSide) return false;
  const int64_t bits_per_pixel = os2_core_header ? LittleEndian(b, 24, 2) : LittleEndian(b, 28, 2);
  const int64_t compression = os2_core_header ? 0 : LittleEndian(b, 30, 4);
  if (compression == 1 || compression == 2) return true;
  // The rows from where the header puts them, counted without the padding
  // that ends each to four bytes: less than SDL reads in any case.
  const int64_t pixels_at = LittleEndian(b, kPixelsAtField, 4);
  return pixels_at + (width * bits_per_pixel + 7) / 8 * height <= static_cast<int64_t>(b.size());
}

}  // namespace

std::optional<DecodedImage> DecodeBmp(std::string_view bytes) {
  if (!HeaderAllowed(bytes)) return std::nullopt;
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
