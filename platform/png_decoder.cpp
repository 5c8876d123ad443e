#include "platform/png_decoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The most pixel bytes a picture may inflate: those of the largest picture the
// program takes, 4096 x 4096 RGBA at 8 bits a channel (64 MiB). A picture of
// 16 bits a channel inflates twice its size in the 8 bits kept, so one above
// 2896 x 2896 RGBA (4096 x 4096 grey and alpha) costs more than any the program
// needs and is refused. Interlacing adds placing each pass's pixels, a small
// part of the inflating: not counted.
constexpr size_t kMaxInflatedBytes = size_t{kMaxImageSide} * kMaxImageSide * 4;

struct MemoryInput {
  std::string_view bytes;
  size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
  auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
  if (count > input->bytes.size() - input->at) png_error(png, "truncated");
  std::memcpy(out, input->bytes.data() + input->at, count);
  input->at += count;
}

// libpng prints to stderr by default; a broken download is no news there.
void StopOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// Reads the picture into `image`. A libpng error leaves through longjmp to the
// setjmp here, so this frame holds no object with a destructor; what it fills
// lives in the caller.
bool ReadPicture(png_structp png, png_infop info, MemoryInput* input, DecodedImage* image,
                 std::vector<png_bytep>* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, input, ReadFromMemory);
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  // Only the pixels and their palette and transparency are used: text and
  // colour profiles, which inflate up to 1000-fold, are skipped uninflated.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
  if (png_get_rowbytes(png, info) * png_get_image_height(png, info) > kMaxInflatedBytes) return false;
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  *image = UnfilledImage(static_cast<int>(png_get_image_width(png, info)),
                         static_cast<int>(png_get_image_height(png, info)), png_get_channels(png, info));
  if (png_get_rowbytes(png, info) != image->RowBytes()) return false;
  rows->resize(static_cast<size_t>(image->size.height));
  for (size_t y = 0; y < rows->size(); ++y) (*rows)[y] = image->pixels.get() + y * image->RowBytes();
  png_read_image(png, rows->data());
  return true;  // the chunks after the pixels carry nothing the picture needs
}

}  // namespace

std::optional<DecodedImage> DecodePng(std::string_view bytes) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopOnError, IgnoreWarning);
  if (png == nullptr) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  MemoryInput input{bytes};
  DecodedImage image;
  std::vector<png_bytep> rows;
  const bool read = info != nullptr && ReadPicture(png, info, &input, &image, &rows);
  png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
  if (!read) return std::nullopt;
  return image;
}

}  // namespace platform
