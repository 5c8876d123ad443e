/*
 * Builds by hand pictures that cost much to decode for few bytes: JPEGs whose scans leave every
 * 8x8 block black, PNGs whose zlib streams inflate to zeros, and BMPs whose headers claim more
 * pixels than follow. It also drives libjpeg's encoder to make ordinary progressive JPEGs of a
 * gradient. The JPEG helpers chain together: JpegWithFirstScan writes the markers and a DC scan,
 * AppendEmptyAcScan adds scans made of runs of empty blocks, and the end-of-image marker closes
 * the picture. CraftedPictures gathers the whole set with whether each must decode.
 */
#include "tests/webservice/crafted_pictures.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include <jpeglib.h>

namespace {

// Writes the low `bytes` bytes of value, highest first: 0x1234 with 2 bytes gives 0x12, 0x34.
void AppendBigEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = bytes; i-- > 0;) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Lowest first: 0x1234 with 2 bytes gives 0x34, 0x12.
void AppendLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// ---- JPEG

void AppendSegment(std::string& jpeg, uint8_t marker, const std::string& body) {
  // The two-byte length counts itself and the body but not the marker: a 65-byte body is stored as
  // 67.
  jpeg.push_back('\xFF');
  jpeg.push_back(static_cast<char>(marker));
  AppendBigEndian(jpeg, static_cast<uint32_t>(body.size() + 2), 2);
  jpeg += body;
}

// Entropy-coded data: bits from the top, a 0 byte stuffed after each 0xFF,
// the last byte filled with ones.
class EntropyWriter {
 public:
  // Writes the `count` low bits of `bits`, highest first: Put(5, 3) writes 1, 0, 1.
  void Put(uint32_t bits, int count) {
    for (int i = count; i-- > 0;) PutBit((bits >> i) & 1);
  }
  // Pads a partly filled byte with ones; a whole last byte gets no padding.
  std::string Finish() {
    while (filled_ != 0) PutBit(1);
    return std::move(out_);
  }

 private:
  // A zero byte follows each 0xFF so a decoder does not take that byte for the start of a marker.
  void PutBit(uint32_t bit) {
    byte_ = (byte_ << 1) | bit;
    if (++filled_ < 8) return;
    out_.push_back(static_cast<char>(byte_));
    if (byte_ == 0xFF) out_.push_back('\0');
    byte_ = 0;
    filled_ = 0;
  }

  std::string out_;
  uint32_t byte_ = 0;
  int filled_ = 0;
};

// The DC table codes only "no change" as the bit 0. The AC table codes "end
// of block" as the bit 0 and the runs of 2^r to 2^(r+1)-1 blocks without
// anything more (r = 1..14, progressive only) as the five bits 16 + r - 1.
constexpr uint32_t kEndOfBlock = 0, kEndOfBlockBits = 1, kFirstRunCode = 16, kRunCodeBits = 5;

// Each table is a class-and-slot byte, sixteen counts of codes by length, then the symbols in code
// order; the DC table's only symbol is 0.
std::string HuffmanTables() {
  std::string dc("\x00", 1);
  dc += std::string("\x01", 1) + std::string(15, '\0') + std::string("\x00", 1);
  std::string ac("\x10", 1);
  ac += std::string("\x01\x00\x00\x00\x0E", 5) + std::string(11, '\0');
  ac.push_back('\0');
  // After end of block, the run symbols r << 4 for r = 1..14 come in the order of their five-bit
  // codes, which is why run r gets code 16 + r - 1.
  for (int r = 1; r <= 14; ++r) ac.push_back(static_cast<char>(r << 4));
  return dc + ac;
}

// Ends `blocks` blocks with the fewest runs of empty blocks.
void PutEmptyBlockRuns(EntropyWriter& data, uint32_t blocks) {
  // Each pass picks the largest r up to 14 with 2^r <= blocks and takes a run of blocks, capped at
  // 2^(r+1) - 1. For 262,144 blocks (a 4096 side) that is eight runs of 32,767 at r = 14 and one
  // run of 8 at r = 3: nine runs, 160 bits, 20 bytes. One block left gives r = 0, coded as end of
  // block.
  while (blocks > 0) {
    int r = 0;
    while (r < 14 && (2u << r) <= blocks) ++r;
    const uint32_t run = std::min(blocks, (2u << r) - 1);
    if (r == 0) {
      data.Put(kEndOfBlock, kEndOfBlockBits);
    } else {
      data.Put(kFirstRunCode + r - 1, kRunCodeBits);
      // The r extra bits hold how far the run lies past 2^r: a run of 8 at r = 3 writes 0 in three
      // bits.
      data.Put(run - (1u << r), r);
    }
    blocks -= run;
  }
}

