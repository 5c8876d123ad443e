// Times the load of a data set as the load screen does it, from the
// downloaded bytes to the planets made and laid out (decryption, validation,
// the reader's one walk, CustomParse and the orbit layout), against RapidJSON
// parsing the same document as UTF-8, for 5,000 stocks and twice as many.
// Times are the process's CPU time, so that other work on the machine does
// not count; every run takes the four measurements in turn (both sizes, in
// turns going first, each load followed by its parse), so that what the
// machine's load still changes (caches, clock speed) weighs on all alike. Gives the best, the median and
// each run's ratio, after a round that is not counted. Run under Xvfb: tools/bench/load/run.sh.
#include <GL/gl.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/application_manager.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "tools/bench/cpu_time.h"
#include "tools/demo_service/content_cipher.h"
#include "tools/demo_service/dataset_document.h"
#include "tools/demo_service/sample_market.h"
#include "webservice/content_decryption.h"
#include "platform/allocator_settings.h"

namespace {

constexpr char kKey[] = "0123456789abcdef0123456789abcdef";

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

double Best(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// Each run's quotient of two series.
std::vector<double> RunRatios(const std::vector<double>& numerators, const std::vector<double>& denominators) {
  std::vector<double> ratios;
  for (size_t run = 0; run < numerators.size(); ++run) ratios.push_back(numerators[run] / denominators[run]);
  return ratios;
}

std::string Listed(const std::vector<double>& ratios) {
  std::string text;
  char figure[32];
  for (const double ratio : ratios) {
    std::snprintf(figure, sizeof figure, "%s%.2f", text.empty() ? "" : " ", ratio);
    text += figure;
  }
  return text;
}

// One data set's document and the CPU milliseconds of its runs.
struct Side {
  size_t stocks;
  std::string utf8;
  std::string encrypted;
  std::vector<double> loads, parses;

  explicit Side(const demo_service::DataSetRecord& data_set)
      : stocks(data_set.stocks.size()),
        utf8(demo_service::DataSetDocument(data_set)),
        encrypted(demo_service::EncryptContent(utf8, kKey)) {}

  void Run(CSarvane& app) {
    loads.push_back(CpuMillisecondsOf([&] { Load(app, encrypted); }));
    DestroyPlanets(app);
    parses.push_back(CpuMillisecondsOf([&] {
      rapidjson::Document document;
      document.Parse(utf8.c_str(), utf8.size());
      if (document.HasParseError()) std::exit(1);
    }));
  }

  void Forget() {
    loads.clear();
    parses.clear();
  }

  void Print() const {
    const std::vector<double> ratios = RunRatios(loads, parses);
    std::printf(
        "%6zu stocks: load with planets %.1f ms (median %.1f), RapidJSON parse %.1f ms (median %.1f), "
        "ratio of the best %.1fx, median of the runs' ratios %.1fx (goal <= 10x); runs' ratios %s\n",
        stocks, Best(loads), Median(loads), Best(parses), Median(parses), Best(loads) / Best(parses),
        Median(ratios), Listed(ratios).c_str());
  }
};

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
  app->m_CurrentTradingView = u"benchmark";
  Side small(*benchmark), large(*doubled);
  // A first round, not counted, brings the allocator's pools and the caches up.
  for (Side* side : {&small, &large}) {
    side->Run(*app);
    side->Forget();
  }
  for (int run = 0; run < runs; ++run) {
    // Each size goes first in every other run: neither always follows the other.
    Side& first = run % 2 == 0 ? small : large;
    Side& second = run % 2 == 0 ? large : small;
    first.Run(*app);
    second.Run(*app);
  }
  std::printf("process CPU time, %d runs\n", runs);
  small.Print();
  large.Print();
  const std::vector<double> ratios = RunRatios(large.loads, small.loads);
  std::printf(
      "linearity: %zu stocks take %.2fx the load CPU time of %zu (best against best; median of the runs' ratios %.2fx, "
      "goal <= 2.2x); runs' ratios %s\n",
      large.stocks, Best(large.loads) / Best(small.loads), small.stocks, Median(ratios), Listed(ratios).c_str());
  DestroyAllActors();
  return 0;
}
