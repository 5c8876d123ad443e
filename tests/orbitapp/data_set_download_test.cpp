// Data sets read from the demo service: a switch that downloads, and the
// update. A failed or rejected document never touches the scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <fstream>

#include "engine/mesh_component.h"
#include "engine/selection_component.h"
#include "engine/transform_component.h"
#include "orbitapp/data_set_tabs.h"
#include "platform/url_encoding.h"
#include "tests/orbitapp/data_set_documents.h"
#include "tests/orbitapp/sarvane_fixture.h"
#include "tests/webservice/logged_on_service.h"
#include "webservice/constants.h"

namespace orbit_test {
namespace {

// Fixture whose demo service process is shared by the whole suite; each test gets a fresh
// two-planet scene with test.json current, two tabs, and Planet2 selected and watched.
class DataSetDownload : public SarvaneTest {
 protected:
  // If the service fails to start or log on, service_ stays null and every SetUp stops at its
  // ASSERT_NE instead of crashing later.
  static void SetUpTestSuite() { service_ = StartServiceAndLogOn(); }
  static void TearDownTestSuite() { service_.reset(); }

  // Faults are cleared before the scene is built, so a fault left by the previous test cannot
  // answer a request made here.
  void SetUp() override {
    ASSERT_NE(service_, nullptr) << "the demo service did not start or refused the logon";
    service_->ClearFaults();
    SarvaneTest::SetUp();
    BuildFurniture();
    LoadDataSet({{"1", {u"Alpha", u"", u""}, 0.5f, 10.0f}, {"2", {u"Beta", u"", u""}, 0.3f, 20.0f}});
    for (const ActorPtr& planet : app->m_PlanetList) PlanetOf(planet)->m_Categories = {"A"};
    for (int panel : {PANEL_LEFT, PANEL_RIGHT, PANEL_BOTTOM}) app->UnfoldPanel(panel);
    app->ResetView();
    // Marking test.json as not needing download makes every switch back to it take the cached
    // path, which the cache test counts on for zero requests.
    app->m_SarvaneStateMap[u"test.json"].m_NeedsDownload = 0;
    for (const char16_t* data_set : {u"test.json", u"hkmainboard"}) AddTab(data_set);
    // Both duplicate ticks start at 1, so a failed switch can be seen putting hkmainboard's tick
    // back to 0 while test.json's stays at 1.
    app->m_CheckStates["duptest.json"] = 1;
    app->m_CheckStates["duphkmainboard"] = 1;
    Select(FindActor("Planet2"));
    app->AddToWatchList();
    // Clearing the log here means CountRequests sees only the requests the test body makes.
    service_->ClearLog();
  }
  // Removes the temporary document Serve may have written.
  void TearDown() override {
    SarvaneTest::TearDown();
    if (!document_path_.empty()) unlink(document_path_.c_str());
  }

  // Tabs are spaced 5 units apart by how many exist already, and the current data set's tab gets
  // the current picture. Name and tab are pushed together, so both lists keep matching positions
  // for DataSetTabOf.
  void AddTab(const std::u16string& data_set) {
    const AtlasRect& rect = data_set == app->m_CurrentDataSet ? TAB_RECT_CURRENT : TAB_RECT_OTHER;
    const float x = 5.0f * app->m_DataSetTabs.size();
    const ActorPtr tab = CreateSpriteActor(DataSetTabActor(data_set), x, 9, 4, 1, "Sheet.png", rect, 2);
    MakeSelectable(tab, app)->m_UseBounds = 1;
    app->m_DataSetTabs.push_back(tab);
    app->m_DataSetNames.push_back(data_set);
  }
  // The tab's picture: the top of its atlas rectangle.
  float TabTop(const std::u16string& data_set) const {
    // Multiplying the first vertex's v coordinate by 2048 turns it into the atlas row compared
    // with a rectangle's y1; v 0.25, for example, gives row 512.
    return DataSetTabOf(app->m_DataSetNames, app->m_DataSetTabs, data_set)->GetMesh()->GetSubMesh("Default")
               ->m_Vertices[0].v * 2048;
  }

