// Times the data-set road of the client (decryption, validation, parsing into
// the lazy value tree and reading every value, so that every level is split as
// RapidJSON's parse builds every level) against RapidJSON parsing the same
// document as UTF-8, for the 5,000-stock data set and one of twice its size.
// Also times the data-set readers: two trees read in step as the reader once
// did, and the whole load with the one-walk reader (ReadDataSetText), whose
// planets the application then creates.
#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "tools/demo_service/content_cipher.h"
#include "tools/demo_service/dataset_document.h"
#include "tools/demo_service/sample_market.h"
#include "webservice/content_decryption.h"
#include "webservice/dataset_reader.h"
#include "webservice/json_parse.h"
#include "webservice/json_validate.h"

namespace {

constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
constexpr int kRuns = 21;

// The best wall time of a number of runs, in milliseconds: the least disturbed
// by other work on the machine, so that ratios between sizes stay steady.
double BestMilliseconds(const std::function<void()>& run) {
  double best = 0;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const double time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    best = i == 0 ? time : std::min(best, time);
  }
  return best;
}

// Reads every value of a tree, as RapidJSON's parse decodes every value: each
// array and object split, each string unescaped, each number converted.
size_t ReadAll(JsonValue& value) {
  size_t values = 1;
  (void)value.GetType();
  for (JsonValue* child = value.Begin(); child != value.End(); ++child) values += ReadAll(*child);
  return values;
}

// Reads every value of two trees in step, pairing children by position and
// holding each child through a copied handle, as the data-set reader does.
void ReadInStep(JsonValue raw, JsonValue stripped) {
  (void)raw.GetName();
  (void)raw.AsString();
  (void)stripped.AsString();
  JsonValue* other = stripped.Begin();
  for (JsonValue* child = raw.Begin(); child != raw.End() && other != stripped.End(); ++child, ++other) {
    ReadInStep(*child, *other);
  }
}

struct ChainTimes {
  double decrypt, validate, parse_and_read, chain, reader, load;
  size_t values;
};

ChainTimes TimeChain(const std::string& encrypted) {
  ChainTimes t{};
  std::u16string text;
  t.decrypt = BestMilliseconds([&] { text = DecryptContent(encrypted, kKey); });
  t.validate = BestMilliseconds([&] {
    if (!IsValidJsonText(text)) throw std::runtime_error("the data set is not valid JSON");
  });
  t.parse_and_read = BestMilliseconds([&] {
    JsonValue root;
    ParseJsonText(text, root);
    t.values = ReadAll(root);
  });
  t.chain = BestMilliseconds([&] {
    const std::u16string plain = DecryptContent(encrypted, kKey);
    if (!IsValidJsonText(plain)) throw std::runtime_error("the data set is not valid JSON");
    JsonValue root;
    ParseJsonText(plain, root);
    ReadAll(root);
  });
  t.reader = BestMilliseconds([&] {
    const std::u16string plain = DecryptContent(encrypted, kKey);
    if (!IsValidJsonText(plain)) throw std::runtime_error("the data set is not valid JSON");
    JsonValue raw;
    JsonValue stripped;
    ParseJsonText(plain, raw);
    ParseJsonText(JsonStripWhiteSpace(plain), stripped);
    ReadInStep(raw, stripped);
  });
  t.load = BestMilliseconds([&] {
    const std::u16string plain = DecryptContent(encrypted, kKey);
    if (!IsValidJsonText(plain)) throw std::runtime_error("the data set is not valid JSON");
    if (!ReadDataSetText(plain, u"benchmark")) throw std::runtime_error("the reader refused the data set");
  });
  return t;
}

double TimeRapidJson(const std::string& utf8) {
  return BestMilliseconds([&] {
    rapidjson::Document document;
    document.Parse(utf8.c_str(), utf8.size());
    if (document.HasParseError()) throw std::runtime_error("RapidJSON refused the data set");
  });
}

struct Row {
  int stocks;
  ChainTimes chain;
  double rapidjson;
};

Row Measure(const demo_service::DataSetRecord& data_set) {
  const std::string utf8 = demo_service::DataSetDocument(data_set);
  const std::string encrypted = demo_service::EncryptContent(utf8, kKey);
  Row row{static_cast<int>(data_set.stocks.size()), TimeChain(encrypted), TimeRapidJson(utf8)};
  std::printf("%6d stocks, %7.2f MB UTF-8, %zu values\n", row.stocks, utf8.size() / 1e6, row.chain.values);
  std::printf("  decrypt %.2f ms, validate %.2f ms, parse and read every value %.2f ms\n", row.chain.decrypt,
              row.chain.validate, row.chain.parse_and_read);
  std::printf("  whole chain %.2f ms, RapidJSON parse %.2f ms, ratio %.1fx (goal <= 10x)\n", row.chain.chain,
              row.rapidjson, row.chain.chain / row.rapidjson);
  std::printf("  as the data-set reader reads it (two trees in step, copied handles) %.2f ms, %.1fx RapidJSON\n",
              row.chain.reader, row.chain.reader / row.rapidjson);
  std::printf("  load: decrypt, validate and ReadDataSetText (one pass) %.2f ms, %.1fx RapidJSON (goal <= 10x)\n",
              row.chain.load, row.chain.load / row.rapidjson);
  return row;
}

}  // namespace

int main() {
  const demo_service::SampleMarket market(1, 2 * demo_service::kBenchmarkStocks);
  const demo_service::DataSetRecord* benchmark = market.FindDataSet("benchmark5000");
  const demo_service::DataSetRecord* doubled = market.FindDataSet(demo_service::kExtraDataSetName);
  if (benchmark == nullptr || doubled == nullptr) {
    std::fprintf(stderr, "the demo service has no benchmark data sets\n");
    return 1;
  }
  const Row small = Measure(*benchmark);
  const Row large = Measure(*doubled);
  std::printf("linearity: %d stocks take %.2fx the time of %d (goal <= 2.2x)\n", large.stocks,
              large.chain.chain / small.chain.chain, small.stocks);
  std::printf("load linearity: %d stocks take %.2fx the time of %d (goal <= 2.2x)\n", large.stocks,
              large.chain.load / small.chain.load, small.stocks);
  return 0;
}
