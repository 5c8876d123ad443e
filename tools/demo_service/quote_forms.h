#pragma once
#include <optional>
#include <string>

#include "tools/demo_service/fault_table.h"
#include "tools/demo_service/sample_market.h"

namespace demo_service {

// The other forms a quote answer takes in the field, which the client must
// read or refuse: switched on as fault modes of service/StockQuote.
enum class QuoteForm {
  Regular,
  Numbers,        // the values as JSON numbers
  Blanks,         // blanks around the values and inside the turnover
  SeveralStocks,  // a second stock member whose "CHG" comes later
  NoTime,         // no "UPDATETIME"
  MissingField,   // no "TURNOVER"
  ProxyText,      // a proxy error text inside a member the client ignores
  InvalidJson,    // the answer cut off in the middle
};

// The form a fault mode asks for; none for the modes that are no quote form.
std::optional<QuoteForm> QuoteFormOf(FaultMode mode);

// The quote answer of the stock in that form (an unknown stock: the time alone).
std::string QuoteFormAnswer(QuoteForm form, const StockRecord* stock);

}  // namespace demo_service
