// The watch list: adding, the panel rows, saved and missing entries.
#include "orbitapp/watch_list.h"

#include <gtest/gtest.h>

#include "engine/game_state_manager.h"
#include "engine/mesh_component.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace orbit_test {
namespace {

// Each test has the furniture and the four stocks 00001 to 00004 as Planet1 to Planet4; Planet0 is
// the centre.
class WatchList : public SarvaneTest {
 protected:
  void SetUp() override {
    SarvaneTest::SetUp();
    BuildFurniture();
    LoadDataSet({{"00001", {u"Alpha", u"甲", u"甲"}}, {"00002", {u"Beta", u"乙", u"乙"}},
                 {"00003", {u"Gamma", u"丙", u"丙"}}, {"00004", {u"Delta", u"丁", u"丁"}}});
  }
  ActorPtr Planet(int number) { return FindActor("Planet" + std::to_string(number)); }
  // Selecting first matters: AddToWatchList adds only the selected planet, and only when its ring
  // is shown.
  void Add(int number) {
    Select(Planet(number));
    app->AddToWatchList();
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const ActorPtr& entry : app->m_WatchList) names.push_back(entry ? entry->GetName() : "empty");
    return names;
  }
  DataSetViewState& View() { return app->m_SarvaneStateMap[u"test.json"]; }
  // Writes a saved watch list into the view, each code named "name <code>", for RefreshWatchPanel
  // or StoreWatchList to read.
  void Save(const std::vector<std::u16string>& codes) {
    View().m_WatchCodes = codes;
    View().m_WatchNames.clear();
    for (const auto& code : codes) View().m_WatchNames.push_back({u"name " + code, u"", u""});
  }
};

using Strings = std::vector<std::string>;
using Codes = std::vector<std::u16string>;

TEST_F(WatchList, AFourthStockIsRefusedWithTheListFullMessage) {
  for (int number : {1, 2, 3}) Add(number);
  EXPECT_EQ(Entries(), (Strings{"Planet1", "Planet2", "Planet3"}));
  EXPECT_EQ(app->m_MessageBoxShown, 0);
  Add(4);
  EXPECT_EQ(Entries(), (Strings{"Planet1", "Planet2", "Planet3"}));
  EXPECT_EQ(app->m_MessageBoxShown, 1);
  EXPECT_EQ(app->m_MessageLine1, u"Cannot add more than 3 stocks");
  EXPECT_EQ(app->m_MessageLine2, u"Please delete a stock to add");
  EXPECT_TRUE(Shown("MessageBox"));
  // The rows stay shown under the message box, and the watched planet row takes clicks through its
  // selection component while its sprite stays hidden.
  for (const char* row : {"WatchedDeleteBtn0", "WatchedDeleteBtn1", "WatchedDeleteBtn2", "MoreDetailsHeader"}) {
    EXPECT_TRUE(Shown(row)) << row;
  }
  EXPECT_FALSE(Shown("WatchedPlanet0")) << "a watch row is clicked, not drawn";
  EXPECT_TRUE(FindActor("WatchedPlanet0")->IsComponentEnabled(COMPONENT_SELECTION));
}

TEST_F(WatchList, AStockAlreadyListedShowsItsMessageInTheCurrentLanguage) {
  app->m_Language = LANGUAGE_CHINESE_T;
  Add(2);
  Add(2);
  EXPECT_EQ(Entries(), (Strings{"Planet2"}));
  EXPECT_EQ(app->m_MessageLine1, u"項目已被加進監察表上");
  EXPECT_EQ(app->m_MessageLine2, u"");
}

// With an empty entry in the list, the new stock goes to the front, before Planet1. With no empty
// entry, it is appended after the present entries.
TEST_F(WatchList, APresentStockGoesBeforeTheMissingOnes) {
  app->m_WatchList = {Planet(1), nullptr};
  Add(2);
  EXPECT_EQ(Entries(), (Strings{"Planet2", "Planet1", "empty"}));
  app->m_WatchList = {Planet(1), Planet(3)};
  Add(2);
  EXPECT_EQ(Entries(), (Strings{"Planet1", "Planet3", "Planet2"}));
}