// Components are named c + 1, the ids the frame header gives them, all using table 0; refined_bit
// fills the high four bits of the last byte and the lowest bit coded, in the low four, stays 0.
std::string ScanHeader(const std::vector<int>& components, int first_coefficient, int last_coefficient,
                       int refined_bit = 0) {
  std::string body(1, static_cast<char>(components.size()));
  for (const int c : components) body += {static_cast<char>(c + 1), '\0'};
  body += {static_cast<char>(first_coefficient), static_cast<char>(last_coefficient),
           static_cast<char>(refined_bit << 4)};
  return body;
}

// Blocks of 8x8 per side, rounded up: a side of 1000 gives 125 * 125 = 15,625, a side of 4096
// gives 262,144.
uint32_t BlocksPerComponent(int side) { return static_cast<uint32_t>((side + 7) / 8) * ((side + 7) / 8); }

// The markers before the pixels and a first scan of every component that
// holds each block's DC (and, baseline, ends each block).
std::string JpegWithFirstScan(int side, int components, bool progressive) {
  std::string jpeg("\xFF\xD8", 2);
  AppendSegment(jpeg, 0xDB, std::string(1, '\0') + std::string(64, '\x01'));
  // Precision 8, then height and width both `side`, then each component with id c + 1 and table 0.
  std::string frame("\x08", 1);
  AppendBigEndian(frame, side, 2);
  AppendBigEndian(frame, side, 2);
  frame.push_back(static_cast<char>(components));
  for (int c = 0; c < components; ++c) frame += {static_cast<char>(c + 1), '\x11', '\0'};
  AppendSegment(jpeg, progressive ? 0xC2 : 0xC0, frame);
  AppendSegment(jpeg, 0xC4, HuffmanTables());
  std::vector<int> all;
  for (int c = 0; c < components; ++c) all.push_back(c);
  AppendSegment(jpeg, 0xDA, ScanHeader(all, 0, progressive ? 0 : 63));
  EntropyWriter first;
  // Every block gets the one-bit "no change" DC, and in baseline an end of block too: a baseline
  // 4096 colour picture has 786,432 blocks at two bits each, 196,608 bytes of data.
  for (uint32_t block = 0; block < BlocksPerComponent(side) * components; ++block) {
    first.Put(0, 1);
    if (!progressive) first.Put(kEndOfBlock, kEndOfBlockBits);
  }
  return jpeg + first.Finish();
}

// A scan of one component's AC coefficients that leaves every block as it
// is: runs of empty blocks, or of blocks without correction, when refining.
void AppendEmptyAcScan(std::string& jpeg, int side, int component, int refined_bit) {
  // With refined_bit 1 the scan refines bit 0 of coefficients 1 to 63; either way the runs change
  // no block.
  AppendSegment(jpeg, 0xDA, ScanHeader({component}, 1, 63, refined_bit));
  EntropyWriter runs;
  PutEmptyBlockRuns(runs, BlocksPerComponent(side));
  jpeg += runs.Finish();
}

const std::string kEndOfImage("\xFF\xD9", 2);

}  // namespace

std::string CraftedJpeg(int side, int components, bool progressive, int scans) {
  std::string jpeg = JpegWithFirstScan(side, components, progressive);
  // The AC scans cycle through the components: 3 components and 10 scans give scans of components
  // 0, 1, 2, 0, 1, 2, 0, 1, 2. A baseline picture ignores `scans`.
  for (int scan = 1; progressive && scan < scans; ++scan) AppendEmptyAcScan(jpeg, side, (scan - 1) % components, 0);
  return jpeg + kEndOfImage;
}

std::string CraftedRefinedJpeg(int side, int refinement_scans) {
  std::string jpeg = JpegWithFirstScan(side, 1, true);
  AppendEmptyAcScan(jpeg, side, 0, 0);
  // At a 4096 side each scan's data is the 20 bytes traced in PutEmptyBlockRuns, so 100
  // refinements cost only about 2 KB.
  for (int scan = 0; scan < refinement_scans; ++scan) AppendEmptyAcScan(jpeg, side, 0, 1);
  return jpeg + kEndOfImage;
}

