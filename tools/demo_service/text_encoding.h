#pragma once
#include <string>
#include <string_view>

namespace demo_service {

// Code points of UTF-8 text; an ill-formed sequence becomes U+FFFD.
std::u32string Utf8ToCodePoints(std::string_view utf8);

// UTF-8 to UTF-16 units; an ill-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// The units as little-endian bytes, optionally after the byte-order mark FF FE.
std::string Utf16LeBytes(std::u16string_view text, bool withByteOrderMark);

}  // namespace demo_service
