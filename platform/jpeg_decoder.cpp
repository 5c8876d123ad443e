#include "platform/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first

#include <jpeglib.h>

namespace platform {

namespace {

// Real progressive pictures have about ten scans; thousands of tiny ones keep
// the decoder busy for minutes on a few kilobytes.
constexpr int kMaxScans = 500;

struct ErrorExit {
  jpeg_error_mgr manager;  // first, so the library's pointer to it is one to this
  std::jmp_buf jump;
};

void StopOnError(j_common_ptr common) { std::longjmp(reinterpret_cast<ErrorExit*>(common->err)->jump, 1); }

// The library prints warnings (a truncated file among them) to stderr.
void IgnoreMessage(j_common_ptr) {}

void StopAfterTooManyScans(j_common_ptr common) {
  if (common->is_decompressor && reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMaxScans) {
    StopOnError(common);
  }
}

// Reads the picture into `image`. A library error leaves through longjmp to
// the setjmp here, so this frame holds no object with a destructor; what it
// fills lives in the caller.
bool ReadPicture(jpeg_decompress_struct* jpeg, ErrorExit* errors, jpeg_progress_mgr* progress,
                 std::string_view bytes, DecodedImage* image) {
  if (setjmp(errors->jump)) return false;
  jpeg_create_decompress(jpeg);
  jpeg->progress = progress;
  jpeg_mem_src(jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(jpeg, TRUE);
  if (jpeg->image_width > kMaxImageSide || jpeg->image_height > kMaxImageSide) return false;
  if (jpeg->num_components == 1) {
    jpeg->out_color_space = JCS_GRAYSCALE;
  } else if (jpeg->num_components == 3) {
    jpeg->out_color_space = JCS_RGB;
  } else {
    return false;
  }
  jpeg_start_decompress(jpeg);
  *image = UnfilledImage(static_cast<int>(jpeg->output_width), static_cast<int>(jpeg->output_height),
                         jpeg->output_components);
  while (jpeg->output_scanline < jpeg->output_height) {
    JSAMPROW row = image->pixels.get() + jpeg->output_scanline * image->RowBytes();
    jpeg_read_scanlines(jpeg, &row, 1);
  }
  return true;
}

}  // namespace

std::optional<DecodedImage> DecodeJpeg(std::string_view bytes) {
  jpeg_decompress_struct jpeg{};
  ErrorExit errors{};
  jpeg.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = StopOnError;
  errors.manager.output_message = IgnoreMessage;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = StopAfterTooManyScans;
  DecodedImage image;
  const bool read = ReadPicture(&jpeg, &errors, &progress, bytes, &image);
  jpeg_destroy_decompress(&jpeg);
  if (!read) return std::nullopt;
  return image;
}

}  // namespace platform
