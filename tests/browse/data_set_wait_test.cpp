// The update and data-set switching screens over the real play screen, in a
// real application object against the demo service: the waiting box is drawn
// on a frame before the request, each visit does its work once, a failed
// update is tried once more after a new logon, and only another data set's
// tab switches, without a request when its view is cached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_state_manager.h"
#include "engine/message_data.h"
#include "engine/message_ids.h"
#include "engine/publisher_manager.h"
#include "engine/selection_component.h"
#include "orbitapp/data_set_tabs.h"
#include "screens/base/sprite_table.h"
#include "tests/engine_drawing/gl_support.h"
#include "tests/orbitapp/sarvane_fixture.h"
#include "tests/webservice/logged_on_service.h"

namespace browse_test {
namespace {

using Paths = std::vector<std::string>;

// The first data set, as the load leaves it, and another with a tab.
constexpr char16_t kFirst[] = u"techleaders";
constexpr char16_t kOther[] = u"banking";
constexpr char kFirstPath[] = "data/techleaders.json";
constexpr char kOtherPath[] = "data/banking.json";
constexpr char kLogon[] = "service/GenLogonToken";

// The window pixels of the waiting box (5 x 1.5 units at the centre).
constexpr int kBoxLeft = 416, kBoxRight = 608, kBoxBottom = 355, kBoxTop = 413;

struct ChangeCounter {
  void OnChanged(MessagePtr) { ++changes; }
  int changes = 0;
};

class DataSetWait : public orbit_test::SarvaneTest {
 protected:
  static void SetUpTestSuite() {
    service_ = StartServiceAndLogOn();
    CGameStateManager& screens = CGameStateManager::GetInstance();
    for (GameStateID id : {E_PLAY_STATE, E_UPDATE_STATE, E_SWITCH_DATA_SET_STATE, E_EMPTY_STATE}) {
      if (!screens.FindRegistered(id)) screens.AddGameState(id);
    }
    counter_ = std::make_shared<ChangeCounter>();
    Subscribe(screens, E_GAMESTATE_CHANGED, counter_, &ChangeCounter::OnChanged);
  }
  static void TearDownTestSuite() { service_.reset(); }

  void SetUp() override {
    ASSERT_NE(service_, nullptr) << "the demo service did not start or refused the logon";
    service_->ClearFaults();
    SarvaneTest::SetUp();
    BuildFurniture();
    app->m_CurrentDataSet = kFirst;
    app->m_CurrentTradingView = kFirst;
    ASSERT_TRUE(app->UpdateDataSet());
    for (const char16_t* data_set : {kFirst, kOther}) AddTab(data_set);
    CGameStateManager& screens = CGameStateManager::GetInstance();
    screens.SetApplication(app);
    screens.ChangeState(E_PLAY_STATE);
    screens.ProcessActions(0);
    service_->ClearLog();
    counter_->changes = 0;
  }

  void TearDown() override {
    CGameStateManager& screens = CGameStateManager::GetInstance();
    screens.ProcessActions(0);
    screens.ChangeState(E_EMPTY_STATE);  // inert: nothing of this test's scene is left in use
    screens.ProcessActions(0);
    SarvaneTest::TearDown();
  }

  void AddTab(const std::u16string& data_set) {
    const AtlasRect& rect = data_set == app->m_CurrentDataSet ? TAB_RECT_CURRENT : TAB_RECT_OTHER;
    const float x = 5.0f * static_cast<float>(app->m_DataSetTabs.size());
    const ActorPtr tab = CreateSpriteActor(DataSetTabActor(data_set), x, 9, 4, 1, "Sheet.png", rect, 2);
    MakeSelectable(tab, app)->m_UseBounds = 1;
    app->m_DataSetTabs.push_back(tab);
    app->m_DataSetNames.push_back(data_set);
  }

  static GameStatePtr Top() { return CGameStateManager::GetInstance().GetCurrentState(); }
  static GameStatePtr Screen(GameStateID id) { return CGameStateManager::GetInstance().FindRegistered(id); }
  static void Click(const std::string& actor) {
    Top()->HandleMessage(MakeMessage(E_ACTOR_SELECTED, FindActor(actor),
                                     std::make_shared<CVec2fParameter>(std::make_shared<CVector2D<float>>())));
  }
  static void ClickTab(const std::u16string& data_set) { Click(DataSetTabActor(data_set)); }
  static void Render(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) Top()->Render();
  }
  // Runs the queued transitions; how many screen changes they made.
  static int RunQueued() {
    const int before = counter_->changes;
    CGameStateManager::GetInstance().ProcessActions(0);
    return counter_->changes - before;
  }