std::string CraftedArithmeticJpeg(int side) {
  std::string jpeg = CraftedJpeg(side, 1, false);
  // The first 0xFF 0xC0 in these bytes is the baseline frame marker that JpegWithFirstScan wrote;
  // changing its second byte makes the header claim arithmetic coding while the data stays
  // Huffman-coded.
  jpeg[jpeg.find("\xFF\xC0") + 1] = '\xC9';
  return jpeg;
}

// ---- JPEG from libjpeg's own encoder

namespace {

// The DC of all components and its refinement, the luma AC in three bands and
// two refinements, each chroma component's AC in two bands and a refinement:
// a script of the kind optimising encoders write, 17 passes at 4:4:4.
const jpeg_scan_info kOptimiserScript[] = {
    // components, their indices, first and last coefficient, bit refined, lowest bit
    {3, {0, 1, 2}, 0, 0, 0, 1},
    {1, {0}, 1, 2, 0, 2}, {1, {0}, 3, 8, 0, 2}, {1, {0}, 9, 63, 0, 2},
    {1, {1}, 1, 8, 0, 1}, {1, {1}, 9, 63, 0, 1},
    {1, {2}, 1, 8, 0, 1}, {1, {2}, 9, 63, 0, 1},
    {1, {0}, 1, 63, 2, 1},
    {3, {0, 1, 2}, 0, 0, 1, 0},
    {1, {1}, 1, 63, 1, 0}, {1, {2}, 1, 63, 1, 0},
    {1, {0}, 1, 63, 1, 0},
};

}  // namespace

std::string EncodedJpeg(int side, EncoderScript script) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);  // an error ends the program with the library's message
  jpeg_create_compress(&encoder);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // The library fills buffer and size as it writes; the buffer is copied into the returned string
  // and then freed.
  jpeg_mem_dest(&encoder, &buffer, &size);
  encoder.image_width = encoder.image_height = static_cast<JDIMENSION>(side);
  encoder.input_components = 3;
  encoder.in_color_space = JCS_RGB;
  jpeg_set_defaults(&encoder);  // YCbCr, chroma halved both ways
  // jpeg_simple_progression builds its script for the colour space and sampling already set, so it
  // has to come after these changes.
  if (script == EncoderScript::kStandardRgbCoded) jpeg_set_colorspace(&encoder, JCS_RGB);
  if (script == EncoderScript::kStandardYCbCr444 || script == EncoderScript::kOptimiserYCbCr444) {
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
  }
  if (script == EncoderScript::kOptimiserYCbCr444) {
    // scan_info points at the static script, which outlives the compression.
    encoder.scan_info = kOptimiserScript;
    encoder.num_scans = static_cast<int>(std::size(kOptimiserScript));
  } else {
    jpeg_simple_progression(&encoder);
  }
  jpeg_start_compress(&encoder, TRUE);
  // Red rises with x, green with y, blue with x + y at half the slope: at a 4096 side, x = 2048
  // gives red 128, and every value stays within 0 to 255.
  std::string row(3 * static_cast<size_t>(side), '\0');
  while (encoder.next_scanline < encoder.image_height) {
    const int y = static_cast<int>(encoder.next_scanline);
    for (int x = 0; x < side; ++x) {
      row[3 * x] = static_cast<char>(x * 256 / side);
      row[3 * x + 1] = static_cast<char>(y * 256 / side);
      row[3 * x + 2] = static_cast<char>((x + y) * 128 / side);
    }
    JSAMPROW rows[] = {reinterpret_cast<JSAMPLE*>(row.data())};
    jpeg_write_scanlines(&encoder, rows, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string jpeg(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return jpeg;
}

// ---- PNG

namespace {

// The CRC covers the type and the data but not the length: the empty IEND chunk is a zero length,
// "IEND" and the CRC of those four letters.
void AppendChunk(std::string& png, const char* type, const std::string& data) {
  AppendBigEndian(png, static_cast<uint32_t>(data.size()), 4);
  const std::string typed = std::string(type, 4) + data;
  png += typed;
  AppendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())), 4);
}

