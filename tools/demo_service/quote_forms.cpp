/*
 * Builds quote answers in the irregular forms that the client must cope with, each picked by a
 * fault mode. The regular form goes to QuoteAnswer; every other form is assembled as text, so it
 * can carry bare numbers, stray blanks, an extra member or a cut-off end.
 */
#include "tools/demo_service/quote_forms.h"

#include <cstdio>

#include "tools/demo_service/quote_document.h"

namespace demo_service {
namespace {

struct FormOfMode {
  FaultMode mode;
  QuoteForm form;
};
// Regular has no entry, so no fault mode maps to it.
constexpr FormOfMode kForms[] = {
    {FaultMode::QuoteNumbers, QuoteForm::Numbers},         {FaultMode::QuoteBlanks, QuoteForm::Blanks},
    {FaultMode::QuoteSeveralStocks, QuoteForm::SeveralStocks}, {FaultMode::QuoteNoTime, QuoteForm::NoTime},
    {FaultMode::QuoteMissingField, QuoteForm::MissingField}, {FaultMode::QuoteProxyText, QuoteForm::ProxyText},
    {FaultMode::QuoteInvalidJson, QuoteForm::InvalidJson},
};

std::string Number(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Writes the answer by hand: the forms are what a JSON writer would not make.
std::string StockMember(QuoteForm form, const StockRecord& stock) {
  // The same previous-close derivation as the regular answer: a price of 10.50 at +5% gives a
  // change of 0.50.
  const double change = stock.price - stock.price / (1 + stock.changePercent / 100);
  std::string fields;
  const auto add = [&fields](const char* name, const std::string& value) {
    fields += std::string(fields.empty() ? "" : ",") + "\"" + name + "\":" + value;
  };
  add("CODE", Quoted(stock.code));
  if (form == QuoteForm::Numbers) {
    add("NONIMAL", Number("%.3f", stock.price));
    add("HIGH", Number("%.3f", stock.high));
    add("LOW", Number("%.3f", stock.low));
    add("CHG", Number("%.2f", change));
    add("TURNOVER", Number("%.0f", stock.turnover));
  } else if (form == QuoteForm::Blanks) {
    add("NONIMAL", Quoted(" " + FormatPrice(stock.price) + " "));
    add("HIGH", Quoted("  " + FormatPrice(stock.high)));
    add("LOW", Quoted(FormatPrice(stock.low) + "\t"));
    add("CHG", Quoted(" " + Number("%+.2f", change)));
    // "1 234 567": single blanks inside a number, which the client removes.
    std::string turnover = Number("%.0f", stock.turnover);
    // Inserts a blank before each group of three digits from the right: "1234567" becomes "1234
    // 567", then "1 234 567"; a turnover of three digits or fewer gets none.
    for (size_t at = turnover.size(); at > 3; at -= 3) turnover.insert(at - 3, " ");
    add("TURNOVER", Quoted(turnover));
  } else {
    add("NONIMAL", Quoted(FormatPrice(stock.price)));
    add("HIGH", Quoted(FormatPrice(stock.high)));
    add("LOW", Quoted(FormatPrice(stock.low)));
    add("CHG", Quoted(Number("%+.2f", change)));
    if (form != QuoteForm::MissingField) add("TURNOVER", Quoted(Number("%.0f", stock.turnover)));
  }
  if (form == QuoteForm::ProxyText) add("NOTE", Quoted("Connection refused"));
  return Quoted(stock.code) + ":{" + fields + "}";
}

}  // namespace

std::optional<QuoteForm> QuoteFormOf(FaultMode mode) {
  for (const FormOfMode& entry : kForms) {
    if (entry.mode == mode) return entry.form;
  }
  return std::nullopt;
}

std::string QuoteFormAnswer(QuoteForm form, const StockRecord* stock) {
  if (form == QuoteForm::Regular) return QuoteAnswer(stock);
  std::string members;
  // Without the time, members stays empty, so the stock member then gets no leading comma.
  if (form != QuoteForm::NoTime) {
    members = std::string("\"UPDATETIME\":\"") + kMarketDate + " " + kMarketTime + "\"";
  }
  if (stock) {
    members += (members.empty() ? "" : ",") + StockMember(form, *stock);
    if (form == QuoteForm::SeveralStocks) members += ",\"INDEX\":{\"CHG\":\"+0.01\"}";
  }
  const std::string answer = "{" + members + "}";
  // Keeps the first half, rounded down: a 41-character answer becomes its first 20 characters,
  // leaving braces unclosed.
  return form == QuoteForm::InvalidJson ? answer.substr(0, answer.size() / 2) : answer;
}

}  // namespace demo_service
