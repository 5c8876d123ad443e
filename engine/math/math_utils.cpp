#include "engine/math/math_utils.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

float MapRange(float in_min, float in_max, float out_min, float out_max, float value) {
  return out_min + (out_max - out_min) * (value - in_min) / (in_max - in_min);
}

float Distance2D(const CVector2D<float>& a, const CVector2D<float>& b) {
  const float dy = a.y - b.y;
  const float dx = a.x - b.x;
  return std::sqrt(dy * dy + dx * dx);
}

// Every planet's name is made with it, thousands in a row: no stream.
std::string IntToString(int value) { return std::to_string(value); }

int HexToInt(const std::string& text) {
  // Eight digits fill all 32 bits: summed unsigned, so "FFFFFFFF" wraps to -1
  // once at the end instead of overflowing a signed sum on the way.
  uint32_t result = 0;
  uint32_t weight = 1;
  for (auto it = text.rbegin(); it != text.rend(); ++it, weight *= 16) {
    const char c = *it;
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) {
      std::printf("Error, invalid charactare '%c' in hex number\n", c);
      continue;
    }
    result += static_cast<uint32_t>(digit) * weight;
  }
  return static_cast<int>(result);
}

RgbColour ParseHexColour(const std::string& text) {
  // Pieces past the end of a short text read as empty, and an empty piece is 0.
  const auto piece = [&](size_t from) { return from < text.size() ? text.substr(from, 2) : std::string(); };
  RgbColour colour;
  colour.red = static_cast<uint8_t>(HexToInt(piece(1)));
  colour.green = static_cast<uint8_t>(HexToInt(piece(3)));
  colour.blue = static_cast<uint8_t>(HexToInt(piece(5)));
  return colour;
}

void PushOrtho2D() {
  GLint viewport[4];
  glPushAttrib(GL_TRANSFORM_BIT);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(viewport[0], viewport[2], viewport[1], viewport[3], -1, 1);
  glPopAttrib();
}

CScopedOrtho2D::~CScopedOrtho2D() {
  glPushAttrib(GL_TRANSFORM_BIT);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopAttrib();
}
