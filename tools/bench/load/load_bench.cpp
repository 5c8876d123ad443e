// Times the load of a data set as the load screen does it, from the
// downloaded bytes to the planets made and laid out (decryption, validation,
// the reader's one walk, CustomParse and the orbit layout), against RapidJSON
// parsing the same document as UTF-8, for 5,000 stocks and twice as many.
// The best and the median of a number of runs, the two sides alternating. Run under Xvfb: tools/bench/load/run.sh.
#include <GL/gl.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/application_manager.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "tools/demo_service/content_cipher.h"
#include "tools/demo_service/dataset_document.h"
#include "tools/demo_service/sample_market.h"
#include "webservice/content_decryption.h"
#include "platform/allocator_settings.h"

namespace {

constexpr char kKey[] = "0123456789abcdef0123456789abcdef";

double MillisecondsOf(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

void Load(CSarvane& app, const std::string& encrypted) {
  // Found valid on the way, as the program's download does: not tested again.
  const std::optional<std::u16string> text = DecryptValidDocument(encrypted, kKey);
  if (!text) std::exit(1);
  std::optional<DataSetContent> content = app.ReadDataSetDocument(*text);
  if (!content) std::exit(1);
  PlanetNameCounter = 0;
  app.CustomParse(std::move(*content));
  app.LayoutPlanets();
}

void DestroyPlanets(CSarvane& app) {
  for (const ActorPtr& planet : app.m_PlanetList) DestroyActor(planet->GetName());
  app.m_PlanetList.clear();
}

struct Row {
  size_t stocks;
  double best_load;
  double median_load;
};

// The load and the RapidJSON parse take turns, so that a change in the
// machine's load falls on both sides alike; a ratio is of one run's pair.
Row Measure(CSarvane& app, const demo_service::DataSetRecord& data_set, int runs) {
  const std::string utf8 = demo_service::DataSetDocument(data_set);
  const std::string encrypted = demo_service::EncryptContent(utf8, kKey);
  app.m_CurrentTradingView = u"benchmark";
  std::vector<double> loads, parses, ratios;
  for (int run = 0; run < runs; ++run) {
    loads.push_back(MillisecondsOf([&] { Load(app, encrypted); }));
    DestroyPlanets(app);
    parses.push_back(MillisecondsOf([&] {
      rapidjson::Document document;
      document.Parse(utf8.c_str(), utf8.size());
      if (document.HasParseError()) std::exit(1);
    }));
    ratios.push_back(loads.back() / parses.back());
  }
  const Row row{data_set.stocks.size(), *std::min_element(loads.begin(), loads.end()), Median(loads)};
  const double best_parse = *std::min_element(parses.begin(), parses.end());
  std::printf(
      "%6zu stocks: load with planets %.1f ms (median %.1f), RapidJSON parse %.1f ms (median %.1f), "
      "ratio of the best %.1fx, median of the runs' ratios %.1fx (goal <= 10x)\n",
      row.stocks, row.best_load, row.median_load, best_parse, Median(parses), row.best_load / best_parse,
      Median(ratios));
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  // The program's own allocator settings: the rebuilds measured depend on them.
  platform::ChooseAllocatorSettings();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
  CApplicationManager::GetInstance().Initialize();
  auto app = std::make_shared<CSarvane>();
  app->LoadStartResources();
  app->CreateCamera();
  app->CreateOrbitRing();
  const demo_service::SampleMarket market(1, 2 * demo_service::kBenchmarkStocks);
  const demo_service::DataSetRecord* benchmark = market.FindDataSet("benchmark5000");
  const demo_service::DataSetRecord* doubled = market.FindDataSet(demo_service::kExtraDataSetName);
  if (benchmark == nullptr || doubled == nullptr) return 1;
  const Row small = Measure(*app, *benchmark, runs);
  const Row large = Measure(*app, *doubled, runs);
  std::printf("linearity: %zu stocks take %.2fx the load time of %zu (median %.2fx, goal <= 2.2x)\n", large.stocks,
              large.best_load / small.best_load, small.stocks, large.median_load / small.median_load);
  DestroyAllActors();
  return 0;
}
