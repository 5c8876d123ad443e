#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The strict road: whether a text is a well-formed document. Stricter than
// the parser in most things, yet it accepts a few texts the parser reads
// otherwise (literals in any case, empty values, leading zeros, comments).

// Longest text the validator scans; longer texts are invalid unscanned.
constexpr size_t kJsonMaxValidatedLength = size_t{1} << 25;
// Deepest nesting of arrays and objects; the top level counts as 1.
constexpr int kJsonMaxDepth = 128;

// Reads the text up to its first NUL: false when that is longer than
// kJsonMaxValidatedLength; otherwise JsonValidate of JsonStripWhiteSpace of it.
bool IsValidJsonText(std::u16string_view text);
// The validation copy (up to the first NUL): white space outside strings and
// comments removed; stops early, keeping what it wrote, at a control or
// non-ASCII character outside a string, a lone "/", or an unclosed block comment or string.
std::u16string JsonStripWhiteSpace(std::u16string_view text);
// Whether a validation copy is one array or object that ends with the text.
bool JsonValidate(std::u16string_view copy);
