// Times the load of a data set as the load screen does it, from the
// downloaded bytes to the planets made and laid out (decryption, validation,
// the reader's one walk, CustomParse and the orbit layout), against RapidJSON
// parsing the same document as UTF-8, for 5,000 stocks and twice as many.
// The best of a number of runs. Run under Xvfb: tools/bench/load/run.sh.
#include <GL/gl.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/application_manager.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "tools/demo_service/content_cipher.h"
#include "tools/demo_service/dataset_document.h"
#include "tools/demo_service/sample_market.h"
#include "webservice/content_decryption.h"
#include "webservice/json_validate.h"

namespace {

constexpr char kKey[] = "0123456789abcdef0123456789abcdef";

// The best wall time of `runs` runs of `run`, with `reset` (untimed) after each.
double BestMilliseconds(int runs, const std::function<void()>& run, const std::function<void()>& reset) {
  double best = 0;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const double time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    best = i == 0 ? time : std::min(best, time);
    reset();
  }
  return best;
}

void Load(CSarvane& app, const std::string& encrypted) {
  const std::optional<std::u16string> text = DecryptValidDocument(encrypted, kKey);
  if (!text || !IsValidJsonText(*text)) std::exit(1);
  const std::optional<DataSetContent> content = app.ReadDataSetDocument(*text);
  if (!content) std::exit(1);
  PlanetNameCounter = 0;
  app.CustomParse(*content);
  app.LayoutPlanets();
}

void DestroyPlanets(CSarvane& app) {
  for (const ActorPtr& planet : app.m_PlanetList) DestroyActor(planet->GetName());
  app.m_PlanetList.clear();
}

struct Row {
  size_t stocks;
  double load;
  double rapidjson;
};

Row Measure(CSarvane& app, const demo_service::DataSetRecord& data_set, int runs) {
  const std::string utf8 = demo_service::DataSetDocument(data_set);
  const std::string encrypted = demo_service::EncryptContent(utf8, kKey);
  app.m_CurrentTradingView = u"benchmark";
  Row row{data_set.stocks.size(), 0, 0};
  row.load = BestMilliseconds(runs, [&] { Load(app, encrypted); }, [&] { DestroyPlanets(app); });
  row.rapidjson = BestMilliseconds(
      runs,
      [&] {
        rapidjson::Document document;
        document.Parse(utf8.c_str(), utf8.size());
        if (document.HasParseError()) std::exit(1);
      },
      [] {});
  std::printf("%6zu stocks: load with planets %.1f ms, RapidJSON parse %.1f ms, ratio %.1fx (goal <= 10x)\n",
              row.stocks, row.load, row.rapidjson, row.load / row.rapidjson);
  return row;
}

}  // namespace

int main(int argc, char** argv) {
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
  std::printf("linearity: %zu stocks take %.2fx the load time of %zu (goal <= 2.2x)\n", large.stocks,
              large.load / small.load, small.stocks);
  DestroyAllActors();
  return 0;
}
