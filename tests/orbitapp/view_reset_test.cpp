// The view reset: its defaults, and the watch list it rebuilds from the codes
// an update collected.
#include <gtest/gtest.h>

#include "engine/camera_component.h"
#include "engine/mesh_component.h"
#include "engine/transform_component.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace orbit_test {
namespace {

// Each test has the screen furniture, so the rows and buttons that ResetView shows or hides exist
// to be looked up.
class ViewReset : public SarvaneTest {
 protected:
  void SetUp() override {
    SarvaneTest::SetUp();
    BuildFurniture();
  }
  // Empty entries stand for watched codes that no planet has; they appear here as "empty".
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const ActorPtr& entry : app->m_WatchList) names.push_back(entry ? entry->GetName() : "empty");
    return names;
  }
  // The saved view state of the data set "test.json"; operator[] makes an empty one if none is
  // stored.
  DataSetViewState& View() { return app->m_SarvaneStateMap[u"test.json"]; }
};

using Strings = std::vector<std::string>;
using Codes = std::vector<std::u16string>;

// Stocks with these codes, in this order.
std::vector<StockSpec> WithCodes(const Strings& codes) {
  // Names are left empty; these tests look at codes only.
  std::vector<StockSpec> stocks;
  for (const std::string& code : codes) stocks.push_back({code, {u"", u"", u""}});
  return stocks;
}

// Every value set below differs from what ResetView is expected to restore. The maximum size and
// distance come back from the two planets: 0.5 is the larger size and 20 the farther distance.
TEST_F(ViewReset, PutsEveryViewValueBackToItsDefault) {
  LoadDataSet({{"1", {u"A", u"", u""}, 0.5f, 10.0f}, {"2", {u"B", u"", u""}, 0.3f, 20.0f}});
  PlanetOf(FindActor("Planet1"))->m_Categories = {"X"};
  app->m_ZoomLevel = 3.5f;
  OrbitSpeedFactor = 0.09f;
  app->m_CameraActor->GetTransform()->SetPosition(4, 5, 10);
  app->m_CategoryMask.Clear(0);
  app->m_ColourMask.Clear(1);
  app->m_DirectionMask = 1;
  app->m_MinSizeFilter = 0.4f;
  app->m_MinDistanceFilter = 3.0f;
  app->m_CheckStates = {{"RedCore", 0}, {"ClockWise", 0}, {"Tech", 1}, {"dupother.json", 1}};
  app->m_CoreColours = {1, 2, 3};
  app->m_PickCandidates.push_back(FindActor("Planet1"));
  FindActor("SizeSlider")->GetTransform()->SetPosition(7, 7, 0);
  app->m_SearchAttribute.clear();

  EXPECT_TRUE(app->ResetView());

  EXPECT_FLOAT_EQ(OrbitSpeedFactor, 0.05f);
  EXPECT_FLOAT_EQ(app->m_ZoomLevel, 14.5f);
  EXPECT_FLOAT_EQ(CameraOrthoSize, 14.5f);
  const auto& camera = app->m_CameraActor->GetTransform();
  EXPECT_EQ((std::vector<float>{camera->GetX(), camera->GetY(), camera->GetZ()}), (std::vector<float>{0, 1.5f, 10}));
  EXPECT_EQ(app->m_CategoryMask, FilterBits::All());
  EXPECT_EQ(app->m_ColourMask, FilterBits::All());
  EXPECT_EQ(app->m_DirectionMask, 3);
  EXPECT_EQ(app->m_MinSizeFilter, 0.0f);
  EXPECT_EQ(app->m_MinDistanceFilter, 0.0f);
  EXPECT_EQ(app->m_MaxPlanetSize, 0.5f) << "set again by the layout";
  EXPECT_EQ(app->m_MaxPlanetDistance, 20.0f);
  // Only the seven colour and direction rows remain, each on; "Tech" and "dupother.json" are
  // dropped rather than reset.
  const std::map<std::string, int32_t> all_on = {{"AntiClockWise", 1}, {"ClockWise", 1}, {"GreenCore", 1},
                                                 {"GreenCrust", 1},    {"RedCore", 1},   {"RedCrust", 1},
                                                 {"YellowCore", 1}};
  EXPECT_EQ(app->m_CheckStates, all_on) << "category rows and data-set ticks go";
  EXPECT_TRUE(app->m_PickCandidates.empty());
  EXPECT_EQ(app->m_CoreColours, (std::vector<uint32_t>{0xFFFFFFFF})) << "rebuilt: every planet is white";
  EXPECT_EQ(app->m_CategoryNames, (std::vector<std::string>{"X"}));
  EXPECT_FLOAT_EQ(FindActor("SizeSlider")->GetTransform()->GetX(), 0.0f) << "the knob is back at its start";
  EXPECT_EQ(app->m_SearchAttribute, u"Code");
  EXPECT_TRUE(Shown("Planet1")) << "the filters are not applied";
  EXPECT_FALSE(Shown("AddWatchListHeader")) << "no planet selected";
}

