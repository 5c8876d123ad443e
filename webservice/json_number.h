#pragma once
#include <string_view>

// Whether a member's raw value text counts as a number. The rules are the
// library's own and looser than JSON's: a lone sign or point, "1e+", octal
// digits after a leading 0 and "0x" with hexadecimal digits all count.
bool JsonIsNumberText(std::u16string_view text);

// The value of the longest leading decimal number of the text (optional sign,
// digits, optional point with digits, optional exponent); 0 when there is
// none or when the text holds a unit with no 8-bit form. Hexadecimal and
// octal texts read as decimal: "0x1F" gives 0, "017" gives 17.
double JsonReadNumber(std::u16string_view text);

// The value truncated toward zero, saturated to the 32-bit range; a value
// that is not finite gives 0.
int JsonNumberToInt(double value);
