#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The wide text a fuzz input stands for. The first byte picks the reading:
// odd, the rest is UTF-16LE (every unit reachable); even, each byte is one
// unit (plain JSON in the corpus stays readable and easy to mutate).
inline std::u16string FuzzInputText(const uint8_t* data, size_t size) {
  std::u16string text;
  if (size == 0) return text;
  if (data[0] & 1) {
    for (size_t i = 1; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  } else {
    for (size_t i = 1; i < size; ++i) text += static_cast<char16_t>(data[i]);
  }
  return text;
}
