#pragma once
// Pictures a hostile or careless server could send: few bytes that claim the
// largest size the program takes and much work per byte, beside the largest
// ordinary pictures. Every crafted pixel is black and every encoded one part of
// a gradient; only the cost differs. Shared by the decoder tests and the
// picture benchmark.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CraftedPicture {
  std::string what;
  std::string bytes;
  bool decodes;  // false: the decoders must refuse it
};

// The crafted set: each picture with whether it must decode.
std::vector<CraftedPicture> CraftedPictures();

// A square JPEG of `components` (1 grey, 3 colour, no subsampling). A
// progressive one has a DC scan of all components and then `scans - 1` scans of
// the AC coefficients of one component each; a baseline one has one scan.
std::string CraftedJpeg(int side, int components, bool progressive, int scans = 1);

// How libjpeg's own encoder codes a progressive colour picture, with the
// passes over a component of the picture's size that its scans take.
enum class EncoderScript {
  kStandardRgbCoded,   // RGB kept as it is, libjpeg's standard progression: 18
  kStandardYCbCr444,   // YCbCr at full size, the standard progression: 14
  kStandardYCbCr420,   // YCbCr, chroma halved both ways, the standard progression: 8
  kOptimiserYCbCr444,  // YCbCr at full size, a script like an optimising encoder's: 17
};

// A square progressive JPEG of a colour gradient made by libjpeg's encoder.
std::string EncodedJpeg(int side, EncoderScript script);

// A square grey baseline JPEG marked as arithmetic-coded.
std::string CraftedArithmeticJpeg(int side);

// A square grey progressive JPEG of a DC scan, an AC scan and then
// `refinement_scans` scans that refine every AC coefficient, each of a few
// bytes that leave the blocks as they are.
std::string CraftedRefinedJpeg(int side, int refinement_scans);

// A square PNG of the given colour type (0 grey, 2 RGB, 4 grey and alpha,
// 6 RGBA) and bit depth, with `text_chunks` compressed text chunks of 7 MB
// each before its pixels (libpng inflates text up to 8 MB).
std::string CraftedPng(int side, int colour_type, int depth, bool interlaced, int text_chunks = 0);

// An uncompressed BMP whose header claims width x height at the given bits per
// pixel, followed by only `pixel_bytes` bytes of its pixels. Width and height
// are the header's 32-bit fields as written, so any signed value (0x80000000
// for -2^31) can be claimed.
std::string CraftedBitmap(uint32_t width, uint32_t height, int bits_per_pixel, size_t pixel_bytes);

// An 8-bit run-length BMP whose only code ends the bitmap.
std::string CraftedRunLengthBitmap(uint32_t width, uint32_t height);
