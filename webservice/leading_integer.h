#pragma once
#include <climits>
#include <cstdint>
#include <string_view>

// The integer that a text begins with, read as the C runtime's text-to-integer
// conversion reads it: leading blanks, an optional sign, then decimal digits up
// to the first other character; 0 when there are none. Saturates at the int range.
template <typename Char>
int ReadLeadingInteger(std::basic_string_view<Char> text) {
  const auto is_blank = [](Char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const int64_t limit = int64_t{INT_MAX} + 1;
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) value = limit;
  }
  if (negative) return static_cast<int>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
