#pragma once
#include <string>

#include "orbitapp/app_records.h"
#include "webservice/json_value.h"

// Reading the delayed-quote answer of a watched stock and showing its numbers.

// A quote text as the page keeps it: each unit narrowed to its low byte, a
// single blank before a word removed (so a run of n blanks keeps n - 1), then
// white space trimmed from both ends.
std::string NormaliseQuoteText(const std::u16string& text);

// A large amount in a few characters: "1.5K", "2.50M", "1.23B"; whole
// multiples without decimals ("1K", "3M"); below 1000 rounded to a whole
// number; empty for zero, a negative amount, NaN or infinity. The whole
// part stays in floating point, so no amount overflows an integer.
std::string AbbreviateNumber(double amount);

// The decimal number at the start of a stored text (0 when it starts with none).
double LeadingNumber(const std::string& text);

// The answer's "UPDATETIME" and the six stock fields; members of other names
// are ignored and several stock members write into the same row.
QuoteRow ReadQuoteRow(JsonValue& root);

// Whether every one of the six stock fields has a value (the time may be empty).
bool IsCompleteQuote(const QuoteRow& row);

enum class QuoteAnswer { kRejected, kIncomplete, kComplete };
struct QuoteReading {
  QuoteAnswer result = QuoteAnswer::kRejected;
  QuoteRow row;
};
// Checks an answer and reads it: `checked` decides whether it is rejected
// (empty, a proxy error text, not valid JSON); `read` is the text parsed.
QuoteReading ReadQuoteAnswer(const std::u16string& checked, const std::u16string& read);