// A zlib stream of `size` zero bytes, made without holding them all.
std::string DeflatedZeros(size_t size) {
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit");
  static const std::string zeros(1 << 20, '\0');
  std::string out;
  char buffer[1 << 16];
  int flush = Z_NO_FLUSH;
  do {
    if (stream.avail_in == 0 && flush == Z_NO_FLUSH) {
      const size_t piece = std::min(size, zeros.size());
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
      stream.avail_in = static_cast<uInt>(piece);
      size -= piece;
      if (size == 0) flush = Z_FINISH;
    }
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    if (deflate(&stream, flush) == Z_STREAM_ERROR) throw std::runtime_error("deflate");
    out.append(buffer, sizeof buffer - stream.avail_out);
  } while (!(flush == Z_FINISH && stream.avail_out != 0));
  deflateEnd(&stream);
  return out;
}

// Channels per pixel for colour types 0, 2 and 4; any other type counts as four.
int ChannelsOf(int colour_type) { return colour_type == 0 ? 1 : colour_type == 2 ? 3 : colour_type == 4 ? 2 : 4; }

// The filtered rows' bytes: a filter byte per row, in each of the seven
// interlace passes that holds pixels.
size_t RawBytes(int side, int bits_per_pixel, bool interlaced) {
  struct Pass {
    int x0, y0, dx, dy;
  };
  // The seven passes' start columns and rows and their steps; a pass's width and height are the
  // pixels from its start, rounded up by its step.
  const std::vector<Pass> passes = interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                              : std::vector<Pass>{{0, 0, 1, 1}};
  size_t total = 0;
  for (const Pass& pass : passes) {
    const size_t width = side > pass.x0 ? static_cast<size_t>(side - pass.x0 + pass.dx - 1) / pass.dx : 0;
    const size_t height = side > pass.y0 ? static_cast<size_t>(side - pass.y0 + pass.dy - 1) / pass.dy : 0;
    // A pass with no columns adds no filter bytes. An 8x8 grey 8-bit interlaced picture gives 2 +
    // 2 + 3 + 6 + 10 + 20 + 36 = 79 bytes: 64 pixels and 15 filter bytes.
    if (width > 0) total += height * (1 + (width * bits_per_pixel + 7) / 8);
  }
  return total;
}

}  // namespace

std::string CraftedPng(int side, int colour_type, int depth, bool interlaced, int text_chunks) {
  std::string png("\x89PNG\r\n\x1A\n", 8);
  std::string header;
  AppendBigEndian(header, side, 4);
  AppendBigEndian(header, side, 4);
  // Bit depth, colour type, compression and filter method 0, then the interlace flag.
  header += {static_cast<char>(depth), static_cast<char>(colour_type), '\0', '\0', interlaced ? '\x01' : '\0'};
  AppendChunk(png, "IHDR", header);
  if (text_chunks > 0) {
    // The keyword "Comment", its zero separator and compression method 0, then 7 MiB of zeros
    // deflated; each chunk repeats the same bytes.
    const std::string text = std::string("Comment\0\0", 9) + DeflatedZeros(7 << 20);
    for (int i = 0; i < text_chunks; ++i) AppendChunk(png, "zTXt", text);
  }
  // Exactly the bytes the filtered rows need, all zero: filter "none" on every row and black
  // pixels.
  AppendChunk(png, "IDAT", DeflatedZeros(RawBytes(side, ChannelsOf(colour_type) * depth, interlaced)));
  AppendChunk(png, "IEND", "");
  return png;
}

// ---- BMP

namespace {

std::string BitmapHeaders(uint32_t width, uint32_t height, int bits_per_pixel, int compression, size_t pixel_bytes) {
  // Four bytes per palette entry and 2^bits entries up to 8 bits: 8-bit needs 1,024 bytes, 24-bit
  // none, so 24-bit pixels start at 14 + 40 = 54.
  const uint32_t palette = bits_per_pixel <= 8 ? 4u << bits_per_pixel : 0;
  const uint32_t pixels_at = 14 + 40 + palette;
  std::string bytes("BM", 2);
  AppendLittleEndian(bytes, static_cast<uint32_t>(pixels_at + pixel_bytes), 4);
  AppendLittleEndian(bytes, 0, 4);
  AppendLittleEndian(bytes, pixels_at, 4);
  AppendLittleEndian(bytes, 40, 4);
  AppendLittleEndian(bytes, width, 4);
  AppendLittleEndian(bytes, height, 4);
  AppendLittleEndian(bytes, 1, 2);
  AppendLittleEndian(bytes, static_cast<uint32_t>(bits_per_pixel), 2);
  AppendLittleEndian(bytes, static_cast<uint32_t>(compression), 4);
  AppendLittleEndian(bytes, static_cast<uint32_t>(pixel_bytes), 4);
  // Holds the two resolutions, the colours used and the colours important.
  bytes += std::string(16, '\0');  // resolution, colours used and important: defaults
  return bytes + std::string(palette, '\0');
}

}  // namespace

