// The search screen per keystroke over the demo service's 5,000-stock data
// set, through the screen: the key (or the paste, for Chinese names) goes to
// the screen, which searches, fills its hit list and lays out the panel's
// rows. Goal: at most 2 ms a keystroke in code, English and Chinese mode.
// Times are the process's CPU time, the best of the runs for each keystroke.
// Run under Xvfb: tools/bench/search/run.sh [runs].
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/application_manager.h"
#include "engine/game_state_manager.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "orbitapp/sprites.h"
#include "platform/clipboard_test_seam.h"
#include "platform/unicode.h"
#include "screens/browse/search_state.h"
#include "tests/orbitapp/main_scene_furniture.h"
#include "tools/bench/cpu_time.h"
#include "tools/bench/quiet_stdout.h"
#include "tools/demo_service/sample_market.h"

namespace {

constexpr int kCtrl = 17, kBackspace = 8;

// The planets of the benchmark data set as the reader leaves them for the
// search: the centre first, then each stock with its code and three names.
void LoadBenchmarkDataSet(CSarvane& app) {
  const demo_service::SampleMarket market(1, 0);
  const demo_service::DataSetRecord* data_set = market.FindDataSet("benchmark5000");
  const std::u16string name = u"benchmark5000";
  app.m_CurrentDataSet = app.m_CurrentTradingView = name;
  app.m_SearchAttribute = u"Code";
  app.CreatePlanetActor();
  for (const demo_service::StockRecord& stock : data_set->stocks) {
    const auto planet = app.CreatePlanetActor()->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
    planet->m_StockCode = stock.code;
    planet->m_Attributes[u"Code"] = platform::Utf8ToUtf16(stock.code);
    planet->m_EnglishName = platform::Utf8ToUtf16(stock.name.english);
    planet->m_TraditionalName = platform::Utf8ToUtf16(stock.name.traditional);
    planet->m_SimplifiedName = platform::Utf8ToUtf16(stock.name.simplified);
  }
}

CSearchState& OpenSearch(const std::shared_ptr<CSarvane>& app) {
  for (const char* name : {"Search", "SearchIcon"}) CreateSpriteActor(name, 10.667f, 9.5f, 2, 0.5f, "", {0, 0, 0, 0}, 0);
  CGameStateManager& screens = CGameStateManager::GetInstance();
  screens.AddGameState(E_SEARCH_STATE);
  screens.SetApplication(app);
  screens.ChangeState(E_SEARCH_STATE);
  screens.ProcessActions(0);
  return dynamic_cast<CSearchState&>(*screens.GetCurrentState());
}

void Send(CSearchState& search, int id, int value) {
  search.HandleMessage(MakeMessage(id, nullptr, std::make_shared<CIntParameter>(std::make_shared<int>(value))));
}

// One keystroke's input: a key, or a paste of the text with Ctrl+V.
struct Keystroke {
  int key;
  std::u16string pasted;
};

struct Mode {
  const char* name;
  std::vector<Keystroke> keystrokes;
};

// The query after each keystroke, for the hit counts.
std::vector<std::u16string> Queries(const Mode& mode) {
  std::vector<std::u16string> queries;
  std::u16string query;
  for (const Keystroke& stroke : mode.keystrokes) {
    query = stroke.pasted.empty() ? query + static_cast<char16_t>(std::tolower(stroke.key)) : stroke.pasted;
    queries.push_back(query);
  }
  return queries;
}

// Types the keystrokes `runs` times and gives the best time of each, the
// panel's texts included; the query is erased between runs.
std::vector<double> BestTimes(CSearchState& search, const Mode& mode, int runs) {
  std::vector<double> best(mode.keystrokes.size(), 1e9);
  QuietStdout quiet;
  for (int run = 0; run < runs; ++run) {
    for (size_t i = 0; i < mode.keystrokes.size(); ++i) {
      const Keystroke& stroke = mode.keystrokes[i];
      if (!stroke.pasted.empty()) platform::FakeClipboardText(stroke.pasted);
      const double start = CpuSeconds();
      if (!stroke.pasted.empty()) Send(search, E_KEY_HELD, kCtrl);
      Send(search, E_KEY_DOWN, stroke.key);
      search.PanelTexts();
      best[i] = std::min(best[i], 1000.0 * (CpuSeconds() - start));
    }
    Send(search, E_KEY_HELD, 0);
    for (size_t erase = 0; erase < 20; ++erase) Send(search, E_KEY_DOWN, kBackspace);
  }
  return best;
}

void PrintFigures(CSarvane& app, const Mode& mode, const std::vector<double>& best) {
  std::string hits;
  {
    QuietStdout quiet;
    for (const std::u16string& query : Queries(mode)) {
      hits += (hits.empty() ? "" : "/") + std::to_string(app.SearchStocks(query).size());
    }
  }
  double total = 0;
  for (double ms : best) total += ms;
  std::printf("%-8s %10.3f %10.3f  %s  (goal <= 2 ms)\n", mode.name, total / static_cast<double>(best.size()),
              *std::max_element(best.begin(), best.end()), hits.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  CApplicationManager::GetInstance().Initialize();
  auto app = std::make_shared<CSarvane>();
  app->CreateCamera();
  orbit_test::BuildMainSceneFurniture(app);
  LoadBenchmarkDataSet(*app);
  CSearchState& search = OpenSearch(app);

  const Mode modes[] = {
      {"code", {{'9', u""}, {'0', u""}, {'0', u""}, {'1', u""}, {'2', u""}}},
      {"English", {{'G', u""}, {'O', u""}, {'L', u""}, {'D', u""}, {'E', u""}, {'N', u""}}},
      // Chinese names come only by paste; each paste is one keystroke.
      {"Chinese", {{'V', u"金"}, {'V', u"金銀"}, {'V', u"金銀行"}, {'V', u"龍"}}},
  };
  std::printf("%-8s %10s %10s  %s  (5,000 stocks, per keystroke, through the screen)\n", "search", "mean (ms)",
              "worst (ms)", "hits after each keystroke");
  // One untimed pass, so that the first mode timed does not pay for cold caches.
  for (const Mode& mode : modes) BestTimes(search, mode, 1);
  for (const Mode& mode : modes) PrintFigures(*app, mode, BestTimes(search, mode, runs));
  platform::UseSystemClipboard();
  DestroyAllActors();
  return 0;
}