  static Paths Requests() { return service_->RequestedPaths(); }

  static inline std::unique_ptr<DemoServiceProcess> service_;
  static inline std::shared_ptr<ChangeCounter> counter_;
};

TEST_F(DataSetWait, TheUpdateRequestsOnTheSecondFrameOfEachVisitAndChangesBackOnce) {
  const ActorPtr old_centre = app->m_PlanetList.front();
  Click("Update");
  Click("Update");
  EXPECT_EQ(RunQueued(), 1);
  ASSERT_EQ(Top(), Screen(E_UPDATE_STATE));
  EXPECT_TRUE(Shown("UpdateMessageBox"));

  Render();
  EXPECT_EQ(Requests(), Paths{}) << "the first frame only shows the box";
  Render();
  EXPECT_EQ(Requests(), Paths{kFirstPath});
  Render(2);
  EXPECT_EQ(Requests(), Paths{kFirstPath}) << "frames before the change do no more work";
  EXPECT_EQ(RunQueued(), 1);
  EXPECT_EQ(Top(), Screen(E_PLAY_STATE));
  EXPECT_FALSE(ActorExists("UpdateMessageBox"));
  EXPECT_NE(app->m_PlanetList.front(), old_centre) << "the planets were built anew";
  EXPECT_FALSE(app->m_MessageBoxShown);

  Click("Update");
  RunQueued();
  Render(2);
  EXPECT_EQ(Requests(), (Paths{kFirstPath, kFirstPath})) << "the next visit updates again";
  EXPECT_EQ(RunQueued(), 1);
}

// Each failed attempt asks twice (the document, then the same address as
// plain text); the second attempt follows a new logon. A failure stays in
// the message box over the play screen, also the first attempt's report
// when the second attempt succeeds.
TEST_F(DataSetWait, AFailedUpdateIsTriedOnceMoreAfterANewLogon) {
  struct Case {
    const char* mode;
    const char* extra;
    Paths requests;
    bool updated;
    bool box_shown;
  };
  const Paths retried = {kFirstPath, kFirstPath, kLogon, kFirstPath};
  const Case cases[] = {
      {"500", "&times=2", retried, true, false},
      {"proxy-not-retrieved", "&times=2", retried, true, true},
      {"proxy-refused", "", {kFirstPath, kFirstPath, kLogon, kFirstPath, kFirstPath}, false, true},
      // Without a proxy's page the update says nothing itself; the screen
      // does not let the failure pass for a finished update.
      {"500", "", {kFirstPath, kFirstPath, kLogon, kFirstPath, kFirstPath}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + c.extra);
    service_->ClearFaults();
    ASSERT_TRUE(service_->SetFault(kFirstPath, c.mode, c.extra));
    service_->ClearLog();
    const ActorPtr old_centre = app->m_PlanetList.front();
    Click("Update");
    RunQueued();
    Render(2);
    EXPECT_EQ(Requests(), c.requests);
    EXPECT_EQ(RunQueued(), 1);
    ASSERT_EQ(Top(), Screen(E_PLAY_STATE));
    EXPECT_EQ(app->m_PlanetList.front() != old_centre, c.updated);
    EXPECT_EQ(app->m_MessageBoxShown != 0, c.box_shown);
    if (c.box_shown) {
      EXPECT_EQ(app->m_MessageLine1, u"Update Failed.");
    }
    Click("OKBtn");
  }
}

TEST_F(DataSetWait, AnotherDataSetsTabSwitchesOnceAndACachedViewNeedsNoRequest) {
  ClickTab(kFirst);
  EXPECT_EQ(RunQueued(), 0) << "the current data set's tab is only highlighted";

  app->ShowMessageBox();  // tabs work while the box shows; the switch hides it
  ClickTab(kOther);
  ClickTab(kOther);
  EXPECT_EQ(RunQueued(), 1);
  ASSERT_EQ(Top(), Screen(E_SWITCH_DATA_SET_STATE));
  EXPECT_FALSE(app->m_MessageBoxShown);
  Render();
  EXPECT_EQ(Requests(), Paths{});
  Render(3);
  EXPECT_EQ(Requests(), Paths{kOtherPath});
  EXPECT_EQ(RunQueued(), 1) << "the switch's own change, and none of the screen's";
  EXPECT_EQ(Top(), Screen(E_PLAY_STATE));
  EXPECT_FALSE(ActorExists("UpdateMessageBox"));
  EXPECT_EQ(app->m_CurrentDataSet, kOther);

  // The first data set's view was never downloaded by a switch: it is read
  // again. Once a switch has read it, its view serves the way back.
  ClickTab(kFirst);
  RunQueued();
  Render(2);
  RunQueued();
  EXPECT_EQ(Requests(), (Paths{kOtherPath, kFirstPath}));
  testing::internal::CaptureStdout();
  ClickTab(kOther);
  RunQueued();
  Render(2);
  EXPECT_EQ(RunQueued(), 1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Cached Item: banking"), std::string::npos);
  EXPECT_EQ(Requests(), (Paths{kOtherPath, kFirstPath}));
  EXPECT_EQ(app->m_CurrentDataSet, kOther);
}

// A picked stock is picked again when its data set comes back from the
// cache, and the add button shows for it exactly as the pick left it.
TEST_F(DataSetWait, ACachedReturnShowsTheAddButtonAsThePickLeftIt) {
  const auto switch_to = [](const std::u16string& data_set) {
    ClickTab(data_set);
    RunQueued();
    Render(2);
    RunQueued();
  };
  // Planets are named anew when a view is rebuilt: stocks are told by name.
  const auto stock_named = [this](const std::u16string& name) {
    for (const ActorPtr& planet : app->m_PlanetList) {
      if (PlanetOf(planet)->m_EnglishName == name) return planet;
    }
    return ActorPtr();
  };
  switch_to(kOther);
  switch_to(kFirst);  // read again once: from now on both views come from the cache
  const std::u16string first_stock = PlanetOf(FindActor("Planet1"))->m_EnglishName;
  const std::u16string second_stock = PlanetOf(FindActor("Planet2"))->m_EnglishName;
  struct Case {
    const char* what;
    std::u16string stock;
    bool watched;
    bool right_folded;
    bool shown;
  };
  const Case cases[] = {
      {"a watched stock cannot be added again", first_stock, true, false, false},
      {"a folded panel keeps it hidden", second_stock, false, true, false},
      {"an unwatched stock can be added", second_stock, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app->m_PickCandidates = {stock_named(c.stock)};
    app->ResolvePick();
    if (c.watched) Click("AddWatchListHeader");
    if (c.right_folded) app->FoldPanel(PANEL_RIGHT);
    testing::internal::CaptureStdout();
    switch_to(kOther);
    switch_to(kFirst);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Cached Item: techleaders"), std::string::npos);
    ASSERT_NE(app->m_SelectedPlanet, nullptr);
    EXPECT_EQ(app->m_SelectedPlanet, stock_named(c.stock));
    EXPECT_EQ(Shown("AddWatchListHeader"), c.shown);
    if (c.right_folded) app->UnfoldPanel(PANEL_RIGHT);
  }
  Click("AddWatchListHeader");
  ASSERT_EQ(app->m_WatchList.size(), 2u);
  EXPECT_EQ(app->m_WatchList.back(), stock_named(second_stock));
}

TEST_F(DataSetWait, AFailedSwitchGoesBackToThePlayScreenWithTheConnectionError) {
  ASSERT_TRUE(service_->SetFault(kOtherPath, "404"));
  ClickTab(kOther);
  RunQueued();
  Render(2);
  EXPECT_EQ(RunQueued(), 1);
  EXPECT_EQ(Top(), Screen(E_PLAY_STATE));
  EXPECT_EQ(app->m_CurrentDataSet, kFirst);
  EXPECT_TRUE(app->m_MessageBoxShown);
  EXPECT_EQ(app->m_MessageLine1, u"Connection Error");
}

// The first frame of a visit, drawn before any request, differs between the
// two screens only inside the box, where each writes its own text.
TEST_F(DataSetWait, TheFirstFrameShowsTheBoxWithTheScreensOwnText) {
  const auto first_frame = [this](GameStateID id) {
    CGameStateManager& screens = CGameStateManager::GetInstance();
    screens.PushState(id);
    screens.ProcessActions(0);
    drawing_test::ClearFrame();
    Render();
    drawing_test::Frame frame;
    screens.QueuePopState();
    screens.ProcessActions(0);
    return frame;
  };
  app->m_NextDataSet = kOther;
  const drawing_test::Frame updating = first_frame(E_UPDATE_STATE);
  const drawing_test::Frame loading = first_frame(E_SWITCH_DATA_SET_STATE);
  EXPECT_EQ(Requests(), Paths{});
  int differing_inside = 0, differing_outside = 0;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      if (updating.At(x, y) == loading.At(x, y)) continue;
      const bool inside = x >= kBoxLeft && x < kBoxRight && y >= kBoxBottom && y < kBoxTop;
      ++(inside ? differing_inside : differing_outside);
    }
  }
  EXPECT_GT(differing_inside, 20);
  EXPECT_EQ(differing_outside, 0);
}

}  // namespace
}  // namespace browse_test
