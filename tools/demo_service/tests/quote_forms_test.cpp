// The quote forms switched on as fault modes of the quote address.
#include "tools/demo_service/quote_forms.h"

#include <gtest/gtest.h>

namespace demo_service {
namespace {

// A fixed stock whose numbers the cases below look for: price 61.25 shows as "NONIMAL":61.250 in
// the numbers form, and turnover 1234567 as "1 234 567" in the blanks form.
StockRecord Stock() {
  StockRecord stock;
  stock.code = "00005";
  stock.price = 61.25;
  stock.changePercent = 2.0;
  stock.high = 62.0;
  stock.low = 60.5;
  stock.turnover = 1234567;
  return stock;
}

// Each of the seven quote mode names must parse, map to a quote form and leave the answer to be
// built rather than replaced; the fault table accepts it on the quote address (empty error text)
// and refuses it on the chart address (non-empty error text).
TEST(QuoteForms, EachModeNamesItsFormAndAppliesToTheQuoteAddressOnly) {
  const char* const names[] = {"quote-numbers", "quote-blanks", "quote-several", "quote-no-time",
                               "quote-missing-field", "quote-proxy-text", "quote-invalid-json"};
  for (const char* name : names) {
    const auto mode = FaultModeFromName(name);
    ASSERT_TRUE(mode) << name;
    EXPECT_TRUE(QuoteFormOf(*mode)) << name;
    EXPECT_FALSE(ReplacesAnswer(*mode)) << name;
    FaultTable table;
    Fault fault;
    fault.mode = *mode;
    EXPECT_EQ(table.Set("service/StockQuote", fault), "") << name;
    EXPECT_NE(table.Set("proxy/StockChart.jsp", fault), "") << name;
  }
  // A mode outside the quote family, such as garbage, has no quote form.
  EXPECT_FALSE(QuoteFormOf(FaultMode::Garbage));
}

TEST(QuoteForms, TheAnswersCarryTheirPeculiarity) {
  const StockRecord stock = Stock();
  struct Case {
    QuoteForm form;
    const char* holds;
    const char* lacks;
  };
  // Each case names text the answer must hold and text it must lack. Regular and several-stocks
  // are checked against proxy text, to show they stay plain quotes.
  const Case cases[] = {
      {QuoteForm::Regular, "\"TURNOVER\": \"1234567\"", "Connection refused"},
      {QuoteForm::Numbers, "\"NONIMAL\":61.250", "\"NONIMAL\":\""},
      {QuoteForm::Blanks, "\"TURNOVER\":\"1 234 567\"", "\"TURNOVER\":\"1234567\""},
      {QuoteForm::SeveralStocks, "\"INDEX\":{\"CHG\":\"+0.01\"}", "Connection refused"},
      {QuoteForm::NoTime, "\"CODE\":\"00005\"", "UPDATETIME"},
      {QuoteForm::MissingField, "\"CHG\"", "TURNOVER"},
      {QuoteForm::ProxyText, "\"NOTE\":\"Connection refused\"", "\"NOTE\":\"\""},
  };
  for (const Case& c : cases) {
    const std::string answer = QuoteFormAnswer(c.form, &stock);
    EXPECT_NE(answer.find(c.holds), std::string::npos) << answer;
    EXPECT_EQ(answer.find(c.lacks), std::string::npos) << answer;
    // Every form checked here still ends on a closing brace; only the invalid-JSON form below is
    // cut short.
    EXPECT_EQ(answer.back(), '}') << answer;
  }
  const std::string cut = QuoteFormAnswer(QuoteForm::InvalidJson, &stock);
  EXPECT_EQ(cut.front(), '{');
  EXPECT_NE(cut.back(), '}');
  // With no stock, the missing-field form leaves only the update time, as for an unknown code.
  EXPECT_EQ(QuoteFormAnswer(QuoteForm::MissingField, nullptr), "{\"UPDATETIME\":\"2024-05-21 16:08:00\"}");
}

}  // namespace
}  // namespace demo_service
