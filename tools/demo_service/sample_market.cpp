/*
 * Builds the seeded sample market from fixed plans. Each group collects the data set plans with
 * its key. Each data set draws its stocks from its own random stream, derived from the seed and
 * the data set's name. The constructor then indexes data sets by name and stocks by code. A
 * stock's name comes from NameChooser over the business words of the plan's category, and its
 * figures and look come from DrawFigures, in that order on one stream, so reordering the draws
 * changes every later stock.
 */
#include "tools/demo_service/sample_market.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "tools/demo_service/name_tables.h"
#include "tools/demo_service/seeded_random.h"

namespace demo_service {
namespace {

struct GroupPlan {
  const char* key;
  LocalizedText title;
};

// Plan of one data set: the group it joins, how many stocks it holds, and their codes, which run
// upward from firstCode and are zero-padded to codeWidth digits.
struct DataSetPlan {
  const char* groupKey;
  const char* tocKey;
  const char* name;
  LocalizedText title;
  LocalizedText centreName;
  int stocks;
  long long firstCode;
  int codeWidth;
  const char* onlyCategory;  // nullptr: every category
};

const std::vector<GroupPlan>& GroupPlans() {
  static const std::vector<GroupPlan> table = {
      {"group1", {"Hong Kong Market", "香港市場", "香港市场"}},
      {"group2", {"China A-Shares", "中國A股", "中国A股"}},
      {"group3", {"Sector Themes", "行業主題", "行业主题"}},
  };
  return table;
}

// Code ranges never overlap, so a code names one stock across the whole market.
const std::vector<DataSetPlan>& DataSetPlans() {
  static const std::vector<DataSetPlan> table = {
      {"group1", "dataset1", "hkmainboard", {"HK Main Board", "香港主板", "香港主板"},
       {"Main Board Index", "主板指數", "主板指数"}, 800, 1, 5, nullptr},
      {"group1", "dataset2", "hkgrowth", {"HK Growth Board", "香港創業板", "香港创业板"},
       {"Growth Board Index", "創業板指數", "创业板指数"}, 200, 8001, 5, nullptr},
      {"group2", "dataset1", "shanghaia", {"Shanghai A", "上海A股", "上海A股"},
       {"Shanghai Composite", "上海綜合指數", "上海综合指数"}, 1500, 600000, 6, nullptr},
      {"group2", "dataset2", "shenzhena", {"Shenzhen A", "深圳A股", "深圳A股"},
       {"Shenzhen Composite", "深圳綜合指數", "深圳综合指数"}, 3000, 1, 6, nullptr},
      {"group3", "dataset1", "techleaders", {"Tech Leaders", "科技龍頭", "科技龙头"},
       {"Tech Index", "科技指數", "科技指数"}, 50, 300001, 6, "tech"},
      {"group3", "dataset2", "banking", {"Banking", "銀行業", "银行业"},
       {"Banking Index", "銀行業指數", "银行业指数"}, 120, 2001, 5, "finance"},
      {"group3", "dataset3", "benchmark5000", {"Benchmark 5000", "基準5000", "基准5000"},
       {"Benchmark Index", "基準指數", "基准指数"}, kBenchmarkStocks, 900000, 6, nullptr},
  };
  return table;
}

// The command-line data set is the fourth in group3, and its codes start at 1000000 with seven
// digits, so 80000 stocks run up to 1079999.
DataSetPlan ExtraPlan(int stocks) {
  const std::string count = std::to_string(stocks);
  return {"group3", "dataset4", kExtraDataSetName,
          {"Extra " + count, "額外" + count, "额外" + count},
          {"Extra Index", "額外指數", "额外指数"}, stocks, 1000000, 7, nullptr};
}

// Left-pads with zeros to width, so 1 at width 5 gives "00001"; a value already as wide or wider
// comes back unchanged.
std::string PadCode(long long value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// Colours of the classes the client's filter buttons stand for, and others that
// no button matches.
constexpr char kRedCore[] = "#F01E1E";
constexpr char kYellowCore[] = "#F5DC28";
constexpr char kGreenCore[] = "#28D23C";
constexpr char kBlueCore[] = "#3C78DC";
constexpr char kGreyCore[] = "#A0A0A0";
constexpr char kRedCrust[] = "#DC2828";
constexpr char kGreenCrust[] = "#3CE650";
constexpr char kPurpleCrust[] = "#9650C8";
constexpr char kOrangeCrust[] = "#FF9628";

// Range of the log-uniform market-value draw, which DrawFigures also maps onto sizes 5 to 40; a
// value at or above kBlueChipCap adds the blue-chip category.
constexpr double kSmallestCap = 2e8;
constexpr double kLargestCap = 5e11;
constexpr double kBlueChipCap = 1e11;

// Names walk through every prefix, word and suffix combination once, in an order
// the seed shuffles; a stride coprime to the count of combinations makes the walk
// a permutation.
class NameChooser {
 public:
  // words must be non-empty, since the combination count divides the offset here and the word
  // count divides in Choose.
  NameChooser(const std::vector<const BusinessWord*>& words, std::uint64_t offset)
      : m_Words(words),
        m_Combinations(NamePrefixes().size() * words.size() * NameSuffixes().size()),
        m_Offset(offset % m_Combinations) {}

  // The name of stock i and its business word.
  std::pair<LocalizedText, const BusinessWord*> Choose(std::size_t i) const {
    constexpr std::size_t kStride = 7919;  // prime, divides no count of combinations
    // The seeded offset and the stride pick a combination for stock i, and round counts how many
    // full passes over all combinations came before it.
    const std::size_t combination = (m_Offset + i * kStride) % m_Combinations;
    const std::size_t round = i / m_Combinations;
    // Mixed-radix split, prefix first, then word, then suffix: with 10 prefixes and 4 words,
    // combination 57 gives prefix 7 and rest 5, so word 1 and suffix 1.
    const LocalizedText& prefix = NamePrefixes()[combination % NamePrefixes().size()];
    const std::size_t rest = combination / NamePrefixes().size();
    const BusinessWord* word = m_Words[rest % m_Words.size()];
    const LocalizedText& suffix = NameSuffixes()[rest / m_Words.size()];
    LocalizedText name{prefix.english + " " + word->word.english + suffix.english,
                       prefix.traditional + word->word.traditional + suffix.traditional,
                       prefix.simplified + word->word.simplified + suffix.simplified};
    // From the second pass on, names would repeat, so the round plus one is appended: round 1 adds
    // " 2" in English and "2" in both Chinese forms.
    if (round > 0) {
      const std::string number = std::to_string(round + 1);
      name.english += " " + number;
      name.traditional += number;
      name.simplified += number;
    }
    return {name, word};
  }

 private:
  // Held by reference, so the vector passed in must outlive the chooser; BuildDataSet keeps it
  // alive for its whole loop.
  const std::vector<const BusinessWord*>& m_Words;
  std::size_t m_Combinations;
  std::size_t m_Offset;
};

std::vector<const BusinessWord*> WordsOf(const char* onlyCategory) {
  std::vector<const BusinessWord*> words;
  for (const BusinessWord& word : BusinessWords()) {
    // A null category takes every business word; otherwise only words whose category equals it,
    // such as "tech" for the tech leaders plan.
    if (!onlyCategory || std::string_view(word.category) == onlyCategory) words.push_back(&word);
  }
  return words;
}

// Market figures first, then the look that shows them: core colour by price
// change, crust colour by turnover, size by market value, distance by P/E ratio,
// speed and direction by momentum.
void DrawFigures(StockRecord& stock, SeededRandom& random) {
  // One draw picks the class. Below 0.40 is a rise (red) and up to 0.55 is near flat (yellow). Up
  // to 0.9 is a fall (green). From 0.9 on, the stock is suspended, with no change and no turnover,
  // and is blue or grey at even odds.
  const double trend = random.Uniform(0, 1);
  const bool suspended = trend >= 0.9;
  if (trend < 0.40) {
    stock.changePercent = random.Uniform(0.5, 9.9);
    stock.coreColour = kRedCore;
  } else if (trend < 0.55) {
    stock.changePercent = random.Uniform(-0.49, 0.49);
    stock.coreColour = kYellowCore;
  } else if (!suspended) {
    stock.changePercent = -random.Uniform(0.5, 9.9);
    stock.coreColour = kGreenCore;
  } else {
    stock.changePercent = 0;
    stock.coreColour = random.Below(2) == 0 ? kBlueCore : kGreyCore;
  }
  // Price is log-uniform like market value, so each tenfold span is equally likely: 0.5 to 5 as
  // often as 50 to 500. High and low sit up to 3% either side of it.
  stock.price = std::exp(random.Uniform(std::log(0.5), std::log(500.0)));
  stock.high = stock.price * (1 + random.Uniform(0, 0.03));
  stock.low = stock.price * (1 - random.Uniform(0, 0.03));
  stock.marketCap = std::exp(random.Uniform(std::log(kSmallestCap), std::log(kLargestCap)));
  stock.turnover = suspended ? 0 : stock.marketCap * random.Uniform(0.0005, 0.02);
  stock.peRatio = random.Uniform(3, 60);

  const double crust = random.Uniform(0, 1);
  stock.crustColour = crust < 0.4 ? kRedCrust : crust < 0.8 ? kGreenCrust : crust < 0.9 ? kPurpleCrust : kOrangeCrust;
  // Position on the log scale from 0 to 1: a cap of 1e10 gives ln 50 / ln 2500 = 0.5, so size 5 +
  // lround(17.5) = 23.
  const double capShare =
      (std::log(stock.marketCap) - std::log(kSmallestCap)) / (std::log(kLargestCap) - std::log(kSmallestCap));
  stock.size = 5 + static_cast<int>(std::lround(35 * capShare));
  stock.distance = stock.peRatio;
  // Momentum follows the change with noise and is clamped to plus or minus 4, so a 9.9% rise gives
  // 2.97 plus noise, capped at 4. Below 0.2 in size it is pushed out to 0.2, and an exact 0
  // becomes +0.2.
  double velocity = std::clamp(stock.changePercent * 0.3 + random.Uniform(-1.5, 1.5), -4.0, 4.0);
  if (std::fabs(velocity) < 0.2) velocity = velocity < 0 ? -0.2 : 0.2;
  stock.velocity = velocity;
}

DataSetRecord BuildDataSet(const DataSetPlan& plan, std::uint64_t seed) {
  // Seeding by the data set's name keeps each data set's stocks the same whether or not the extra
  // data set is added; the first draw fixes the name offset.
  SeededRandom random(DeriveSeed(seed, plan.name));
  const std::vector<const BusinessWord*> words = WordsOf(plan.onlyCategory);
  const NameChooser names(words, random.Next());
  DataSetRecord dataSet{plan.tocKey, plan.name, plan.title, plan.centreName, {}};
  dataSet.stocks.reserve(plan.stocks);
  for (int i = 0; i < plan.stocks; ++i) {
    StockRecord stock;
    stock.code = PadCode(plan.firstCode + i, plan.codeWidth);
    const auto [name, word] = names.Choose(i);
    stock.name = name;
    DrawFigures(stock, random);
    stock.categories.push_back(word->category);
    if (stock.marketCap >= kBlueChipCap) stock.categories.push_back(kBlueChipCategory);
    dataSet.stocks.push_back(std::move(stock));
  }
  return dataSet;
}

}  // namespace

SampleMarket::SampleMarket(std::uint64_t seed, int extraStocks) : m_Seed(seed) {
  // Out-of-range counts throw before anything is built; 0 leaves the extra data set out.
  if (extraStocks < 0 || extraStocks > kMaxExtraStocks) {
    throw std::invalid_argument("the extra data set holds 0 to " + std::to_string(kMaxExtraStocks) + " stocks");
  }
  std::vector<DataSetPlan> plans = DataSetPlans();
  if (extraStocks > 0) plans.push_back(ExtraPlan(extraStocks));
  // Groups follow GroupPlans order, and each group's data sets follow plan order, so the extra
  // plan lands last in group3.
  for (const GroupPlan& groupPlan : GroupPlans()) {
    GroupRecord group{groupPlan.key, groupPlan.title, {}};
    for (const DataSetPlan& plan : plans) {
      if (std::string_view(plan.groupKey) == groupPlan.key) group.dataSets.push_back(BuildDataSet(plan, seed));
    }
    m_Groups.push_back(std::move(group));
  }
  // The maps point into m_Groups, which no longer changes.
  for (const GroupRecord& group : m_Groups) {
    for (const DataSetRecord& dataSet : group.dataSets) {
      // emplace keeps the first entry for a repeated key, so a duplicate name or code resolves to
      // the earlier record. Copying is deleted, so these pointers only ever refer into this
      // object's groups.
      m_DataSetsByName.emplace(dataSet.name, &dataSet);
      for (const StockRecord& stock : dataSet.stocks) m_StocksByCode.emplace(stock.code, &stock);
    }
  }
}

const DataSetRecord* SampleMarket::FindDataSet(std::string_view name) const {
  // An unknown name gives null, as does an unknown code in FindStock.
  const auto found = m_DataSetsByName.find(std::string(name));
  return found == m_DataSetsByName.end() ? nullptr : found->second;
}

const StockRecord* SampleMarket::FindStock(std::string_view code) const {
  const auto found = m_StocksByCode.find(std::string(code));
  return found == m_StocksByCode.end() ? nullptr : found->second;
}

// Below 1 it writes three decimals, else two: 0.5 gives "0.500" and 12.3 gives "12.30".
std::string FormatPrice(double price) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, price < 1 ? "%.3f" : "%.2f", price);
  return buffer;
}

}  // namespace demo_service
