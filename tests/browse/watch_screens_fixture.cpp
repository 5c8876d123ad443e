/*
 * Sets up one demo service session and one sample market for the whole test program, then gives
 * each test the furniture, two search sprites and a data set built from the first twelve stocks.
 * Screens are driven through the global screen manager singleton rather than through input. Open
 * registers the states, puts the empty state underneath and pushes the screen. Push and
 * RunTransitions apply queued actions and refresh screen_. Close returns the manager to the empty
 * state. Click and Key hand messages straight to whichever state is current.
 */
#include "tests/browse/watch_screens_fixture.h"

#include "engine/game_state_manager.h"
#include "engine/message_data.h"
#include "engine/message_ids.h"
#include "orbitapp/sprites.h"
#include "tests/webservice/logged_on_service.h"
#include "tools/demo_service/sample_market.h"

namespace browse_test {

namespace {

// Number of stocks loaded as planets in every test; stocks.at throws std::out_of_range if the data
// set holds fewer.
constexpr int kStocks = 12;

// Function-local static, so the market outlives each test: SetUpTestSuite fills it once and every
// SetUp reads it.
std::unique_ptr<demo_service::SampleMarket>& Market() {
  static std::unique_ptr<demo_service::SampleMarket> market;
  return market;
}

// Widens byte by byte, so each byte becomes one char16_t; "AB" gives u"AB". This is right only for
// ASCII input.
std::u16string Wide(const std::string& utf8) { return std::u16string(utf8.begin(), utf8.end()); }

}  // namespace

void WatchScreensTest::SetUpTestSuite() {
  // One service and one logon for the whole test program.
  if (service_) return;
  service_ = StartServiceAndLogOn();
  // Made only alongside the service, so every test of the program reads the same market.
  Market() = std::make_unique<demo_service::SampleMarket>(1, 0);
}

void WatchScreensTest::SetUp() {
  SarvaneTest::SetUp();
  // An ASSERT in SetUp stops the test before its body runs when the suite-level start left
  // service_ null.
  ASSERT_NE(service_, nullptr) << "the demo service did not start or refused the logon";
  // The service is shared, so faults and logged calls from the previous test are cleared here.
  service_->ClearFaults();
  service_->ClearLog();
  BuildFurniture();
  for (const char* name : {"Search", "SearchIcon"}) CreateSpriteActor(name, 7.5f, 9.5f, 2, 0.5f, "", {0, 0, 0, 0}, 0);
  // The first group's first data set; both at() calls throw if the market has none.
  const auto& stocks = Market()->Groups().at(0).dataSets.at(0).stocks;
  std::vector<orbit_test::StockSpec> specs;
  for (int i = 0; i < kStocks; ++i) {
    const auto& stock = stocks.at(static_cast<size_t>(i));
    // ASCII names stand in for the Chinese ones: the tests compare them only.
    specs.push_back({stock.code, {Wide(stock.name.english), u"T" + Wide(stock.code), u"S" + Wide(stock.code)}});
  }
  LoadDataSet(specs);
}

void WatchScreensTest::TearDown() {
  // Close runs first so the screens exit while the quote map and watch page list are still filled;
  // clearing them afterwards starts the next test empty.
  Close();
  app->m_QuoteMap.clear();
  app->m_WatchPageList.clear();
  SarvaneTest::TearDown();
}

IGameState& WatchScreensTest::Open(GameStateID id) {
  CGameStateManager& manager = CGameStateManager::GetInstance();
  for (GameStateID known : {E_EMPTY_STATE, E_DELETE_MSG_STATE, E_WATCH_PAGE_STATE, E_WATCH_SEARCH_STATE,
                             E_WATCH_PAGE_DELETE_MSG_STATE, E_SEARCH_STATE, E_LOGOUT_STATE}) {
    // The manager is a singleton that persists across tests, so a state is registered only the
    // first time it is missing.
    if (!manager.FindRegistered(known)) manager.AddGameState(known);
  }
  // Each test has its own app, so the manager is re-pointed on every Open.
  manager.SetApplication(app);
  // An inert screen underneath, so that the screen's pop has somewhere to go.
  manager.ChangeState(E_EMPTY_STATE);
  // Applies the change, so the empty state is current before the push is queued on top of it.
  manager.ProcessActions(0);
  return Push(id);
}

IGameState& WatchScreensTest::Push(GameStateID id) {
  CGameStateManager& manager = CGameStateManager::GetInstance();
  manager.PushState(id);
  // The push takes effect only when actions are processed; after that the pushed screen is current
  // and becomes screen_.
  manager.ProcessActions(0);
  screen_ = manager.GetCurrentState();
  return *screen_;
}

void WatchScreensTest::RunTransitions() {
  CGameStateManager& manager = CGameStateManager::GetInstance();
  manager.ProcessActions(0);
  screen_ = manager.GetCurrentState();
}

void WatchScreensTest::Close() {
  // A test that never opened a screen has nothing to close, and the manager is left untouched.
  if (!screen_) return;
  CGameStateManager& manager = CGameStateManager::GetInstance();
  // Runs whatever the test still had queued, then replaces the whole stack with the empty state.
  manager.ProcessActions(0);
  manager.ChangeState(E_EMPTY_STATE);
  manager.ProcessActions(0);
  screen_.reset();
}

void WatchScreensTest::Click(const std::string& actor) {
  // Sends E_ACTOR_SELECTED with a zero vector to the current state; FindActor dies with "Actor not
  // found" if no actor has that name.
  CGameStateManager::GetInstance().GetCurrentState()->HandleMessage(
      MakeMessage(E_ACTOR_SELECTED, FindActor(actor), std::make_shared<CVec2fParameter>(std::make_shared<CVector2D<float>>())));
}

void WatchScreensTest::Key(int code) {
  // A key press with no sender actor, carrying the key code as an int parameter.
  CGameStateManager::GetInstance().GetCurrentState()->HandleMessage(MakeMessage(E_KEY_DOWN, nullptr, std::make_shared<CIntParameter>(std::make_shared<int>(code))));
}

ActorPtr WatchScreensTest::Planet(int n) const { return FindActor("Planet" + std::to_string(n)); }

std::string WatchScreensTest::CodeOf(int n) const { return PlanetOf(Planet(n))->m_StockCode; }

// One name per watch list slot, in slot order, with "empty" for a null slot, so tests can check
// both order and gaps.
std::vector<std::string> WatchScreensTest::Entries() const {
  std::vector<std::string> names;
  for (const ActorPtr& entry : app->m_WatchList) names.push_back(entry ? entry->GetName() : "empty");
  return names;
}

bool WatchScreensTest::TransitionQueued() { return CGameStateManager::GetInstance().HasQueuedActions(); }

bool WatchScreensTest::OnTopIs(GameStateID id) {
  const CGameStateManager& manager = CGameStateManager::GetInstance();
  // Compares the current state's pointer with the registered instance for that id.
  return manager.GetCurrentState() == manager.FindRegistered(id);
}

}  // namespace browse_test
