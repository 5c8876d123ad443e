/*
 * Writes a data set as the client's JSON document. The document opens with a properties object:
 * id, title, legend groups, the categories in use, labels for the attribute keys and the update
 * time. The centre follows, then one object per stock. Every translated text goes through
 * Localized, and the writer escapes non-ASCII characters. WriteDataSetProperties gives the
 * properties part on its own.
 */
#include "tools/demo_service/dataset_document.h"

#include <cstdio>
#include <set>

#include "tools/demo_service/json_writer.h"
#include "tools/demo_service/name_tables.h"

namespace demo_service {
namespace {

struct LegendGroup {
  const char* name;
  LocalizedText title;
  std::vector<LocalizedText> ranges;  // "1", "2" and, for the core colour, "3"
};

// Range keys are numbered from 1 in table order, so innercolor gets "1" Up, "2" Unchanged and "3"
// Down, and every other group gets "1" and "2".
const std::vector<LegendGroup>& Legends() {
  static const std::vector<LegendGroup> table = {
      {"innercolor",
       {"Price Change", "價格變動", "价格变动"},
       {{"Up", "上升", "上升"}, {"Unchanged", "不變", "不变"}, {"Down", "下跌", "下跌"}}},
      {"outercolor",
       {"Turnover", "成交額", "成交额"},
       {{"Above Average", "高於平均", "高于平均"}, {"Below Average", "低於平均", "低于平均"}}},
      {"size", {"Market Value", "市值", "市值"}, {{"Small", "細", "细"}, {"Large", "大", "大"}}},
      {"distance", {"P/E Ratio", "市盈率", "市盈率"}, {{"Low", "低", "低"}, {"High", "高", "高"}}},
      {"velocity", {"Momentum", "動力", "动力"}, {{"Falling", "轉弱", "转弱"}, {"Rising", "轉強", "转强"}}},
  };
  return table;
}

// Keys of the stocks' attributes (and of the centre's), with their labels.
const std::vector<std::pair<const char*, LocalizedText>>& StringTable() {
  static const std::vector<std::pair<const char*, LocalizedText>> table = {
      {"change", {"Change %", "變動 %", "变动 %"}},
      {kCodeAttribute, {"Code", "代號", "代号"}},
      {"count", {"Stocks", "股票數目", "股票数目"}},
      {"mktcap", {"Market Value", "市值", "市值"}},
      {"pe", {"P/E Ratio", "市盈率", "市盈率"}},
      {"price", {"Price", "價格", "价格"}},
  };
  return table;
}

constexpr int kCentreSize = 60;
constexpr char kCentreColour[] = "#FFD24A";

std::string Printed(const char* format, double value) {
  char buffer[48];
  // snprintf cuts anything longer than 47 characters to fit the buffer.
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// From a billion upward the value is shown in billions and below that in millions, so 2.5e9 gives
// "2.50B" and 3.4e8 gives "340.00M".
std::string CompactMoney(double value) {
  if (value >= 1e9) return Printed("%.2fB", value / 1e9);
  return Printed("%.2fM", value / 1e6);
}

void WriteProperties(JsonWriter& writer, const DataSetRecord& dataSet) {
  writer.Key("properties").BeginObject().Member("id", dataSet.name).Localized("title", dataSet.title);

  writer.Key("legends").BeginObject();
  for (const LegendGroup& legend : Legends()) {
    writer.Key(legend.name).BeginObject().Localized("title", legend.title).Key("range").BeginObject();
    for (std::size_t i = 0; i < legend.ranges.size(); ++i) writer.Localized(std::to_string(i + 1), legend.ranges[i]);
    writer.EndObject().EndObject();
  }
  writer.EndObject();

  // Only the categories that this data set's stocks name, in the table's order.
  std::set<std::string> used;
  // A category that a stock names but the table lacks is never written, because the loop below
  // walks the table, not the set.
  for (const StockRecord& stock : dataSet.stocks) used.insert(stock.categories.begin(), stock.categories.end());
  writer.Key("categories").BeginObject();
  for (const CategoryEntry& category : Categories()) {
    if (used.count(category.key)) writer.Localized(category.key, category.title);
  }
  writer.EndObject();

  writer.Key("stringtable").BeginObject();
  for (const auto& [key, text] : StringTable()) writer.Localized(key, text);
  writer.EndObject();

  // last_updated joins kMarketDate, a space and the first five characters of kMarketTime, and then
  // the properties object is closed.
  writer.Member("last_updated", std::string(kMarketDate) + " " + std::string(kMarketTime).substr(0, 5)).EndObject();
}

// The stock count in the centre's attributes is written as a string, like the stocks' own
// attributes.
void WriteCentre(JsonWriter& writer, const DataSetRecord& dataSet) {
  writer.Key("center")
      .BeginObject()
      .Key("size")
      .Integer(kCentreSize)
      .Member("color", kCentreColour)
      .Localized("name", dataSet.centreName)
      .Key("attributes")
      .BeginObject()
      .Member("count", std::to_string(dataSet.stocks.size()))
      .EndObject()
      .EndObject();
}

void WriteStock(JsonWriter& writer, const StockRecord& stock) {
  writer.BeginObject().Member("symbol", stock.code);
  // Writes one "category" member per category, so a stock in two categories repeats that key in
  // its object.
  for (const std::string& category : stock.categories) writer.Member("category", category);
  // The change is printed with a sign and two decimals, so 1.234 gives "+1.23%" and -0.5 gives
  // "-0.50%". The P/E ratio gets one decimal.
  writer.Localized("name", stock.name)
      .Key("attributes")
      .BeginObject()
      .Member(kCodeAttribute, stock.code)
      .Member("price", FormatPrice(stock.price))
      .Member("change", Printed("%+.2f%%", stock.changePercent))
      .Member("pe", Printed("%.1f", stock.peRatio))
      .Member("mktcap", CompactMoney(stock.marketCap))
      .EndObject()
      .Key("stocparams")
      .BeginObject()
      .Member("outercolor", stock.crustColour)
      .Member("innercolor", stock.coreColour)
      .Key("size")
      .Integer(stock.size)
      .Key("distance")
      .Number(stock.distance, 2)
      .Key("velocity")
      .Number(stock.velocity, 2)
      .EndObject()
      .EndObject();
}

}  // namespace

void WriteDataSetProperties(JsonWriter& writer, const DataSetRecord& dataSet) { WriteProperties(writer, dataSet); }

// The order is properties, then the centre, then the stocks array, all inside one object.
std::string DataSetDocument(const DataSetRecord& dataSet) {
  JsonWriter writer(JsonCharset::AsciiEscaped);
  writer.BeginObject();
  WriteProperties(writer, dataSet);
  // The centre comes before the stocks: the client takes the first planet as the centre.
  WriteCentre(writer, dataSet);
  writer.Key("stocks").BeginArray();
  for (const StockRecord& stock : dataSet.stocks) WriteStock(writer, stock);
  return writer.EndArray().EndObject().Take();
}

}  // namespace demo_service
