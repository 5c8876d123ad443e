// Orbit interaction over thousands of stocks: the search the search screen
// runs on every keystroke, in each mode (goal: at most 2 ms per keystroke over
// 5,000 stocks); switching to a cached data set, and an update that reads a
// data set again from the demo service and rebuilds every planet, each of
// 5,000 and 10,000 stocks (linear: the 10,000 time at most 2.2 times the
// 5,000 one). Times are the process's CPU time (the demo service is a process
// of its own). Run under Xvfb: tools/bench/orbit_interaction/run.sh.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/application_manager.h"
#include "engine/mesh_component.h"
#include "engine/transform_component.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "platform/url_encoding.h"
#include "tests/orbitapp/data_set_documents.h"
#include "tests/webservice/logged_on_service.h"
#include "tools/bench/cpu_time.h"
#include "tools/bench/quiet_stdout.h"
#include "tests/orbitapp/main_scene_furniture.h"
#include "platform/allocator_settings.h"

namespace {

// The best of `runs` timings of `work`, in milliseconds.
double BestMs(int runs, const std::function<void()>& work) {
  double best = 1e9;
  for (int run = 0; run < runs; ++run) {
    const double start = CpuSeconds();
    work();
    best = std::min(best, 1000.0 * (CpuSeconds() - start));
  }
  return best;
}

const char16_t kSyllables[][4] = {u"ka", u"lo", u"ven", u"tri", u"mar", u"so", u"ne", u"qui", u"dor", u"pe"};
const char16_t kIdeographs[] = u"騰訊匯豐銀行中國平安保險招商建設工商農業交通電力能源科技";

// A data set of `count` stocks as the reader leaves it: the centre first,
// codes as attribute "Code", names in three languages, sizes and distances.
void BuildDataSet(CSarvane& app, const std::u16string& name, int count, std::mt19937& random) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::uniform_int_distribution<size_t> syllable(0, std::size(kSyllables) - 1);
  std::uniform_int_distribution<size_t> ideograph(0, std::char_traits<char16_t>::length(kIdeographs) - 1);
  app.m_CurrentDataSet = app.m_CurrentTradingView = name;
  app.m_TradingViewMap[name].m_StringTable[u"Code"] = {u"Code", u"", u""};
  app.m_SarvaneStateMap[name];
  PlanetNameCounter = 0;
  for (int i = 0; i < count; ++i) {
    const ActorPtr actor = app.CreatePlanetActor();
    const auto planet = actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
    planet->m_fSize = 0.05f + 0.5f * unit(random);
    planet->m_fAngularSpeed = 0.01f * (unit(random) - 0.5f);
    if (i > 0) {
      char code[16];
      std::snprintf(code, sizeof code, "%05d", i);
      planet->m_StockCode = code;
      planet->m_Attributes[u"Code"] = std::u16string(code, code + 5);
      for (int s = 0; s < 3; ++s) planet->m_EnglishName += kSyllables[syllable(random)];
      for (int s = 0; s < 3; ++s) planet->m_TraditionalName += kIdeographs[ideograph(random)];
      planet->m_SimplifiedName = planet->m_TraditionalName;
      planet->m_Categories = {"Sector" + std::to_string(i % 12)};
    }
    const float size = planet->m_fSize;
    const auto& mesh = actor->GetMesh();
    mesh->SetScale(0.8f * size, 0.8f * size, 1, "ZInner");
    mesh->SetScale(size, size, 1, "Default");
    mesh->SetScale(1.2f * size, 1.2f * size, 1, "ARing");
    actor->GetTransform()->SetPosition(i == 0 ? 0.0f : 100.0f * unit(random), 0, 0);
  }
  app.ResetView();
  app.m_SarvaneStateMap[name].m_NeedsDownload = 0;
}

void DestroyDataSet(CSarvane& app) {
  for (const ActorPtr& planet : app.m_PlanetList) DestroyActor(planet->GetName());
  app.m_PlanetList.clear();
  app.m_SarvaneStateMap.clear();
}

