#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace demo_service {

struct Rgb {
  std::uint8_t r, g, b;
};

// An RGB picture, rows from the top, with the few drawing operations the
// generated artwork needs. Everything drawn is clipped to the picture.
class RasterImage {
 public:
  RasterImage(int width, int height, Rgb background);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }

  void FillRect(int x, int y, int width, int height, Rgb colour);
  void VerticalGradient(Rgb top, Rgb bottom);
  void DrawLine(int x0, int y0, int x1, int y1, Rgb colour, int thickness);
  // Text in the bitmap font, each font pixel drawn as scale x scale pixels,
  // with its top-left corner at (x, y).
  void DrawText(int x, int y, std::string_view text, int scale, Rgb colour);

 private:
  void Plot(int x, int y, Rgb colour);

  int m_Width;
  int m_Height;
  std::vector<std::uint8_t> m_Pixels;
};

// Width in pixels of a text drawn at a scale.
int TextWidth(std::string_view text, int scale);

}  // namespace demo_service