// With no planets loaded, ResetView still succeeds but leaves zoom and direction as they were set.
// Once planets exist, a string table with no code entry makes it fail and leaves the search
// attribute empty.
TEST_F(ViewReset, WithoutPlanetsChangesNothingAndWithoutACodeTextFails) {
  app->m_CurrentDataSet = u"test.json";
  app->m_ZoomLevel = 3.0f;
  app->m_DirectionMask = 1;
  EXPECT_TRUE(app->ResetView());
  EXPECT_EQ(app->m_ZoomLevel, 3.0f);
  EXPECT_EQ(app->m_DirectionMask, 1);

  LoadDataSet({{"1", {u"A", u"", u""}, 0.5f, 10.0f}});
  app->m_TradingViewMap[u"test.json"].m_StringTable.clear();
  EXPECT_FALSE(app->ResetView());
  EXPECT_TRUE(app->m_SearchAttribute.empty());
}

TEST_F(ViewReset, TheAddButtonHidesForTheCentreAndShowsForARingedStock) {
  LoadDataSet({{"1", {u"A", u"", u""}, 0.5f, 10.0f}});
  FindActor("AddWatchListHeader")->EnableAllComponents();
  Select(FindActor("Planet1"));
  app->ResetView();
  EXPECT_TRUE(Shown("AddWatchListHeader"));
  Select(FindActor("Planet0"));
  app->ResetView();
  EXPECT_FALSE(Shown("AddWatchListHeader"));
}

TEST_F(ViewReset, RebuildsTheWatchListByCode) {
  struct Case {
    const char* what;
    std::vector<StockSpec> stocks;
    Codes watch_codes;
    Codes missing_codes;
    Strings entries;
    Codes missing_after;
  };
  // Codes to watch come in as m_WatchCodes, and earlier missing ones as m_MissingWatchCodes. A
  // code that no planet has becomes an empty entry and is kept as missing. With codes 1,1,2,2,3,3
  // on Planet1 to Planet6, the codes 1, 2 and 3 give Planet1, Planet3 and Planet5.
  const Case cases[] = {
      {"present stocks enter in planet order", WithCodes({"1", "2", "3"}), {u"3", u"1"}, {},
       {"Planet1", "Planet3"}, {}},
      {"a vanished stock becomes an empty entry", WithCodes({"1", "3"}), {u"1", u"2"}, {},
       {"Planet1", "empty"}, {u"2"}},
      {"a missing stock that came back is found", WithCodes({"1", "2"}), {u"1"}, {u"2"}, {"Planet1", "Planet2"}, {}},
      {"one still missing stays empty", WithCodes({"1"}), {u"1"}, {u"2"}, {"Planet1", "empty"}, {u"2"}},
      {"a repeated code takes its first planet only", WithCodes({"1", "1", "2", "2", "3", "3"}),
       {u"1", u"2", u"3"}, {}, {"Planet1", "Planet3", "Planet5"}, {}},
      // Codes compare without white space of any kind, as Config.txt stores them.
      {"a present code matches without its spaces", WithCodes({"1", "70 0"}), {u"7\u300000"}, {}, {"Planet2"}, {}},
      {"a missing code comes back with a space", WithCodes({"1", "700 "}), {}, {u"700"}, {"Planet2"}, {}},
  };
  for (const Case& c : cases) {
    LoadDataSet(c.stocks);
    app->m_RightPanelFolded = 0;
    app->m_WatchCodes = c.watch_codes;
    // One name per code, so each name list stays as long as its code list.
    app->m_WatchNames.assign(c.watch_codes.size(), {u"name", u"", u""});
    app->m_MissingWatchCodes = c.missing_codes;
    app->m_MissingWatchNames.assign(c.missing_codes.size(), {u"gone", u"", u""});
    app->ResetView();
    EXPECT_EQ(Entries(), c.entries) << c.what;
    EXPECT_EQ(View().m_MissingWatchCodes, c.missing_after) << c.what;
    EXPECT_EQ(View().m_MissingWatchNames.size(), c.missing_after.size()) << c.what;
    // Three delete buttons exist; row r shows only when there is an r-th entry, empty entries
    // included.
    for (size_t row = 0; row < 3; ++row) {
      EXPECT_EQ(Shown("WatchedDeleteBtn" + std::to_string(row)), row < c.entries.size()) << c.what << " row " << row;
    }
    EXPECT_TRUE(Shown("MoreDetailsHeader")) << c.what;
    // A fresh application and furniture for the next case, so no entry or missing code carries
    // over.
    TearDown();
    SetUp();
  }
}

// Folding still builds the entries but hides the delete button and the details header.
TEST_F(ViewReset, AFoldedRightPanelKeepsTheWatchRowsHidden) {
  LoadDataSet(WithCodes({"1"}));
  app->m_RightPanelFolded = 1;
  app->m_WatchCodes = {u"1"};
  app->m_WatchNames = {{u"name", u"", u""}};
  app->ResetView();
  EXPECT_EQ(Entries(), (Strings{"Planet1"}));
  EXPECT_FALSE(Shown("WatchedDeleteBtn0"));
  EXPECT_FALSE(Shown("MoreDetailsHeader"));
}

}  // namespace
}  // namespace orbit_test
