/*
 * Converts text between UTF-8, UTF-16, UTF-32 wide strings and Latin-1 bytes, and strips white
 * space from UTF-16 text. Decoding runs through two routines. DecodeUtf8 turns each ill-formed
 * UTF-8 sequence into U+FFFD and moves on by one byte. ForEachCodePoint pairs surrogates and maps
 * a lone one to U+FFFD. The encoders then write those code points out. The narrowing and widening
 * helpers work unit by unit and do no decoding at all.
 */
#include "platform/unicode.h"

#include <cstdint>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `pos`; returns kReplacement and advances by one
// byte when the sequence is ill-formed (overlong, surrogate, out of range, cut).
char32_t DecodeUtf8(const std::string& s, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // The lead byte's high bits give the sequence length and its payload bits. The minimum is the
  // smallest code point that needs that length, so C0 80 decodes to 0, which is below 0x80, and is
  // refused as overlong.
  int length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    // A stray continuation byte (0x80-0xBF) or a lead of 0xF8 or above starts no sequence.
    ++pos;
    return kReplacement;
  }
  // A sequence cut off by the end of the string skips only its lead byte, so the bytes after it
  // are decoded afresh.
  if (pos + length > s.size()) {
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      // Advancing past the lead byte alone lets the unexpected byte start the next sequence
      // instead of being swallowed.
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // Surrogate values are refused in UTF-8, and F4 90 80 80 decodes to 0x110000, which is above the
  // Unicode range.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += length;
  return cp;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  // Example: U+1F600 less 0x10000 is 0xF600. Its high ten bits, 0x3D, give D83D, and its low ten
  // bits, 0x200, give DE00.
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

// Walks UTF-16 code points, pairing surrogates; a lone surrogate yields kReplacement.
template <typename Sink>
void ForEachCodePoint(const std::u16string& s, Sink sink) {
  for (size_t i = 0; i < s.size(); ++i) {
    const char16_t unit = s[i];
    // A high surrogate counts as a pair only when a low one follows directly; the extra ++i then
    // skips that low unit.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      sink(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      sink(kReplacement);
    } else {
      sink(unit);
    }
  }
}

}  // namespace

std::u16string Utf8ToUtf16(const std::string& utf8) {
  std::u16string out;
  // No byte yields more than one UTF-16 unit (four bytes give two), so reserving the byte count is
  // enough.
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) AppendUtf16(out, DecodeUtf8(utf8, pos));
  return out;
}

bool IsValidUtf8(const std::string& bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    const size_t start = pos;
    if (DecodeUtf8(bytes, pos) == kReplacement && pos == start + 1) {
      // A literal U+FFFD is three bytes; a one-byte advance means ill-formed input.
      return false;
    }
  }
  return true;
}

std::string Utf16ToUtf8(const std::u16string& utf16) {
  std::string out;
  out.reserve(utf16.size());
  ForEachCodePoint(utf16, [&](char32_t cp) {
    // Code points from ForEachCodePoint are never surrogates and never above 0x10FFFF, so these
    // four forms cover all of them. For example, U+20AC becomes E2 82 AC.
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  });
  return out;
}

std::wstring Utf16ToWide(const std::u16string& utf16) {
  std::wstring out;
  out.reserve(utf16.size());
  // Each code point becomes one wchar_t, so a pair of surrogates comes out as a single value.
  ForEachCodePoint(utf16, [&](char32_t cp) { out.push_back(static_cast<wchar_t>(cp)); });
  return out;
}

std::string NarrowLowBytes(std::u16string_view wide) {
  std::string out(wide.size(), '\0');
  // Any unit above 0xFF keeps only its low byte: U+0141 becomes 0x41.
  for (size_t i = 0; i < wide.size(); ++i) out[i] = static_cast<char>(wide[i] & 0xFF);
  return out;
}

std::u16string Utf16LeBytesToText(const std::string& bytes, size_t offset) {
  std::u16string text;
  // The guard makes an offset past the end reserve nothing rather than wrap the unsigned
  // subtraction.
  text.reserve(bytes.size() > offset ? (bytes.size() - offset) / 2 : 0);
  // Stopping at i + 1 < size drops an odd last byte. The bytes 41 00 make U+0041, low byte first.
  for (size_t i = offset; i + 1 < bytes.size(); i += 2) {
    const char16_t unit =
        static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    // A zero unit ends the text, and nothing after it is read.
    if (unit == 0) break;
    text += unit;
  }
  return text;
}

std::u16string WidenBytes(const std::string& narrow) {
  std::u16string out(narrow.size(), u'\0');
  // Going through unsigned char keeps bytes 0x80-0xFF as U+0080-U+00FF rather than sign-extended
  // values.
  for (size_t i = 0; i < narrow.size(); ++i) out[i] = static_cast<unsigned char>(narrow[i]);
  return out;
}

std::wstring Latin1ToWide(const std::string& narrow) { return Utf16ToWide(WidenBytes(narrow)); }

bool IsWideSpace(char16_t unit) {
  // Tab, line feed, vertical tab, form feed and carriage return; U+2000-U+200A are caught by the
  // default case.
  if (unit >= 0x0009 && unit <= 0x000D) return true;
  switch (unit) {
    case 0x0020:
    case 0x00A0:
    case 0x1680:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return unit >= 0x2000 && unit <= 0x200A;
  }
}

std::u16string WithoutWideSpace(std::u16string_view text) {
  std::u16string kept;
  kept.reserve(text.size());
  for (char16_t unit : text) {
    if (!IsWideSpace(unit)) kept.push_back(unit);
  }
  return kept;
}

}  // namespace platform
