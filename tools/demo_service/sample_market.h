#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/demo_service/localized_text.h"

namespace demo_service {

// The sample market's close; every answer that carries a time uses it, so that
// the same seed always gives the same answers.
inline constexpr char kMarketDate[] = "2024-05-21";
inline constexpr char kMarketTime[] = "16:08:00";

// Size of the benchmark data set and the largest extra data set the generator
// makes: about 400 characters a stock, so that the document stays under the
// client's limits (2^25 characters of text, 128 MiB of encrypted body) with room
// to spare; past about 85,000 stocks the client would refuse it.
inline constexpr int kBenchmarkStocks = 5000;
inline constexpr int kMaxExtraStocks = 80000;

// Name of the data set of any size that the command line can add.
inline constexpr char kExtraDataSetName[] = "extra";

struct StockRecord {
  std::string code;
  LocalizedText name;
  std::vector<std::string> categories;  // category keys, the first from the business word
  // The planet's look and orbit, in the data set's units.
  int size = 1;
  double distance = 0;
  double velocity = 0;
  std::string coreColour;   // "#RRGGBB"
  std::string crustColour;  // "#RRGGBB"
  // Market figures behind the look and the quote.
  double price = 0;
  double changePercent = 0;
  double high = 0;
  double low = 0;
  double turnover = 0;
  double peRatio = 0;
  double marketCap = 0;
};

struct DataSetRecord {
  std::string tocKey;  // member name in the table of contents, such as "dataset1"
  std::string name;    // file name in the data address: lower case, no blanks
  LocalizedText title;
  LocalizedText centreName;
  std::vector<StockRecord> stocks;
};

struct GroupRecord {
  std::string key;  // member name in the table of contents, such as "group1"
  LocalizedText title;
  std::vector<DataSetRecord> dataSets;
};

// The generated market: groups of data sets of stocks, all drawn from the seed.
class SampleMarket {
 public:
  // extraStocks above 0 adds the data set "extra" of that many stocks.
  SampleMarket(std::uint64_t seed, int extraStocks);

  SampleMarket(const SampleMarket&) = delete;
  SampleMarket& operator=(const SampleMarket&) = delete;

  std::uint64_t Seed() const { return m_Seed; }
  const std::vector<GroupRecord>& Groups() const { return m_Groups; }
  const DataSetRecord* FindDataSet(std::string_view name) const;
  const StockRecord* FindStock(std::string_view code) const;

 private:
  std::uint64_t m_Seed;
  std::vector<GroupRecord> m_Groups;
  std::unordered_map<std::string, const DataSetRecord*> m_DataSetsByName;
  std::unordered_map<std::string, const StockRecord*> m_StocksByCode;
};

// A price as the quotes and the data sets write it: three decimals below 1, else two.
std::string FormatPrice(double price);

}  // namespace demo_service
