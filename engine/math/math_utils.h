#pragma once
#include <cstdint>
#include <string>

#include "engine/math/vector2d.h"

// Linear mapping of value from [in_min, in_max] to [out_min, out_max], unclamped.
float MapRange(float in_min, float in_max, float out_min, float out_max, float value);
float Distance2D(const CVector2D<float>& a, const CVector2D<float>& b);
std::string IntToString(int value);
// Hexadecimal digits, last character least significant; other characters add
// nothing and print an error line.
int HexToInt(const std::string& text);

struct RgbColour {
  uint8_t red = 0, green = 0, blue = 0;
};
// "#RRGGBB" as written in the data sets.
RgbColour ParseHexColour(const std::string& text);

// Pushes a projection matching the viewport in window pixels (origin bottom-left)
// for raster text; the caller pops the projection matrix afterwards.
void PushOrtho2D();

// PushOrtho2D for as long as it lives; the projection is popped when it goes.
class CScopedOrtho2D {
 public:
  CScopedOrtho2D() { PushOrtho2D(); }
  ~CScopedOrtho2D();
  CScopedOrtho2D(const CScopedOrtho2D&) = delete;
  CScopedOrtho2D& operator=(const CScopedOrtho2D&) = delete;
};
