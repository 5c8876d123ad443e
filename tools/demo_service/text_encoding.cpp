/*
 * Converts between UTF-8, code points, UTF-16 units and UTF-16LE bytes. Utf8ToCodePoints is the
 * only decoder, and Utf8ToUtf16 builds on it. Both replace an ill-formed sequence with U+FFFD and
 * advance one byte, so a valid sequence right after a bad byte still decodes. AppendUtf8 and
 * Utf16LeBytes only write and check nothing.
 */
#include "tools/demo_service/text_encoding.h"

namespace demo_service {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are refused as leads because any sequence they start would encode a value below
  // 0x80; leads above 0xF4 would exceed 0x10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::u32string Utf8ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = SequenceLength(lead);
    // A sequence cut short by the end of the text is replaced rather than read past the end.
    if (length == 0 || i + length > utf8.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits: for length 3, 0x7F >> 3 is 0x0F, so lead 0xE2
    // contributes 0x2.
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    bool wellFormed = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        wellFormed = false;
        break;
      }
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Two-byte overlongs are already refused by SequenceLength; E0 80 80 decodes to 0 here and is
    // refused.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (!wellFormed || overlong || surrogate || codePoint > 0x10FFFF) {
      out.push_back(kReplacement);
      // Example: E2 41 gives U+FFFD for E2, then 'A', since only the bad lead is skipped.
      ++i;
      continue;
    }
    out.push_back(codePoint);
    i += length;
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (char32_t codePoint : Utf8ToCodePoints(utf8)) {
    if (codePoint < 0x10000) {
      out.push_back(static_cast<char16_t>(codePoint));
    } else {
      // Example: U+1F600 becomes 0xF600, giving high unit 0xD800 + 0x3D = 0xD83D and low unit
      // 0xDC00 + 0x200 = 0xDE00.
      codePoint -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    }
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

std::string Utf16LeBytes(std::u16string_view text, bool withByteOrderMark) {
  std::string out;
  out.reserve(text.size() * 2 + 2);
  if (withByteOrderMark) out += "\xFF\xFE";
  for (char16_t unit : text) {
    // Low byte first, as little-endian requires.
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
  }
  return out;
}

}  // namespace demo_service