std::string CraftedBitmap(uint32_t width, uint32_t height, int bits_per_pixel, size_t pixel_bytes) {
  // A 2048-wide 24-bit row is 6,144 bytes, already a multiple of four, so 2048 * 2048 * 3 is the
  // whole image with no row padding.
  return BitmapHeaders(width, height, bits_per_pixel, 0, pixel_bytes) + std::string(pixel_bytes, '\0');
}

std::string CraftedRunLengthBitmap(uint32_t width, uint32_t height) {
  // The two bytes counted as pixel data are that single code.
  return BitmapHeaders(width, height, 8, 1, 2) + std::string("\x00\x01", 2);
}

// ---- the set

std::vector<CraftedPicture> CraftedPictures() {
  // The set is built on each call, so every picture is encoded again, the 4096 libjpeg ones
  // included.
  return {
      {"baseline JPEG 4096x4096 colour", CraftedJpeg(4096, 3, false), true},
      {"progressive JPEG 4096x4096 colour, 10 scans", CraftedJpeg(4096, 3, true, 10), true},
      {"progressive JPEG 1024x1024 colour, 10 scans", CraftedJpeg(1024, 3, true, 10), true},
      {"progressive JPEG 1024x1024 grey, 400 scans", CraftedJpeg(1024, 1, true, 400), false},
      {"progressive JPEG 4096x4096 grey, 480 scans", CraftedJpeg(4096, 1, true, 480), false},
      {"progressive JPEG 4096x4096 grey, 2,000 scans", CraftedJpeg(4096, 1, true, 2000), false},
      {"progressive JPEG 4096x4096 grey, 8 refinements", CraftedRefinedJpeg(4096, 8), true},
      {"progressive JPEG 4096x4096 grey, 100 refinements", CraftedRefinedJpeg(4096, 100), false},
      {"arithmetic-coded JPEG 1024x1024 grey", CraftedArithmeticJpeg(1024), false},
      {"libjpeg JPEG 4096x4096 RGB-coded, standard", EncodedJpeg(4096, EncoderScript::kStandardRgbCoded), true},
      {"libjpeg JPEG 4096x4096 YCbCr 4:4:4, standard", EncodedJpeg(4096, EncoderScript::kStandardYCbCr444), true},
      {"libjpeg JPEG 4096x4096 YCbCr 4:2:0, standard", EncodedJpeg(4096, EncoderScript::kStandardYCbCr420), true},
      {"libjpeg JPEG 4096x4096 4:4:4, optimiser's script", EncodedJpeg(4096, EncoderScript::kOptimiserYCbCr444),
       true},
      {"PNG 4096x4096 RGBA 8-bit", CraftedPng(4096, 6, 8, false), true},
      {"PNG 4096x4096 RGBA 8-bit interlaced", CraftedPng(4096, 6, 8, true), true},
      {"PNG 4096x4096 grey 16-bit interlaced", CraftedPng(4096, 0, 16, true), true},
      {"PNG 2048x2048 RGBA 16-bit interlaced", CraftedPng(2048, 6, 16, true), true},
      {"PNG 4096x4096 RGBA 16-bit interlaced", CraftedPng(4096, 6, 16, true), false},
      {"PNG 16x16 with 100 text chunks of 7 MB", CraftedPng(16, 2, 8, false, 100), true},
      {"BMP 2048x2048 24-bit", CraftedBitmap(2048, 2048, 24, 2048 * 2048 * 3), true},
      {"BMP header 4096x4096 32-bit, no pixels", CraftedBitmap(4096, 4096, 32, 0), false},
      {"BMP header 1x-2^31 24-bit, no pixels", CraftedBitmap(1, 0x80000000, 24, 0), false},
      {"BMP 2048x2048 24-bit, one row short", CraftedBitmap(2048, 2048, 24, 2047 * 2048 * 3), false},
      {"run-length BMP 4096x4096, one code", CraftedRunLengthBitmap(4096, 4096), true},
  };
}
