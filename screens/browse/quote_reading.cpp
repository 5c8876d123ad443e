/*
 * Turns a delayed-quote JSON answer into a QuoteRow and formats amounts for display.
 * ReadQuoteAnswer rejects the answer by its checked text, parses the read text and hands the root
 * to ReadQuoteRow. ReadQuoteRow normalises each member name and value with NormaliseQuoteText and
 * stores those that match kQuoteFields. IsCompleteQuote then grades the row complete or
 * incomplete. AbbreviateNumber scales amounts by thousands, millions or billions, and FormatScaled
 * drops decimals that would all show as zero.
 */
#include "screens/browse/quote_reading.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/unicode.h"
#include "webservice/feeds/feed_answer.h"
#include "webservice/http_requests.h"
#include "webservice/json_parse.h"
#include "webservice/json_validate.h"

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The whole part when the shown decimals would all be zero, else the
// decimals. Whole parts stay in double, so no amount overflows an integer.
std::string FormatScaled(double scaled, int decimals, const char* suffix) {
  // Only 2 selects hundredths; any other count, such as the 1 of the K branch, tests tenths.
  const double steps = decimals == 2 ? 100.0 : 10.0;
  char text[400];
  int written;
  // Example: 1.5 with one decimal gives trunc(15) = 15, and 15 mod 10 = 5, so "%.1f" prints
  // "1.5K"; 3.0 with two decimals gives 300 mod 100 = 0, so only "3" is printed before the suffix.
  if (std::fmod(std::trunc(scaled * steps), steps) == 0) {
    written = std::snprintf(text, sizeof text, "%.0f%s", std::trunc(scaled), suffix);
  } else {
    written = std::snprintf(text, sizeof text, "%.*f%s", decimals, scaled, suffix);
  }
  // An encoding error, or text cut short by the 400-byte buffer, gives an empty string rather than
  // a truncated one.
  if (written < 0 || static_cast<size_t>(written) >= sizeof text) return {};
  return text;
}

// Pairs each answer member name with the QuoteRow string it fills, through a pointer to member, so
// that ReadQuoteRow and IsCompleteQuote walk the same six fields.
const struct QuoteField {
  const char* name;
  std::string QuoteRow::*field;
} kQuoteFields[] = {
    {"CODE", &QuoteRow::m_Code}, {"NONIMAL", &QuoteRow::m_Nominal}, {"HIGH", &QuoteRow::m_High},
    {"LOW", &QuoteRow::m_Low},   {"CHG", &QuoteRow::m_Change},      {"TURNOVER", &QuoteRow::m_Turnover},
};

}  // namespace

std::string NormaliseQuoteText(const std::u16string& text) {
  const std::string narrow = platform::NarrowLowBytes(text);
  std::string kept;
  for (size_t i = 0; i < narrow.size(); ++i) {
    // A blank is dropped only when a non-blank follows it, so "A  B" becomes "A B"; a final blank
    // has no follower and is removed by the trim below.
    if (narrow[i] == ' ' && i + 1 < narrow.size() && narrow[i + 1] != ' ') continue;
    kept.push_back(narrow[i]);
  }
  size_t first = 0;
  size_t last = kept.size();
  while (first < last && IsWhiteSpace(kept[first])) ++first;
  while (last > first && IsWhiteSpace(kept[last - 1])) --last;
  return kept.substr(first, last - first);
}

std::string AbbreviateNumber(double amount) {
  if (!std::isfinite(amount) || amount <= 0) return {};
  // Example: 1500 becomes 1.5 with one decimal, giving "1.5K"; 2,500,000 becomes 2.5 with two
  // decimals, giving "2.50M".
  if (amount >= 1e9) return FormatScaled(amount / 1e9, 2, "B");
  if (amount >= 1e6) return FormatScaled(amount / 1e6, 2, "M");
  if (amount >= 1e3) return FormatScaled(amount / 1e3, 1, "K");
  char text[16];
  // Here the amount is below 1000, so the 16-byte buffer holds it; "%.0f" rounds, so 12.6 gives
  // "13".
  const int written = std::snprintf(text, sizeof text, "%.0f", amount);
  return written < 0 ? std::string() : std::string(text);
}

// strtod skips leading white space and stops at the first character that cannot continue the
// number.
double LeadingNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

QuoteRow ReadQuoteRow(JsonValue& root) {
  QuoteRow row;
  // A root that is not an object yields an all-empty row, which IsCompleteQuote then grades
  // incomplete.
  if (root.GetType() != JSON_OBJECT) return row;
  ForEachChild(root, [&row](JsonValue& member) {
    // Only a top-level member named "UPDATETIME" is read directly, and its value is narrowed
    // without blank removal. Every other top-level member is walked one level down, so a later
    // nested member with a matching name overwrites an earlier one.
    if (NormaliseQuoteText(member.GetName()) == "UPDATETIME") {
      row.m_UpdateTime = platform::NarrowLowBytes(member.AsString());
      return;
    }
    ForEachChild(member, [&row](JsonValue& value) {
      const std::string name = NormaliseQuoteText(value.GetName());
      for (const QuoteField& field : kQuoteFields) {
        if (name == field.name) row.*field.field = NormaliseQuoteText(value.AsString());
      }
    });
  });
  return row;
}

bool IsCompleteQuote(const QuoteRow& row) {
  for (const QuoteField& field : kQuoteFields) {
    if ((row.*field.field).empty()) return false;
  }
  return true;
}

QuoteReading ReadQuoteAnswer(const std::u16string& checked, const std::u16string& read) {
  QuoteReading reading;
  // On rejection the result stays kRejected and the row stays empty.
  if (IsFailedAnswer(checked) || !IsValidJsonText(checked)) return reading;
  try {
    JsonValue root;
    ParseJsonText(read, root);
    reading.row = ReadQuoteRow(root);
  } catch (...) {
    return reading;
  }
  reading.result = IsCompleteQuote(reading.row) ? QuoteAnswer::kComplete : QuoteAnswer::kIncomplete;
  return reading;
}