// None of these three refusals raises the message box, unlike the full-list and duplicate cases.
TEST_F(WatchList, OnlyASelectedStockWithItsRingShownIsAdded) {
  app->AddToWatchList();
  EXPECT_TRUE(app->m_WatchList.empty()) << "nothing selected";
  app->m_SelectedPlanet = Planet(1);
  app->AddToWatchList();
  EXPECT_TRUE(app->m_WatchList.empty()) << "ring hidden";
  Add(0);
  EXPECT_TRUE(app->m_WatchList.empty()) << "the centre is no stock";
  EXPECT_EQ(app->m_MessageBoxShown, 0);
  Add(1);
  EXPECT_EQ(Entries(), (Strings{"Planet1"}));
}

// Present entries keep the order of the saved codes, so "000 02" comes before 00001. The unmatched
// 00009 is kept with its saved name.
TEST_F(WatchList, SavedCodesRebuildTheListWithMissingEntriesLast) {
  Save({u"00009", u"000 02", u"00001"});
  app->m_RightPanelFolded = 0;
  app->RefreshWatchPanel();
  EXPECT_EQ(Entries(), (Strings{"Planet2", "Planet1", "empty"})) << "codes compare without white space";
  EXPECT_EQ(View().m_MissingWatchCodes, (Codes{u"00009"}));
  ASSERT_EQ(View().m_MissingWatchNames.size(), 1u);
  EXPECT_EQ(View().m_MissingWatchNames[0].m_English, u"name 00009");
  for (const char* row : {"WatchedDeleteBtn0", "WatchedDeleteBtn1", "WatchedDeleteBtn2", "MoreDetailsHeader"}) {
    EXPECT_TRUE(Shown(row)) << row;
  }

  // Storing writes the present entries first, with codes and names taken from their planets, then
  // each missing code with its kept name. The text passed is what it prints when a planet cannot
  // be named.
  app->StoreWatchList(View(), "warning\n");
  EXPECT_EQ(View().m_WatchCodes, (Codes{u"00002", u"00001", u"00009"}));
  EXPECT_EQ(View().m_WatchNames[0].m_English, u"Beta");
  EXPECT_EQ(View().m_WatchNames[2].m_English, u"name 00009");
}

TEST_F(WatchList, AVanishedCodeComesBackWhenTheDataHasItAgain) {
  Save({u"00001", u"00042", u"00002"});
  app->RefreshWatchPanel();
  EXPECT_EQ(Entries(), (Strings{"Planet1", "Planet2", "empty"}));
  app->StoreWatchList(View(), "warning\n");
  EXPECT_EQ(View().m_WatchCodes, (Codes{u"00001", u"00002", u"00042"}));

  // The stock is back: the list is rebuilt from the saved view, all present.
  const ActorPtr returned = AddPlanet({"00042", {u"Back", u"", u""}});
  // Emptied so that every entry the refresh gives comes from the saved codes, which now all have a
  // planet.
  app->m_WatchList.clear();
  app->RefreshWatchPanel();
  EXPECT_EQ(Entries(), (Strings{"Planet1", "Planet2", returned->GetName()}));
  EXPECT_TRUE(View().m_MissingWatchCodes.empty());
  EXPECT_TRUE(View().m_MissingWatchNames.empty());
}

TEST_F(WatchList, AFoldedPanelKeepsItsRowsHidden) {
  Save({u"00001"});
  app->m_RightPanelFolded = 1;
  app->RefreshWatchPanel();
  EXPECT_EQ(Entries(), (Strings{"Planet1"}));
  EXPECT_FALSE(FindActor("WatchedDeleteBtn0")->IsComponentEnabled(COMPONENT_SELECTION));
  EXPECT_FALSE(Shown("MoreDetailsHeader"));
}

