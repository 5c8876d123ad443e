#pragma once
#include <array>
#include <cstdint>

namespace demo_service {

// A 5 x 7 pixel font for the labels on the generated pictures: capital letters,
// digits and a little punctuation. Each row holds 5 bits, the leftmost pixel in bit 4.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// The glyph of a character; small letters share the capitals' glyphs, and a
// character the font lacks gets a question mark.
const Glyph& GlyphOf(char c);

}  // namespace demo_service
