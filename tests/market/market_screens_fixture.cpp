#include "tests/market/market_screens_fixture.h"

#include <algorithm>

#include "engine/game_state_manager.h"
#include "engine/message_data.h"
#include "engine/mesh_component.h"
#include "engine/message_ids.h"
#include "engine/selection_component.h"
#include "engine/transform_component.h"
#include "orbitapp/data_set_tabs.h"
#include "orbitapp/sprites.h"

namespace market_test {

namespace {

std::map<int, int>& EnteredCounts() {
  static std::map<int, int> counts;
  return counts;
}

// Stands in for the play screen and the data-set switch; counts its visits.
class CStandIn : public IGameState {
 public:
  explicit CStandIn(GameStateID id) : m_Id(id) {}
  void Update(float) override {}
  void Enter() override { ++EnteredCounts()[m_Id]; }
  void Exit() override {}

 private:
  GameStateID m_Id;
};

constexpr GameStateID kStandIns[] = {E_PLAY_STATE, E_SWITCH_DATA_SET_STATE};
constexpr GameStateID kScreens[] = {E_CATEGORY_VIEW_STATE, E_MARKET_DATA_VIEW_STATE, E_IMPORT_MARKET_DATA_STATE};

}  // namespace

void MarketScreensTest::SetUp() {
  SarvaneTest::SetUp();
  BuildFurniture();
  LoadDataSet({});
  CGameStateManager& manager = CGameStateManager::GetInstance();
  for (GameStateID id : kStandIns) {
    if (manager.FindRegistered(id)) continue;
    GameStateRegistry().Register(id, [id] { return std::make_shared<CStandIn>(id); });
    manager.AddGameState(id);
  }
  for (GameStateID id : kScreens) {
    if (!manager.FindRegistered(id)) manager.AddGameState(id);
  }
  manager.SetApplication(app);
  manager.ChangeState(E_PLAY_STATE);
  manager.ProcessActions(0);
  EnteredCounts().clear();
}

void MarketScreensTest::TearDown() {
  CGameStateManager& manager = CGameStateManager::GetInstance();
  // Drains what the test left queued before changing to play, then runs that change too.
  manager.ProcessActions(0);
  manager.ChangeState(E_PLAY_STATE);
  manager.ProcessActions(0);
  app->m_DataSetTabs.clear();
  SarvaneTest::TearDown();
}

IGameState& MarketScreensTest::Open(GameStateID id) {
  CGameStateManager::GetInstance().PushState(id);
  RunTransitions();
  return *Top();
}

void MarketScreensTest::RunTransitions() { CGameStateManager::GetInstance().ProcessActions(0); }

GameStatePtr MarketScreensTest::Top() { return CGameStateManager::GetInstance().GetCurrentState(); }

// Compares pointers, so this is true only when the top is the registered instance itself.
bool MarketScreensTest::OnTop(GameStateID id) { return Top() == CGameStateManager::GetInstance().FindRegistered(id); }

size_t MarketScreensTest::StackSize() { return CGameStateManager::GetInstance().Stack().size(); }

int MarketScreensTest::Entered(GameStateID id) { return EnteredCounts()[id]; }

void MarketScreensTest::Click(const std::string& actor) {
  Top()->HandleMessage(MakeMessage(E_ACTOR_SELECTED, FindActor(actor),
                                   std::make_shared<CVec2fParameter>(std::make_shared<CVector2D<float>>())));
}

void MarketScreensTest::Send(int message_id) { Top()->HandleMessage(MakeMessage(message_id, nullptr, nullptr)); }

void MarketScreensTest::HoldKey(int code) {
  Top()->HandleMessage(MakeMessage(E_KEY_HELD, nullptr, std::make_shared<CIntParameter>(std::make_shared<int>(code))));
}

bool MarketScreensTest::ShowsTicked(const std::string& actor) {
  const auto& vertices = FindActor(actor)->GetMesh()->GetSubMesh("Default")->m_Vertices;
  float left = 1e9f;
  // Takes the smallest u scaled by 2048: a row whose leftmost u is 802/2048 gives 802, under 900,
  // so it shows ticked, while 922 is over 900 and does not.
  for (const CVertex& vertex : vertices) left = std::min(left, vertex.u * 2048);
  return left < 900;  // ticked (802, ...) or unticked (922, ...)
}

bool MarketScreensTest::Shown(const std::string& actor) {
  return FindActor(actor)->IsComponentEnabled(COMPONENT_GEOMETRY);
}

float MarketScreensTest::YOf(const std::string& actor) { return FindActor(actor)->GetTransform()->GetY(); }

float MarketScreensTest::HeightOf(const std::string& actor) {
  const auto bounds = FindActor(actor)->GetMesh()->GetBounds2D("Default");
  return bounds[1].y - bounds[0].y;
}

void MarketScreensTest::SetCategories(const std::map<std::u16string, std::u16string>& english_titles) {
  auto& titles = app->m_TradingViewMap[app->m_CurrentTradingView].m_CategoryTitles;
  titles.clear();
  // Each title is stored three ways, plain and prefixed T and S, so a test sees which language a
  // screen shows; an id mapped to Fish stores Fish, TFish and SFish.
  for (const auto& [id, title] : english_titles) titles[id] = {title, u"T" + title, u"S" + title};
}

void MarketScreensTest::SetGroups(const std::vector<std::vector<std::u16string>>& groups) {
  app->m_GroupMap.clear();
  for (size_t g = 0; g < groups.size(); ++g) {
    // Keys are group plus one letter from a, so groupa and groupb sort in the given order; the
    // data sets inside use dataseta, datasetb the same way.
    TocGroupRecord& group = app->m_GroupMap[u"group" + std::u16string(1, static_cast<char16_t>(u'a' + g))];
    group.m_Title = {u"Group title", u"", u""};
    for (size_t k = 0; k < groups[g].size(); ++k) {
      const std::u16string key = u"dataset" + std::u16string(1, static_cast<char16_t>(u'a' + k));
      group.m_DataSets[key] = {groups[g][k], {u"Title " + groups[g][k], u"", u""}};
    }
  }
}

void MarketScreensTest::SetTabs(const std::vector<std::u16string>& data_sets) {
  app->m_DataSetNames.clear();
  app->m_DataSetTabs.clear();
  for (const std::u16string& data_set : data_sets) {
    const ActorPtr tab = CreateSpriteActor(DataSetTabActor(data_set), 0, 9, 4, 1, "Sheet.png", TAB_RECT_OTHER, 2);
    MakeSelectable(tab, app);
    // Names and tabs are pushed together, so index i of each list refers to the same data set.
    app->m_DataSetNames.push_back(data_set);
    app->m_DataSetTabs.push_back(tab);
  }
}

}  // namespace market_test