  // The next request for the data set answers with this document.
  void Serve(const std::string& data_set, const std::string& document) {
    // The temporary file is made once per test: mkstemp fills in the XXXXXX, and the descriptor is
    // closed because only the path is used. Later calls overwrite the same file.
    if (document_path_.empty()) {
      char path[] = "/tmp/kavlen-data-set-XXXXXX";
      const int fd = mkstemp(path);
      ASSERT_GE(fd, 0);
      close(fd);
      document_path_ = path;
    }
    std::ofstream(document_path_, std::ios::binary | std::ios::trunc) << document;
    // The path is percent-encoded because it travels inside the fault's query string.
    ASSERT_TRUE(service_->SetFault("data/" + data_set + ".json", "document",
                                   "&times=2&file=" + platform::PercentEncode(document_path_)));
  }

  // What a failed switch or update must leave alone.
  struct Scene {
    // Lists and pointers compare by actor identity, so equality means the very same actors, in the
    // same order, are still in place.
    std::list<ActorPtr> planets;
    std::list<ActorPtr> watch_list;
    ActorPtr selected;
    std::u16string current;
    bool operator==(const Scene& other) const {
      return planets == other.planets && watch_list == other.watch_list && selected == other.selected &&
             current == other.current;
    }
  };
  Scene Now() const { return {app->m_PlanetList, app->m_WatchList, app->m_SelectedPlanet, app->m_CurrentDataSet}; }

  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    // A null watch slot becomes "empty", so a slot left by a vanished stock shows up in
    // comparisons.
    for (const ActorPtr& entry : app->m_WatchList) codes.push_back(entry ? PlanetOf(entry)->m_StockCode : "empty");
    return codes;
  }

