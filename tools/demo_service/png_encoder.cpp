/*
 * Builds a PNG file from a RasterImage: the PNG signature, an IHDR chunk with size and format, one
 * IDAT chunk with the zlib-compressed rows and an empty IEND chunk.
 */
#include "tools/demo_service/png_encoder.h"

#include <zlib.h>

#include <stdexcept>

namespace demo_service {
namespace {

// Most significant byte first, the order PNG uses for every integer.
void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void AppendChunk(std::string& out, const char* type, const std::string& data) {
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the four type bytes and the data but not the length, so both are joined before
  // hashing.
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  AppendBigEndian(out, static_cast<std::uint32_t>(
                           crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

}  // namespace

std::string EncodePng(const RasterImage& image) {
  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(image.Width()));
  AppendBigEndian(header, static_cast<std::uint32_t>(image.Height()));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // depth 8, RGB, deflate, no filter method, no interlace

  // Each row starts with filter type 0 (none).
  const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * 3;
  std::string raw;
  raw.reserve((rowBytes + 1) * image.Height());
  for (int row = 0; row < image.Height(); ++row) {
    raw.push_back('\0');
    // Pixels are packed rows of width times 3 bytes: a 4-pixel row takes 12 bytes, 13 in the raw
    // stream with its filter byte.
    raw.append(reinterpret_cast<const char*>(image.Pixels().data()) + row * rowBytes, rowBytes);
  }
  // compressBound is the largest size compress2 can need at any level; compress2 then sets
  // compressedSize to the bytes it wrote.
  uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string compressed(compressedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 6) != Z_OK) {
    throw std::runtime_error("PNG compression failed");
  }
  compressed.resize(compressedSize);

  std::string png = "\x89PNG\r\n\x1A\n";
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", compressed);
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace demo_service