// Planet2 and Planet3 have no code attribute and are left out, and the warning is printed once. Of
// the two empty entries only the first has a missing element, "X", so the second is left out too.
TEST_F(WatchList, StoringSkipsEntriesItCannotName) {
  View().m_MissingWatchCodes = {u"X"};
  View().m_MissingWatchNames = {{u"Ex", u"", u""}};
  PlanetOf(Planet(3))->m_Attributes.clear();
  PlanetOf(Planet(2))->m_Attributes = {{u"Other", u"1"}};
  app->m_WatchList = {Planet(1), Planet(2), Planet(3), nullptr, nullptr};
  testing::internal::CaptureStdout();
  app->StoreWatchList(View(), "no attribute\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "no attribute\n");
  EXPECT_EQ(View().m_WatchCodes, (Codes{u"00001", u"X"})) << "the second empty entry has no saved element";
}

// MissingEntryIndex(list, position, count) gives, for an empty entry, how many empty entries come
// before it, but only while that rank is below count. With {empty, P, empty}, position 0 has rank
// 0 and position 2 has rank 1, which count 1 rejects. Position 1 holds a planet, and position 3 is
// past the end.
TEST(MissingEntries, TheKthEmptyEntryTakesTheKthElement) {
  const ActorPtr planet = std::make_shared<CActor>("P");
  const std::list<ActorPtr> list = {nullptr, planet, nullptr};
  EXPECT_EQ(MissingEntryIndex(list, 0, 2), std::optional<size_t>(0));
  EXPECT_EQ(MissingEntryIndex(list, 2, 2), std::optional<size_t>(1));
  EXPECT_EQ(MissingEntryIndex(list, 2, 1), std::nullopt) << "out of the lists' bounds";
  EXPECT_EQ(MissingEntryIndex(list, 1, 2), std::nullopt) << "not an empty entry";
  EXPECT_EQ(MissingEntryIndex(list, 3, 2), std::nullopt) << "past the list";
}

// The cover stands for a chosen watch entry. With it disabled, the page refuses with a message and
// queues no screen change.
TEST_F(WatchList, TheWatchPageOpensOnlyForAChosenEntry) {
  FindActor("WatchItemCover")->DisableAllComponents();
  EXPECT_FALSE(app->OpenWatchPage());
  EXPECT_EQ(app->m_MessageLine1, u"Please select a stock from");
  EXPECT_EQ(app->m_MessageLine2, u"watch list first");
  EXPECT_FALSE(CGameStateManager::GetInstance().HasQueuedActions());
  FindActor("WatchItemCover")->EnableAllComponents();
  EXPECT_TRUE(app->OpenWatchPage());
  CGameStateManager& screens = CGameStateManager::GetInstance();
  EXPECT_TRUE(screens.HasQueuedActions());
  // The page itself is tested with the screens; an inert screen stands in here.
  struct InertScreen : IGameState {
    void Update(float) override {}
    void Enter() override {}
    void Exit() override {}
  };
  GameStateRegistry().Register(E_WATCH_PAGE_STATE, [] { return std::make_shared<InertScreen>(); });
  screens.AddGameState(E_WATCH_PAGE_STATE);
  screens.ProcessActions(0);
  EXPECT_EQ(screens.GetCurrentState(), screens.FindRegistered(E_WATCH_PAGE_STATE));
}

// The key whose English text is "code" in any letter case is taken, here "sym". "Codes" does not
// match, and a failed search empties the attribute.
TEST_F(WatchList, TheSearchAttributeIsTheStringTableKeyOfCode) {
  app->m_TradingViewMap[u"test.json"].m_StringTable = {{u"a", {u"Name", u"", u""}}, {u"sym", {u"cODE", u"", u""}}};
  EXPECT_TRUE(app->FindSearchAttribute());
  EXPECT_EQ(app->m_SearchAttribute, u"sym");
  app->m_TradingViewMap[u"test.json"].m_StringTable = {{u"a", {u"Codes", u"", u""}}};
  EXPECT_FALSE(app->FindSearchAttribute());
  EXPECT_TRUE(app->m_SearchAttribute.empty());
}

}  // namespace
}  // namespace orbit_test