  // Static, so one service process serves every test of the suite until TearDownTestSuite resets
  // it.
  static inline std::unique_ptr<DemoServiceProcess> service_;
  std::string document_path_;
};

using Strings = std::vector<std::string>;

// Each case makes the download fail in its own way and in its own language. The scene, the
// selection ring and the ticks must stay as they were, tabs must keep their pictures, and the
// right error box must appear. test.json's view is still saved before the attempt.
TEST_F(DataSetDownload, AFailedSwitchKeepsTheSceneAndPutsTabsAndTicksBack) {
  struct Case {
    const char* what;
    std::function<void()> answer;
    int32_t language;
    std::u16string line1, line2;
  };
  const Case cases[] = {
      {"not found", [] { service_->SetFault("data/hkmainboard.json", "404"); }, LANGUAGE_ENGLISH,
       u"Connection Error", u"Please try again later"},
      {"a proxy page", [] { service_->SetFault("data/hkmainboard.json", "proxy-refused"); }, LANGUAGE_CHINESE_T,
       std::u16string(Constants::TXT_CONNECTION_ERROR_TC), u""},
      {"no JSON", [] { service_->SetFault("data/hkmainboard.json", "garbage"); }, LANGUAGE_CHINESE_S,
       std::u16string(Constants::TXT_CONNECTION_ERROR_SC), u""},
      {"a stock of size 0", [this] { Serve("hkmainboard", R"({"stocks": [{"symbol": "1", "stocparams": {"size": 0}}]})"); },
       LANGUAGE_ENGLISH, u"Connection Error", u"Please try again later"},
      {"no code attribute", [this] { Serve("hkmainboard", DataSetDocument({"7", "8"}, false)); }, LANGUAGE_ENGLISH,
       u"Connection Error", u"Please try again later"},
  };
  for (const Case& c : cases) {
    // Clearing per case keeps one case's fault from answering the next case's request.
    service_->ClearFaults();
    c.answer();
    app->m_Language = c.language;
    // Hiding the box first makes a shown box evidence of this switch alone.
    app->HideMessageBox();
    const Scene before = Now();
    app->m_NextDataSet = u"hkmainboard";
    app->SwitchDataSet();
    EXPECT_TRUE(Now() == before) << c.what;
    EXPECT_TRUE(IsRingVisible(*app->m_SelectedPlanet->GetMesh())) << c.what;
    EXPECT_EQ(app->m_MessageBoxShown, 1) << c.what;
    EXPECT_EQ(app->m_MessageLine1, c.line1) << c.what;
    EXPECT_EQ(app->m_MessageLine2, c.line2) << c.what;
    EXPECT_EQ(app->m_CheckStates["duptest.json"], 1) << c.what;
    EXPECT_EQ(app->m_CheckStates["duphkmainboard"], 0) << c.what;
    EXPECT_FLOAT_EQ(TabTop(u"test.json"), TAB_RECT_CURRENT.y1) << c.what;
    EXPECT_FLOAT_EQ(TabTop(u"hkmainboard"), TAB_RECT_OTHER.y1) << c.what;
    // Only Planet2 is watched, so the saved codes are exactly {"2"}.
    EXPECT_EQ(app->m_SarvaneStateMap[u"test.json"].m_WatchCodes, std::vector<std::u16string>{u"2"})
        << "the view was saved all the same: " << c.what;
  }
}

// Removing test.json's own tab as an import would leaves hkmainboard's tab alone; the failed
// switch must then hand that tab's position to test.json and destroy hkmainboard's tab actor.
TEST_F(DataSetDownload, AFailedSwitchAfterTheImportGivesTheCurrentDataSetTheNextOnesTab) {
  service_->SetFault("data/hkmainboard.json", "404");
  const ActorPtr current_tab = app->m_DataSetTabs.front();
  DestroyActor(current_tab->GetName());
  app->m_DataSetTabs.pop_front();
  app->m_DataSetNames.pop_front();
  // The position recorded is the remaining hkmainboard tab's position, 5, since it was added
  // second.
  const float next_x = app->m_DataSetTabs.front()->GetTransform()->GetX();
  app->m_NextDataSet = u"hkmainboard";
  app->SwitchDataSet();
  EXPECT_EQ(app->m_DataSetNames, std::list<std::u16string>{u"test.json"});
  ASSERT_EQ(app->m_DataSetTabs.size(), 1u);
  EXPECT_EQ(app->m_DataSetTabs.front()->GetName(), DataSetTabActor(u"test.json"));
  EXPECT_FLOAT_EQ(app->m_DataSetTabs.front()->GetTransform()->GetX(), next_x);
  EXPECT_FLOAT_EQ(TabTop(u"test.json"), TAB_RECT_CURRENT.y1);
  EXPECT_EQ(GetActorRegistry().count(DataSetTabActor(u"hkmainboard")), 0u);
}

// Without a fault the service answers with its real hkmainboard data, fetched once. The data set
// opens with the default view: zoom 14.5, search by "code", no watch list and no selection.
// Returning to test.json then restores its watched code "2".
TEST_F(DataSetDownload, ADownloadedDataSetGetsTheDefaultViewAndIsCachedOnceLeft) {
  testing::internal::CaptureStdout();
  app->m_NextDataSet = u"hkmainboard";
  app->SwitchDataSet();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Downloading Item: hkmainboard\n"), std::string::npos);
  EXPECT_EQ(service_->CountRequests("data/hkmainboard.json"), 1);
  EXPECT_EQ(app->m_CurrentDataSet, u"hkmainboard");
  EXPECT_EQ(app->m_CurrentTradingView, u"hkmainboard");
  EXPECT_GT(app->m_PlanetList.size(), 10u);
  EXPECT_EQ(app->m_SearchAttribute, u"code");
  EXPECT_EQ(app->m_SarvaneStateMap[u"hkmainboard"].m_NeedsDownload, 0);
  EXPECT_FLOAT_EQ(app->m_ZoomLevel, 14.5f);
  EXPECT_TRUE(app->m_WatchList.empty());
  EXPECT_EQ(app->m_SelectedPlanet, nullptr);
  EXPECT_EQ(app->m_MessageBoxShown, 0);

  // Clearing the log here makes the count at the end cover just the two switches back and forth.
  service_->ClearLog();
  app->m_NextDataSet = u"test.json";
  app->SwitchDataSet();
  EXPECT_EQ(app->m_CurrentDataSet, u"test.json");
  EXPECT_EQ(Codes(), Strings{"2"});
  app->m_NextDataSet = u"hkmainboard";
  app->SwitchDataSet();
  EXPECT_EQ(service_->CountRequests("data/"), 0) << "both ways from the cache";
}

TEST_F(DataSetDownload, AnUpdateKeepsTheWatchListByCodeThroughAStockThatWentAndCameBack) {
  // Planets are named in document order after the centre, so Planet2 and Planet3 carry codes "2"
  // and "3".
  Serve("hkmainboard", DataSetDocument({"1", "2", "3"}));
  app->m_NextDataSet = u"hkmainboard";
  app->SwitchDataSet();
  ASSERT_EQ(app->m_CurrentDataSet, u"hkmainboard");
  for (const char* planet : {"Planet2", "Planet3"}) {
    Select(FindActor(planet));
    app->AddToWatchList();
  }
  ASSERT_EQ(Codes(), (Strings{"2", "3"}));

  Serve("hkmainboard", DataSetDocument({"1", "3"}));
  EXPECT_TRUE(app->UpdateDataSet());
  // Code "2" is gone, so "3" moves up, the freed slot is held as "empty" and "2" is remembered as
  // missing.
  EXPECT_EQ(Codes(), (Strings{"3", "empty"}));
  EXPECT_EQ(app->m_SarvaneStateMap[u"hkmainboard"].m_MissingWatchCodes, std::vector<std::u16string>{u"2"});
  EXPECT_EQ(app->m_SelectedPlanet, nullptr);

  Serve("hkmainboard", DataSetDocument({"1", "2", "3"}));
  EXPECT_TRUE(app->UpdateDataSet());
  // When "2" returns, it fills the held slot after "3" and is no longer listed as missing.
  EXPECT_EQ(Codes(), (Strings{"3", "2"}));
  EXPECT_TRUE(app->m_SarvaneStateMap[u"hkmainboard"].m_MissingWatchCodes.empty());
}

// Each code twice in the data set: a watched code takes its first planet
// only, whichever way the list is rebuilt.
TEST_F(DataSetDownload, RepeatedCodesNeverPushTheWatchListPastThree) {
  // The six stocks become Planet1 to Planet6, so the first planets of codes 1, 2 and 3 are
  // Planet1, Planet3 and Planet5, the names expected for each case.
  const std::string repeated = DataSetDocument({"1", "1", "2", "2", "3", "3"});
  const auto switch_to_hkmainboard = [this] {
    app->m_NextDataSet = u"hkmainboard";
    app->SwitchDataSet();
    ASSERT_EQ(app->m_CurrentDataSet, u"hkmainboard");
  };
  // Writes three codes and names straight into the saved view, as a view loaded from disk would
  // hold them.
  const auto save_codes = [this] {
    DataSetViewState& view = app->m_SarvaneStateMap[u"hkmainboard"];
    view.m_WatchCodes = {u"1", u"2", u"3"};
    view.m_WatchNames.assign(3, {u"name", u"", u""});
  };
  const struct {
    const char* what;
    std::function<void()> rebuild;
  } cases[] = {
      {"an update",
       [&] {
         // The update case starts from a document with each code once and watches all three
         // planets, then serves the repeated document.
         Serve("hkmainboard", DataSetDocument({"1", "2", "3"}));
         switch_to_hkmainboard();
         for (const char* planet : {"Planet1", "Planet2", "Planet3"}) {
           Select(FindActor(planet));
           app->AddToWatchList();
         }
         Serve("hkmainboard", repeated);
         EXPECT_TRUE(app->UpdateDataSet());
       }},
      {"a switch that downloads",
       [&] {
         // The saved codes are there before the downloading switch, so the switch rebuilds the
         // list from them.
         save_codes();
         Serve("hkmainboard", repeated);
         switch_to_hkmainboard();
       }},
      {"the first load",
       [&] {
         // The load screen's order: the data set and its reset view, then
         // the lists Config.txt held, then the panel.
         Serve("hkmainboard", repeated);
         // The watch list must be empty right after the switch, so only RefreshWatchPanel can fill
         // it from the codes saved afterwards.
         switch_to_hkmainboard();
         ASSERT_TRUE(app->m_WatchList.empty());
         save_codes();
         app->RefreshWatchPanel();
       }},
  };
  for (const auto& c : cases) {
    c.rebuild();
    std::vector<std::string> entries;
    for (const ActorPtr& entry : app->m_WatchList) entries.push_back(entry ? entry->GetName() : "empty");
    EXPECT_EQ(entries, (Strings{"Planet1", "Planet3", "Planet5"})) << c.what;
    // Each case starts again from the fixture's fresh scene and cleared faults.
    TearDown();
    SetUp();
  }
}

TEST_F(DataSetDownload, AFailedUpdateLeavesTheSceneAndSaysSoOnlyForProxyPagesAndRejectedDocuments) {
  // Copying test.json's saved state and trading view under hkmainboard makes the update target
  // hkmainboard while the scene stays unchanged.
  app->m_CurrentDataSet = app->m_CurrentTradingView = u"hkmainboard";
  app->m_SarvaneStateMap[u"hkmainboard"] = app->m_SarvaneStateMap[u"test.json"];
  app->m_TradingViewMap[u"hkmainboard"] = app->m_TradingViewMap[u"test.json"];
  struct Case {
    const char* what;
    std::function<void()> answer;
    int32_t language;
    bool message;
    std::u16string line1;
  };
  // Empty and non-JSON answers fail quietly; proxy pages and rejected documents show "Update
  // Failed." in the current language.
  const Case cases[] = {
      {"empty", [] { service_->SetFault("data/hkmainboard.json", "empty"); }, LANGUAGE_ENGLISH, false, u""},
      {"no JSON", [] { service_->SetFault("data/hkmainboard.json", "garbage"); }, LANGUAGE_ENGLISH, false, u""},
      {"a proxy page", [] { service_->SetFault("data/hkmainboard.json", "proxy-not-retrieved"); }, LANGUAGE_ENGLISH,
       true, u"Update Failed."},
      {"a proxy page in Simplified Chinese", [] { service_->SetFault("data/hkmainboard.json", "proxy-try-again"); },
       LANGUAGE_CHINESE_S, true, std::u16string(Constants::TXT_UPDATE_FAILED_SC)},
      {"a rejected document", [this] { Serve("hkmainboard", R"({"stocks": [{"symbol": ""}]})"); }, LANGUAGE_ENGLISH,
       true, u"Update Failed."},
      {"no code attribute", [this] { Serve("hkmainboard", DataSetDocument({"1"}, false)); }, LANGUAGE_ENGLISH, true,
       u"Update Failed."},
  };
  for (const Case& c : cases) {
    service_->ClearFaults();
    c.answer();
    app->m_Language = c.language;
    app->HideMessageBox();
    const Scene before = Now();
    // The update reports failure, and the scene must be exactly as snapshotted.
    EXPECT_FALSE(app->UpdateDataSet()) << c.what;
    EXPECT_TRUE(Now() == before) << c.what;
    EXPECT_EQ(app->m_MessageBoxShown, c.message ? 1 : 0) << c.what;
    if (c.message) {
      EXPECT_EQ(app->m_MessageLine1, c.line1) << c.what;
      EXPECT_EQ(app->m_MessageLine2, u"") << c.what;
    }
  }
}

}  // namespace
}  // namespace orbit_test
