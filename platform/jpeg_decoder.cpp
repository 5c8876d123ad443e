#include "platform/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first

#include <jpeglib.h>

namespace platform {

namespace {

// Each scan is a pass of the decoder over the blocks of its components. The
// scans of one picture may cover at most 24 passes over a 4096 x 4096
// component, the scripts of ordinary encoders with a margin: libjpeg's
// standard progression takes 14 passes over a component of the picture's size
// in YCbCr at full size (8 with the chroma halved both ways) and 18 coded as
// RGB, and the scripts of optimising encoders about 17 at full size. A picture
// that would cost more is refused when the scan that exceeds the budget
// starts. Each scan also costs its markers and set-up whatever its size, so
// small pictures are capped at kMaxScans.
constexpr long kMaxBlockPasses = 24L * (kMaxImageSide / 8) * (kMaxImageSide / 8);
constexpr int kMaxScans = 500;

struct ErrorExit {
  jpeg_error_mgr manager;  // first, so the library's pointer to it is one to this
  std::jmp_buf jump;
};

void StopOnError(j_common_ptr common) { std::longjmp(reinterpret_cast<ErrorExit*>(common->err)->jump, 1); }

// The library prints warnings (a truncated file among them) to stderr.
void IgnoreMessage(j_common_ptr) {}

struct ScanBudget {
  jpeg_progress_mgr manager;  // first, so the library's pointer to it is one to this
  int scans_charged = 0;
  long block_passes = 0;
};

// Called before each step of reading: charges a scan that has started, so a
// picture over budget stops before the scan's data is decoded.
void ChargeStartedScans(j_common_ptr common) {
  const auto* jpeg = reinterpret_cast<j_decompress_ptr>(common);
  auto* budget = reinterpret_cast<ScanBudget*>(jpeg->progress);
  while (budget->scans_charged < jpeg->input_scan_number) {
    ++budget->scans_charged;
    for (int i = 0; i < jpeg->comps_in_scan; ++i) {
      budget->block_passes += static_cast<long>(jpeg->cur_comp_info[i]->width_in_blocks) *
                              static_cast<long>(jpeg->cur_comp_info[i]->height_in_blocks);
    }
  }
  if (budget->scans_charged > kMaxScans || budget->block_passes > kMaxBlockPasses) StopOnError(common);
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
  // Browsers show no arithmetic-coded pictures, so no picture server sends
  // them; their coding packs many decisions into a byte, so a few bytes could
  // cost the decoder as much as the whole budget on every scan.
  if (jpeg->arith_code) return false;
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
  ScanBudget budget{};
  budget.manager.progress_monitor = ChargeStartedScans;
  DecodedImage image;
  const bool read = ReadPicture(&jpeg, &errors, &budget.manager, bytes, &image);
  jpeg_destroy_decompress(&jpeg);
  if (!read) return std::nullopt;
  return image;
}

}  // namespace platform
