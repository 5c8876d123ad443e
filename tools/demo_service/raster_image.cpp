/*
 * Keeps an RGB picture as one byte array, three bytes per pixel in rows from the top, and draws
 * fills, gradients, lines and bitmap-font text through FillRect and Plot, which drops every pixel
 * outside the picture.
 */
#include "tools/demo_service/raster_image.h"

#include <cstdlib>
#include <stdexcept>

#include "tools/demo_service/bitmap_font.h"

namespace demo_service {

RasterImage::RasterImage(int width, int height, Rgb background) : m_Width(width), m_Height(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a positive size");
  m_Pixels.resize(static_cast<std::size_t>(width) * height * 3);
  FillRect(0, 0, width, height, background);
}

void RasterImage::Plot(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
  const std::size_t i = (static_cast<std::size_t>(y) * m_Width + x) * 3;
  m_Pixels[i] = colour.r;
  m_Pixels[i + 1] = colour.g;
  m_Pixels[i + 2] = colour.b;
}

void RasterImage::FillRect(int x, int y, int width, int height, Rgb colour) {
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) Plot(column, row, colour);
  }
}

void RasterImage::VerticalGradient(Rgb top, Rgb bottom) {
  const auto mix = [](std::uint8_t a, std::uint8_t b, int step, int steps) {
    // The integer mix rounds toward zero: from 0 to 255 over a height of 3, steps is 2 and the
    // rows get 0, 127 and 255.
    return static_cast<std::uint8_t>(a + (b - a) * step / steps);
  };
  // A one-row picture would divide by zero; with steps at 1 that row takes the top colour.
  const int steps = m_Height > 1 ? m_Height - 1 : 1;
  for (int row = 0; row < m_Height; ++row) {
    FillRect(0, row, m_Width, 1, {mix(top.r, bottom.r, row, steps), mix(top.g, bottom.g, row, steps),
                                  mix(top.b, bottom.b, row, steps)});
  }
}

void RasterImage::DrawLine(int x0, int y0, int x1, int y1, Rgb colour, int thickness) {
  // Bresenham, with a square pen.
  const int dx = std::abs(x1 - x0);
  // dy is kept negative so that one error term serves lines in every direction.
  const int dy = -std::abs(y1 - y0);
  const int stepX = x0 < x1 ? 1 : -1;
  const int stepY = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  // The pen square starts half its size before the point: thickness 3 covers one pixel on each
  // side, and an even thickness reaches one pixel further up and left.
  const int half = thickness / 2;
  while (true) {
    FillRect(x0 - half, y0 - half, thickness, thickness, colour);
    if (x0 == x1 && y0 == y1) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y0 += stepY;
    }
  }
}

void RasterImage::DrawText(int x, int y, std::string_view text, int scale, Rgb colour) {
  for (char c : text) {
    const Glyph& glyph = GlyphOf(c);
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int column = 0; column < kGlyphWidth; ++column) {
        if (glyph[row] & (1 << (kGlyphWidth - 1 - column))) {
          FillRect(x + column * scale, y + row * scale, scale, scale, colour);
        }
      }
    }
    x += (kGlyphWidth + 1) * scale;
  }
}

int TextWidth(std::string_view text, int scale) {
  if (text.empty()) return 0;
  // Each character advances its width plus one blank column, and the last gap is not counted:
  // three characters at scale 2 take 3 × (kGlyphWidth + 1) × 2 − 2 pixels.
  return static_cast<int>(text.size()) * (kGlyphWidth + 1) * scale - scale;
}

}  // namespace demo_service
