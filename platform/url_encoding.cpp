/*
 * Percent-encodes values and checks relative paths from service answers before they join a request
 * address. CheckedRelativePath first refuses a leading scheme or any "?", "#", backslash or
 * control byte. It then splits the path on "/" and encodes each segment with PercentEncode, so the
 * slashes stay and all other reserved bytes are escaped.
 */
#include "platform/url_encoding.h"

namespace platform {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// "scheme:" at the start: a letter, then letters, digits, "+", "-" or "." up to a colon.
bool StartsWithScheme(std::string_view path) {
  const size_t colon = path.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  for (size_t i = 0; i < colon; ++i) {
    const unsigned char c = path[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Only the first character must be a letter: "a1+:" is a scheme and "1a:" is not. "dir/a:b" is
    // not one either, because "/" fails the test.
    if (!(letter || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))) return false;
  }
  return true;
}

}  // namespace

std::string PercentEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (const char ch : value) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      // A blank (0x20) becomes %20 and a byte 0xC3 becomes %C3.
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::optional<std::string> CheckedRelativePath(std::string_view path) {
  if (StartsWithScheme(path)) return std::nullopt;
  for (const char ch : path) {
    if (ch == '?' || ch == '#' || ch == '\\' || IsControl(static_cast<unsigned char>(ch))) return std::nullopt;
  }
  std::string out;
  size_t start = 0;
  for (;;) {
    const size_t slash = path.find('/', start);
    // With no slash left, slash is npos and substr takes the rest. Empty segments from "//" or a
    // trailing "/" are kept.
    const std::string_view segment = path.substr(start, slash - start);
    // Only a whole ".." segment is refused; "..." and "a..b" pass.
    if (segment == "..") return std::nullopt;
    out += PercentEncode(segment);
    if (slash == std::string_view::npos) return out;
    out += '/';
    start = slash + 1;
  }
}

}  // namespace platform