void SearchFigures(CSarvane& app, int runs) {
  struct Typing {
    const char* mode;
    std::vector<std::u16string> keystrokes;
  };
  const Typing typings[] = {
      {"code", {u"1", u"12", u"123", u"1234"}},
      {"English", {u"k", u"ka", u"kal", u"kalo"}},
      {"Chinese", {u"騰", u"騰訊", u"騰訊中"}},
  };
  {
    // One untimed pass, so that the first mode timed does not pay for cold caches.
    QuietStdout quiet;
    for (const Typing& typing : typings) {
      for (const std::u16string& query : typing.keystrokes) app.SearchStocks(query);
    }
  }
  std::printf("%-8s %12s %12s %8s  (5,000 stocks, per keystroke)\n", "search", "mean (ms)", "worst (ms)", "hits");
  for (const Typing& typing : typings) {
    double total = 0, worst = 0;
    size_t first_hits = 0;
    for (const std::u16string& query : typing.keystrokes) {
      size_t hits = 0;
      double ms = 0;
      {
        QuietStdout quiet;
        ms = BestMs(runs, [&] { hits = app.SearchStocks(query).size(); });
      }
      if (&query == &typing.keystrokes.front()) first_hits = hits;
      total += ms;
      worst = std::max(worst, ms);
    }
    std::printf("%-8s %12.3f %12.3f %8zu  (goal <= 2 ms)\n", typing.mode, total / typing.keystrokes.size(), worst,
                first_hits);
  }
}

// Switches between two cached data sets of `count` stocks; the best time of one switch.
double CachedSwitchMs(CSarvane& app, int count, int runs, std::mt19937& random) {
  BuildDataSet(app, u"first", count, random);
  // Switching to itself stores its view with the planet cache.
  app.m_NextDataSet = u"first";
  app.SwitchDataSet();
  app.m_SarvaneStateMap[u"second"] = app.m_SarvaneStateMap[u"first"];
  app.m_TradingViewMap[u"second"] = app.m_TradingViewMap[u"first"];
  double best = 1e9;
  {
    QuietStdout quiet;
    for (int run = 0; run < runs; ++run) {
      app.m_NextDataSet = app.m_CurrentDataSet == u"first" ? u"second" : u"first";
      const double start = CpuSeconds();
      app.SwitchDataSet();
      best = std::min(best, 1000.0 * (CpuSeconds() - start));
    }
  }
  DestroyDataSet(app);
  return best;
}

// Serves a document of `count` stocks (the centre included) as the data set
// "bench", shows it, then times updates that download and read it again and
// rebuild every planet; the best time of one update.
double UpdateMs(CSarvane& app, DemoServiceProcess& service, const std::string& document_path, int count, int runs,
                std::mt19937& random) {
  std::vector<std::string> codes;
  for (int i = 1; i < count; ++i) codes.push_back(std::to_string(100000 + i));
  std::ofstream(document_path, std::ios::binary | std::ios::trunc) << orbit_test::DataSetDocument(codes);
  if (!service.SetFault("data/bench.json", "document", "&file=" + platform::PercentEncode(document_path))) return -1;
  BuildDataSet(app, u"start", 2, random);
  double best = 1e9;
  {
    QuietStdout quiet;
    app.m_NextDataSet = u"bench";
    app.SwitchDataSet();
    for (int run = 0; run < runs; ++run) {
      const double start = CpuSeconds();
      if (!app.UpdateDataSet()) return -1;
      best = std::min(best, 1000.0 * (CpuSeconds() - start));
    }
  }
  DestroyDataSet(app);
  return best;
}

void UpdateFigures(CSarvane& app, int runs, std::mt19937& random) {
  const std::unique_ptr<DemoServiceProcess> service = StartServiceAndLogOn();
  if (!service) {
    std::printf("update: the demo service did not start (KAVLEN_DEMO_SERVICE)\n");
    return;
  }
  char path[] = "/tmp/kavlen-bench-data-set-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return;
  close(fd);
  const double at5000 = UpdateMs(app, *service, path, 5000, runs, random);
  const double at10000 = UpdateMs(app, *service, path, 10000, runs, random);
  unlink(path);
  std::printf("update: 5000 stocks %.1f ms, 10000 stocks %.1f ms, 10000/5000 %.2fx (goal <= 2.2x)\n", at5000,
              at10000, at10000 / at5000);
}

}  // namespace

int main(int argc, char** argv) {
  // The program's own allocator settings: the rebuilds measured depend on them.
  platform::ChooseAllocatorSettings();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  CApplicationManager::GetInstance().Initialize();
  auto app = std::make_shared<CSarvane>();
  app->LoadStartResources();
  app->CreateCamera();
  orbit_test::BuildMainSceneFurniture(app);
  std::mt19937 random(11);

  BuildDataSet(*app, u"search", 5000, random);
  SearchFigures(*app, runs);
  DestroyDataSet(*app);

  const double at5000 = CachedSwitchMs(*app, 5000, runs, random);
  const double at10000 = CachedSwitchMs(*app, 10000, runs, random);
  std::printf("cached switch: 5000 stocks %.1f ms, 10000 stocks %.1f ms, 10000/5000 %.2fx (goal <= 2.2x)\n", at5000,
              at10000, at10000 / at5000);
  UpdateFigures(*app, runs, random);
  DestroyAllActors();
  return 0;
}
