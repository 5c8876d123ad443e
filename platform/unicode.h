#pragma once
#include <string>
#include <string_view>

// Conversions between the program's wide text (UTF-16 units in std::u16string)
// and the encodings the outside world uses.
namespace platform {

// UTF-8 to UTF-16; ill-formed sequences become U+FFFD.
std::u16string Utf8ToUtf16(const std::string& utf8);
// Whether the bytes are well-formed UTF-8.
bool IsValidUtf8(const std::string& bytes);
// UTF-16 to UTF-8 (stdout lines, file names); a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(const std::u16string& utf16);
// UTF-16 to UTF-32 wchar_t text for the font library; a lone surrogate becomes U+FFFD.
std::wstring Utf16ToWide(const std::u16string& utf16);
// Each unit cut to its low byte: the program's narrowing of wide text.
std::string NarrowLowBytes(std::u16string_view wide);
// Whole little-endian UTF-16 units of the bytes from `offset` on, up to the
// first zero unit; an odd last byte is dropped.
std::u16string Utf16LeBytesToText(const std::string& bytes, size_t offset = 0);
// Each byte widened to one unit (Latin-1).
std::u16string WidenBytes(const std::string& narrow);
// Each byte widened to one character (Latin-1), for the font library.
std::wstring Latin1ToWide(const std::string& narrow);

// White space of wide text: U+0009 to U+000D and the Unicode space separators
// (U+0020, U+00A0, U+1680, U+2000 to U+200A, U+202F, U+205F, U+3000).
bool IsWideSpace(char16_t unit);
// The text without its white space (IsWideSpace).
std::u16string WithoutWideSpace(std::u16string_view text);

}  // namespace platform
