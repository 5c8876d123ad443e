/*
 * Builds the regular delayed-quote answer with JsonWriter, escaping non-ASCII text and indenting.
 */
#include "tools/demo_service/quote_document.h"

#include <cstdio>

#include "tools/demo_service/json_writer.h"

namespace demo_service {

std::string QuoteAnswer(const StockRecord* stock) {
  JsonWriter writer(JsonCharset::AsciiEscaped, true);
  writer.BeginObject().Member("UPDATETIME", std::string(kMarketDate) + " " + kMarketTime);
  if (stock) {
    // The previous close is recovered from the percent change: a price of 10.50 at +5% gives 10.00
    // and a change of "+0.50".
    const double previousClose = stock->price / (1 + stock->changePercent / 100);
    char change[32];
    // Below a price of 1 the change keeps three decimals, so a move of 0.004 shows as "+0.004" and
    // not "+0.00".
    std::snprintf(change, sizeof change, stock->price < 1 ? "%+.3f" : "%+.2f", stock->price - previousClose);
    char turnover[32];
    std::snprintf(turnover, sizeof turnover, "%.0f", stock->turnover);
    writer.Key(stock->code)
        .BeginObject()
        .Member("CODE", stock->code)
        .Member("NONIMAL", FormatPrice(stock->price))
        .Member("HIGH", FormatPrice(stock->high))
        .Member("LOW", FormatPrice(stock->low))
        .Member("CHG", change)
        .Member("TURNOVER", turnover)
        .EndObject();
  }
  return writer.EndObject().Take();
}

}  // namespace demo_service
