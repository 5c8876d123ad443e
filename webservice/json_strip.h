#pragma once
#include <string>
#include <string_view>

// The parse buffer's stand-in for an escaped quotation mark (after its
// backslash), so that a scan can end a string at the next quotation mark.
constexpr char16_t kJsonEscapedQuoteMark = 0x0001;

// What the two roads from text to JSON do with comments and escaped quotation marks.
enum class JsonStripMode {
  // The parser's buffer: each comment written as "#" text "#", an escaped
  // quotation mark in a string written as U+0001 after its backslash.
  kParseBuffer,
  // The validator's copy: comments dropped, strings copied as they are.
  kValidationCopy,
};

// The text up to its first NUL without white space outside strings. The copy
// ends early, keeping what was written, at a control or non-ASCII character
// outside a string, a "/" that starts no comment, a string or block comment
// that is not closed, or a line comment that reaches the end.
std::u16string JsonStrip(std::u16string_view text, JsonStripMode mode);
