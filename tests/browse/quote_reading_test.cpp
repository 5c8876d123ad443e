// Reading a delayed quote and showing its numbers: the tables of the
// abbreviation and the text normalisation, and the reader over the forms the
// demo service serves, in English and in Chinese.
#include "screens/browse/quote_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/unicode.h"
#include "screens/browse/watch_delete_button.h"
#include "tools/demo_service/quote_forms.h"

namespace {

TEST(AbbreviateNumber, ShowsThousandsMillionsAndBillionsInAFewCharacters) {
  const struct {
    double amount;
    const char* text;
  } cases[] = {
      {999, "999"},           {999.6, "1000"},        {1000, "1K"},         {1500, "1.5K"},
      {1999, "2.0K"},         {1005000, "1M"},        {2500000, "2.50M"},   {3000000, "3M"},
      {1234567890, "1.23B"},  {1.5e9, "1.50B"},       {1e9, "1B"},          {0, ""},
      {-5, ""},               {std::nan(""), ""},     {3e12, "3000B"},
      // Past 2^31 thousand million the whole part no longer fits 32 bits.
      {2.5e18, "2500000000B"}, {std::numeric_limits<double>::infinity(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AbbreviateNumber(c.amount), c.text) << c.amount;
}

TEST(NormaliseQuoteText, DropsASingleBlankBeforeAWordAndTrimsTheEnds) {
  const struct {
    std::u16string text;
    std::string normal;
  } cases[] = {
      {u" 12.5 ", "12.5"},     {u"two words", "twowords"}, {u"two  words", "two words"},
      {u"\t61.25\r\n", "61.25"}, {u"1 234 567", "1234567"},  {u"", ""},
      {u"A   ", "A"},          {u"\u4E2DX", std::string("\x2D") + "X"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormaliseQuoteText(c.text), c.normal) << platform::Utf16ToUtf8(c.text);
}

TEST(LeadingNumber, ReadsTheDecimalNumberAtTheStart) {
  EXPECT_EQ(LeadingNumber("1234567"), 1234567);
  EXPECT_EQ(LeadingNumber("12.5M"), 12.5);
  EXPECT_EQ(LeadingNumber("n/a"), 0);
}

demo_service::StockRecord Stock() {
  demo_service::StockRecord stock;
  stock.code = "00005";
  stock.price = 61.25;
  stock.changePercent = 2.0;
  stock.high = 62.0;
  stock.low = 60.5;
  stock.turnover = 1234567;
  return stock;
}

// What the page reads from an answer: in English the text itself is checked
// and read; in Chinese its copy without white space is checked.
QuoteReading Read(demo_service::QuoteForm form, bool chinese) {
  const demo_service::StockRecord stock = Stock();
  const std::u16string raw = platform::Utf8ToUtf16(demo_service::QuoteFormAnswer(form, &stock));
  if (!chinese) return ReadQuoteAnswer(raw, raw);
  std::u16string stripped;
  for (char16_t c : raw) {
    if (c != u' ' && (c < u'\t' || c > u'\r')) stripped.push_back(c);
  }
  return ReadQuoteAnswer(stripped, raw);
}

TEST(QuoteReader, ReadsEveryFormTheServiceSendsInBothPaths) {
  using demo_service::QuoteForm;
  const struct {
    QuoteForm form;
    QuoteAnswer english;
    QuoteAnswer chinese;
    const char* turnover;
    const char* change;
  } cases[] = {
      {QuoteForm::Regular, QuoteAnswer::kComplete, QuoteAnswer::kComplete, "1234567", "+1.20"},
      {QuoteForm::Numbers, QuoteAnswer::kComplete, QuoteAnswer::kComplete, "1234567", "1.20"},
      {QuoteForm::Blanks, QuoteAnswer::kComplete, QuoteAnswer::kComplete, "1234567", "+1.20"},
      {QuoteForm::SeveralStocks, QuoteAnswer::kComplete, QuoteAnswer::kComplete, "1234567", "+0.01"},
      {QuoteForm::NoTime, QuoteAnswer::kComplete, QuoteAnswer::kComplete, "1234567", "+1.20"},
      {QuoteForm::MissingField, QuoteAnswer::kIncomplete, QuoteAnswer::kIncomplete, "", "+1.20"},
      // A proxy text inside a value: the English check finds it; the copy
      // without white space cannot hold it.
      {QuoteForm::ProxyText, QuoteAnswer::kRejected, QuoteAnswer::kComplete, "1234567", "+1.20"},
      {QuoteForm::InvalidJson, QuoteAnswer::kRejected, QuoteAnswer::kRejected, "", ""},
  };
  for (const auto& c : cases) {
    for (bool chinese : {false, true}) {
      const QuoteReading reading = Read(c.form, chinese);
      const QuoteAnswer expected = chinese ? c.chinese : c.english;
      SCOPED_TRACE(testing::Message() << static_cast<int>(c.form) << (chinese ? " chinese" : " english"));
      ASSERT_EQ(reading.result, expected);
      if (expected == QuoteAnswer::kRejected) continue;
      EXPECT_EQ(reading.row.m_Code, "00005");
      EXPECT_EQ(reading.row.m_Turnover, c.turnover);
      EXPECT_EQ(reading.row.m_Change, c.change);
      EXPECT_EQ(reading.row.m_Nominal, c.form == QuoteForm::Numbers ? "61.250" : "61.25");
      // The time is read from the raw text: its blank stays in every language.
      EXPECT_EQ(reading.row.m_UpdateTime, c.form == QuoteForm::NoTime ? "" : "2024-05-21 16:08:00");
    }
  }
}

TEST(QuoteReader, EmptyOrNonObjectAnswersHaveNoStock) {
  EXPECT_EQ(ReadQuoteAnswer(u"{}", u"{}").result, QuoteAnswer::kIncomplete);
  EXPECT_EQ(ReadQuoteAnswer(u"[]", u"[]").result, QuoteAnswer::kIncomplete);
  EXPECT_EQ(ReadQuoteAnswer(u"", u"").result, QuoteAnswer::kRejected);
  // An empty field is as good as a missing one.
  const std::u16string blank_low =
      u"{\"S\":{\"CODE\":\"1\",\"NONIMAL\":\"2\",\"HIGH\":\"3\",\"LOW\":\" \",\"CHG\":\"4\",\"TURNOVER\":\"5\"}}";
  EXPECT_EQ(ReadQuoteAnswer(blank_low, blank_low).result, QuoteAnswer::kIncomplete);
}

TEST(DeleteButtonRow, ReadsOneDigitAfterThePrefixOnly) {
  EXPECT_EQ(DeleteButtonRow("WatchedDeleteBtn2", "WatchedDeleteBtn"), 2u);
  EXPECT_EQ(DeleteButtonRow("WPWatchedDeleteBtn0", "WPWatchedDeleteBtn"), 0u);
  EXPECT_EQ(DeleteButtonRow("WatchedDeleteBtn", "WatchedDeleteBtn"), std::nullopt);
  EXPECT_EQ(DeleteButtonRow("WatchedDeleteBtnX", "WatchedDeleteBtn"), std::nullopt);
  EXPECT_EQ(DeleteButtonRow("", "WatchedDeleteBtn"), std::nullopt);
  EXPECT_EQ(DeleteButtonRow("OtherButton1", "WatchedDeleteBtn"), std::nullopt);
}

}  // namespace
