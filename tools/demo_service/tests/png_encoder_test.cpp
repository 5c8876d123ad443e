/*
 * Checks EncodePng by taking its output apart: the signature, then chunks whose CRCs must match,
 * an 8-bit RGB header, one compressed data chunk and an end chunk. The data chunk must inflate to
 * rows that each start with filter byte 0, followed by the raw pixels.
 */
#include "tools/demo_service/png_encoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>

namespace demo_service {
namespace {

// PNG stores lengths, sizes and CRCs as 32-bit big-endian numbers.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
         (static_cast<unsigned char>(bytes[at + 1]) << 16) | (static_cast<unsigned char>(bytes[at + 2]) << 8) |
         static_cast<unsigned char>(bytes[at + 3]);
}

struct Chunk {
  std::string type;
  std::string data;
};

// Splits a PNG into its chunks, checking each chunk's CRC.
std::vector<Chunk> ReadChunks(const std::string& png) {
  std::vector<Chunk> chunks;
  // Chunks start after the 8-byte signature. Each chunk takes 12 bytes plus its data: length,
  // type, data and CRC.
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    const std::uint32_t length = BigEndian(png, at);
    const std::string typed = png.substr(at + 4, 4 + length);
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    EXPECT_EQ(crc, BigEndian(png, at + 8 + length)) << typed.substr(0, 4);
    chunks.push_back({typed.substr(0, 4), typed.substr(4)});
    at += 12 + length;
  }
  // The last chunk must end exactly at the end of the file.
  EXPECT_EQ(at, png.size());
  return chunks;
}

TEST(EncodePng, WritesAnRgbPictureWhoseRowsInflateBackUnfiltered) {
  RasterImage image(3, 2, {0, 0, 0});
  image.FillRect(0, 0, 1, 1, {255, 0, 0});
  image.FillRect(2, 1, 1, 1, {1, 2, 3});
  const std::string png = EncodePng(image);

  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
  const std::vector<Chunk> chunks = ReadChunks(png);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(BigEndian(chunks[0].data, 0), 3u);
  EXPECT_EQ(BigEndian(chunks[0].data, 4), 2u);
  // After the width and height come bit depth 8, colour type 2 for RGB, and default compression,
  // filter and interlace.
  EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x02\x00\x00\x00", 5));
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");

  // Each of the 2 rows holds a filter byte plus 3 pixels of 3 bytes, so 2 * 10 = 20 bytes in all.
  std::string rows(2 * (1 + 3 * 3), '\0');
  uLongf size = rows.size();
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                       reinterpret_cast<const Bytef*>(chunks[1].data.data()), chunks[1].data.size()),
            Z_OK);
  ASSERT_EQ(size, rows.size());
  // Row 0 has the red pixel first and row 1 has the (1, 2, 3) pixel last; every other pixel is
  // black.
  EXPECT_EQ(rows, std::string("\0\xFF\0\0\0\0\0\0\0\0"
                              "\0\0\0\0\0\0\0\x01\x02\x03",
                              20));
}

}  // namespace
}  // namespace demo_service
