/*
 * Handles the number texts of the JSON library. JsonIsNumberText decides whether a raw member text
 * counts as a number under the library's loose rules. JsonReadNumber converts the longest leading
 * decimal number, and JsonNumberToInt clamps a double into an int. The check and the reading
 * follow different rules, so "0x1F" passes the check and still reads as 0.
 */
#include "webservice/json_number.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsOctalDigit(char16_t c) { return c >= u'0' && c <= u'7'; }
bool IsHexDigit(char16_t c) { return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
bool IsExponentStart(char16_t c) { return c == u'+' || c == u'-' || IsDigit(c); }

template <typename Predicate>
bool AllFrom(std::u16string_view text, size_t start, Predicate predicate) {
  for (size_t i = start; i < text.size(); ++i) {
    if (!predicate(text[i])) return false;
  }
  return true;
}

// Length of the run of decimal digits at `pos`.
size_t DigitRun(std::u16string_view text, size_t pos) {
  size_t end = pos;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - pos;
}

}  // namespace

bool JsonIsNumberText(std::u16string_view text) {
  if (text.empty()) return false;
  bool point = false;
  bool exponent = false;
  // The first character is judged on its own below, so the scan starts at index 1.
  size_t i = 1;
  const char16_t first = text[0];
  // A leading point counts, so "." alone passes, as does a lone sign.
  if (first == u'.') {
    point = true;
  } else if (first == u'0') {
    if (text.size() == 1) return true;
    const char16_t second = text[1];
    if (second == u'.') {
      point = true;
      i = 2;
    } else if (second >= u'1' && second <= u'7') {
      // Every character from index 1 must be an octal digit: "017" passes, "018" and "0.5e" take
      // other paths or fail.
      return AllFrom(text, 1, IsOctalDigit);
    } else if (second == u'x') {
      // The check starts after "x", so "0x" with nothing after it still passes.
      return AllFrom(text, 2, IsHexDigit);
    } else if (second == u'e' || second == u'E') {
      // "0e5" and "0e-" pass; a bare "0e" fails.
      if (text.size() < 3 || !IsExponentStart(text[2])) return false;
      exponent = true;
      i = 3;
    } else {
      return false;
    }
  } else if (first != u'+' && first != u'-' && !(first >= u'1' && first <= u'9')) {
    return false;
  }
  while (i < text.size()) {
    const char16_t c = text[i];
    if (IsDigit(c)) {
      ++i;
    } else if (c == u'.') {
      // A second point fails, and so does a point after the exponent: "1e5.2" fails.
      if (point || exponent) return false;
      point = true;
      ++i;
    } else if (c == u'e' || c == u'E') {
      // The character after the e must be a sign or digit and is skipped unchecked, so "1e+"
      // passes but "1e+-" fails at the "-".
      if (exponent || i + 1 >= text.size() || !IsExponentStart(text[i + 1])) return false;
      exponent = true;
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

double JsonReadNumber(std::u16string_view text) {
  for (char16_t c : text) {
    // The check runs before parsing, so a text holding any unit above 0xFF reads as 0 even when
    // its number comes first.
    if (c > 0xFF) return 0.0;
  }
  size_t pos = 0;
  bool negative = false;
  // The sign is remembered and kept out of the converted text, because from_chars does not accept
  // a leading "+".
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) negative = text[pos++] == u'-';
  const size_t digits_start = pos;
  const size_t integer_digits = DigitRun(text, pos);
  pos += integer_digits;
  if (pos < text.size() && text[pos] == u'.') {
    const size_t fraction_digits = DigitRun(text, pos + 1);
    // A point is taken only with a digit on some side: "5." and ".5" keep it, while a lone "."
    // leaves pos where it was.
    if (integer_digits + fraction_digits > 0) pos += 1 + fraction_digits;
  }
  // No digits at all, as in "-x", give 0.
  if (pos == digits_start) return 0.0;
  if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
    size_t exponent_end = pos + 1;
    if (exponent_end < text.size() && (text[exponent_end] == u'+' || text[exponent_end] == u'-')) ++exponent_end;
    const size_t exponent_digits = DigitRun(text, exponent_end);
    // The exponent is taken only when it has digits, so "1e+" reads as 1.
    if (exponent_digits > 0) pos = exponent_end + exponent_digits;
  }

  // Each unit is at most 0xFF here, so it fits in a char unchanged.
  std::string narrow(text.begin() + digits_start, text.begin() + pos);
  double value = 0.0;
  const std::from_chars_result result = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  // from_chars leaves `value` untouched when out of range, so strtod supplies the result instead:
  // infinity for "1e400", a tiny value or 0 for "1e-400".
  if (result.ec == std::errc::result_out_of_range) {
    // Past the range of double: the C conversion gives the overflow or underflow value.
    value = std::strtod(narrow.c_str(), nullptr);
  }
  // The sign is applied last, so "-0" gives -0.0.
  return negative ? -value : value;
}

int JsonNumberToInt(double value) {
  if (!std::isfinite(value)) return 0;
  // 2147483648.0 and above give INT_MAX; -2147483649.0 and below give INT_MIN, while -2147483648.5
  // truncates to INT_MIN through the cast.
  if (value >= 2147483648.0) return INT_MAX;
  if (value <= -2147483649.0) return INT_MIN;
  // The cast truncates toward zero: 2.9 gives 2, -2.9 gives -2.
  return static_cast<int>(value);
}
