#pragma once
#include <string>

#include "tools/demo_service/sample_market.h"

namespace demo_service {

// Delayed-quote answer: "UPDATETIME" and one member per stock holding "CODE",
// "NONIMAL" (so spelled by the service), "HIGH", "LOW", "CHG" and "TURNOVER".
// Without a stock the answer holds the time alone, which the client lists as a
// stock without data.
std::string QuoteAnswer(const StockRecord* stock);

}  // namespace demo_service
