/*
 * Writes the text-forms variant of a data set's document. It keeps the regular properties, adds a
 * fixed centre record whose size is a text, and writes sizes, distances, velocities and prices as
 * strings. The stocks go into an object of arrays, one array per first category, and the whole
 * document is indented and ASCII-escaped.
 */
#include "tools/demo_service/dataset_text_forms.h"

#include <cstdio>
#include <map>
#include <vector>

#include "tools/demo_service/dataset_document.h"
#include "tools/demo_service/json_writer.h"

namespace demo_service {
namespace {

// Fixed two decimals, so 3.14159 becomes "3.14" and 2 becomes "2.00".
std::string Decimal(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

void WriteStock(JsonWriter& writer, const StockRecord& stock) {
  writer.BeginObject()
      .Localized("name", stock.name)
      .Key("stocparams")
      .BeginObject()
      .Member("size", std::to_string(stock.size))
      .Member("distance", Decimal(stock.distance))
      .Member("velocity", Decimal(stock.velocity))
      .Member("innercolor", stock.coreColour)
      .Member("outercolor", stock.crustColour)
      .Key("opacity")
      .Integer(1)
      .EndObject()
      .Key("attributes")
      .BeginObject()
      .Member(kCodeAttribute, stock.code)
      .Member("price", FormatPrice(stock.price))
      .EndObject()
      .Member("symbol", stock.code);
  // A stock with several categories repeats the key "category" once per category within the same
  // object.
  for (const std::string& category : stock.categories) writer.Member("category", category);
  writer.Key("listed").Bool(true).EndObject();
}

}  // namespace

std::string TextFormsDocument(const DataSetRecord& dataSet) {
  JsonWriter writer(JsonCharset::AsciiEscaped, true);
  writer.BeginObject();
  WriteDataSetProperties(writer, dataSet);
  writer.Key("center")
      .BeginObject()
      .Localized("name", dataSet.centreName)
      .Member("color", "#FFD24A")
      .Member("size", "60.9 units")
      .Member("symbol", "INDEX")
      .EndObject()
      .Member("note", "stocks grouped by their first category");

  // Grouped in the order in which each first category first occurs.
  std::vector<std::string> order;
  std::map<std::string, std::vector<const StockRecord*>> groups;
  for (const StockRecord& stock : dataSet.stocks) {
    // front() requires every stock to have at least one category. groups[...] creates an empty
    // list the first time a category is seen, which is how a new category gets appended to order:
    // first categories A, B, A give order A, B, with the first and third stocks under A.
    auto& members = groups[stock.categories.front()];
    if (members.empty()) order.push_back(stock.categories.front());
    members.push_back(&stock);
  }
  writer.Key("stocks").BeginObject();
  for (const std::string& category : order) {
    writer.Key(category).BeginArray();
    for (const StockRecord* stock : groups[category]) WriteStock(writer, *stock);
    writer.EndArray();
  }
  // Closes the "stocks" object, then the top-level object.
  return writer.EndObject().EndObject().Take();
}

}  // namespace demo_service
