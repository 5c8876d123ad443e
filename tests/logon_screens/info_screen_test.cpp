/*
 * Tests the info screen's tab row and its group pictures. InfoTabX, InfoTabOffset,
 * InfoTabStartShape and InfoTabShape are first checked with plain numbers. The screen tests then
 * fill the application's group map, open the info state and compare each DataSet tab's place and
 * picture with what those functions give. Picture downloads go to the fixture's local server, and
 * counting its requests shows that a picture is fetched only on the second frame, is cached for
 * later visits, is fetched again after a failure, and is not fetched for a path that leaves the
 * picture base.
 */
#include "engine/game_state_manager.h"
#include "engine/message_ids.h"
#include "screens/base/sprite_table.h"
#include "screens/logon/info_tabs.h"
#include "tests/logon_screens/screen_fixture.h"

namespace screen_test {
namespace {

// The two scale arguments every tab-row call here takes; the screen test also expects the tabs at
// 0.77 * kY.
constexpr float kX = 13.3333f, kY = 10.0f;

// Tab places and pictures for one, two and five groups.
struct TabRowCase {
  // groups is the tab count, offset the expected InfoTabOffset, and x each tab's expected X before
  // the offset is added.
  int groups;
  float offset;
  std::vector<float> x;
};

TEST(InfoTabs, PlacesTheRowFromTheLastTab) {
  // Tabs start at -0.85 * kX and step by 4, and the offset is (kY - last X + 1) / 2; for one group
  // that is (10 + 11.3333 + 1) / 2 = 11.1667.
  const TabRowCase cases[] = {
      {1, (kY + 0.85f * kX + 1) * 0.5f, {-0.85f * kX}},
      {2, (kY - 4 + 0.85f * kX + 1) * 0.5f, {-0.85f * kX, 4 - 0.85f * kX}},
      {5, (kY - 16 + 0.85f * kX + 1) * 0.5f, {-0.85f * kX, 4 - 0.85f * kX, 8 - 0.85f * kX, 12 - 0.85f * kX, 16 - 0.85f * kX}},
  };
  for (const TabRowCase& row : cases) {
    SCOPED_TRACE(row.groups);
    const std::vector<float> x = InfoTabX(row.groups, kX);
    ASSERT_EQ(x.size(), row.x.size());
    for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], row.x[i], 1e-4f);
    EXPECT_NEAR(InfoTabOffset(x, kY), row.offset, 1e-4f);
  }
  // With no tabs the offset is 0, since there is no last tab to read.
  EXPECT_EQ(InfoTabOffset({}, kY), 0.0f);
}

TEST(InfoTabs, FirstMiddleAndLastShapes) {
  // Each shape has an off form with its top at 1003 and a selected form with its top at 1076.
  const AtlasRect first = {818, 1003, 946, 1056}, first_on = {818, 1076, 946, 1129};
  const AtlasRect middle = {966, 1003, 1094, 1056}, middle_on = {966, 1076, 1094, 1129};
  const AtlasRect last = {1125, 1003, 1252, 1056}, last_on = {1125, 1076, 1252, 1129};
  // One group: created as a selected middle tab, selected later as a first tab.
  ExpectRect(InfoTabStartShape(0, 1), middle_on);
  ExpectRect(InfoTabShape(0, 1, true), first_on);
  // Two groups: first and last.
  ExpectRect(InfoTabStartShape(0, 2), first_on);
  // Only tab 0 starts selected.
  ExpectRect(InfoTabStartShape(1, 2), last);
  ExpectRect(InfoTabShape(1, 2, true), last_on);
  // Five groups: three middle tabs.
  ExpectRect(InfoTabStartShape(0, 5), first_on);
  for (int tab = 1; tab < 4; ++tab) {
    ExpectRect(InfoTabStartShape(tab, 5), middle);
    ExpectRect(InfoTabShape(tab, 5, true), middle_on);
  }
  ExpectRect(InfoTabShape(0, 5, false), first);
  ExpectRect(InfoTabStartShape(4, 5), last);
}

class InfoScreen : public ScreenTest {
 protected:
  // Groups "g0", "g1", ... with the pictures' paths (below the base) and one data set each.
  void AddGroups(const std::vector<std::string>& pictures) {
    int index = 0;
    for (const std::string& picture : pictures) {
      // The key's digit is '0' plus the index, so keys stay one decimal digit only for up to ten
      // groups.
      const std::u16string key = u"g" + std::u16string(1, static_cast<char16_t>(u'0' + index));
      TocGroupRecord& group = app->m_GroupMap[key];
      group.m_Title = {u"Group", u"組", u"组"};
      // The path is widened byte by byte into UTF-16, so it must be ASCII.
      group.m_IntroPage.m_English = std::u16string(picture.begin(), picture.end());
      // Each group's single data set is named after its key, as g1.json; the screen matches
      // m_CurrentDataSet against these names.
      group.m_DataSets[u"dataset"].m_Name = key + u".json";
      ++index;
    }
  }
  // The application's message box, which is separate from the screen's own InfoMessageBox actor.
  bool MessageShown() const { return app->m_MessageBoxShown != 0; }
};

TEST_F(InfoScreen, OpensOnTheCurrentDataSetsGroupAndPlacesTheTabs) {
  AddGroups({"pics/a.png", "pics/b.png", "pics/a.png"});
  // g1.json belongs to the second group, so tab 1 must open selected.
  app->m_CurrentDataSet = u"g1.json";
  Open(E_INFO_STATE);
  const std::vector<float> x = InfoTabX(3, kX);
  for (int tab = 0; tab < 3; ++tab) {
    const std::string name = "DataSet" + std::to_string(tab);
    // Each tab's X is its InfoTabX value moved by the row offset, and all tabs share one Y.
    EXPECT_NEAR(XOf(name), x[tab] + InfoTabOffset(x, kY), 1e-3f);
    EXPECT_NEAR(YOf(name), 0.77f * kY, 1e-3f);
  }
  ExpectRect(PictureOf("DataSet0"), InfoTabShape(0, 3, false));
  ExpectRect(PictureOf("DataSet1"), InfoTabShape(1, 3, true));
  ExpectRect(PictureOf("DataSet2"), InfoTabShape(2, 3, false));
  // Tab on the last group wraps to the first.
  Key(9);
  ExpectRect(PictureOf("DataSet2"), InfoTabShape(2, 3, true));
  Key(9);
  ExpectRect(PictureOf("DataSet0"), InfoTabShape(0, 3, true));
  ExpectRect(PictureOf("DataSet2"), InfoTabShape(2, 3, false));
}

TEST_F(InfoScreen, DownloadsAPictureOnceAfterTheWaitingFrame) {
  AddGroups({"pics/a.png", "pics/b.png"});
  // Counts are taken relative to before, because the server is shared by every test in the
  // process.
  const int before = Server().Requests(kOtherPicture);
  app->m_CurrentDataSet = u"g1.json";
  Open(E_INFO_STATE);
  // Until the picture arrives the loading box is shown in place of the picture.
  EXPECT_TRUE(Shown("InfoMessageBox"));
  EXPECT_FALSE(Shown("DataSetImage"));
  Render();  // "Loading..."
  EXPECT_EQ(Server().Requests(kOtherPicture), before);
  Render();  // the download
  EXPECT_EQ(Server().Requests(kOtherPicture), before + 1);
  EXPECT_TRUE(Shown("DataSetImage"));
  EXPECT_FALSE(Shown("InfoMessageBox"));
  // The texture is cached under the path as listed in the group, without the base.
  ASSERT_EQ(app->m_DataSetImages.count("pics/b.png"), 1u);
  EXPECT_EQ(TextureOf("DataSetImage"), app->m_DataSetImages["pics/b.png"]);
  Render(3);
  EXPECT_EQ(Server().Requests(kOtherPicture), before + 1);

  // Leaving and coming back shows the cached picture without a request.
  screen->Exit();
  CGameStateManager::GetInstance().Stack().pop_back();
  Open(E_INFO_STATE);
  EXPECT_TRUE(Shown("DataSetImage"));
  EXPECT_FALSE(Shown("InfoMessageBox"));
  Render(3);
  EXPECT_EQ(Server().Requests(kOtherPicture), before + 1);
}

TEST_F(InfoScreen, AFailedPictureShowsTheConnectionErrorAndIsTriedAgain) {
  AddGroups({"pics/missing.png"});
  const int before = Server().Requests(kMissingPicture);
  Open(E_INFO_STATE);
  // Two frames: the loading frame, then the download that gets 404.
  Render(2);
  EXPECT_EQ(Server().Requests(kMissingPicture), before + 1);
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(app->m_MessageLine1, u"Connection Error");
  EXPECT_EQ(app->m_MessageLine2, u"Please try again later");
  // The failure swaps the screen's loading box for the application's message box and caches
  // nothing.
  EXPECT_FALSE(Shown("InfoMessageBox"));
  EXPECT_TRUE(app->m_DataSetImages.empty());
  Render();  // the box drawn over the page
  // Key 13 closes the message box.
  Key(13);
  EXPECT_FALSE(MessageShown());
  // Choosing the group again retries; OK closes the box.
  Key(9);
  Render(2);
  EXPECT_EQ(Server().Requests(kMissingPicture), before + 2);
  EXPECT_TRUE(MessageShown());
  Click("OKBtn");
  EXPECT_FALSE(MessageShown());
  // Exit leaves the box hidden and empty.
  Key(9);
  Render(2);
  screen->Exit();
  CGameStateManager::GetInstance().Stack().pop_back();
  EXPECT_FALSE(MessageShown());
  EXPECT_TRUE(app->m_MessageLine1.empty());
  EXPECT_TRUE(app->m_MessageLine2.empty());
}

// Picture paths from the table of contents never leave the base address.
TEST_F(InfoScreen, RefusedPicturePathsMakeNoRequest) {
  // Each path climbs out with .., doubles a slash, names a host, or adds a query or a fragment.
  for (const char* path : {"pics/../secret.png", "pics//b.png", "http://127.0.0.1/secret.png", "pics/b.png?x=1",
                           "pics/b.png#x"}) {
    SCOPED_TRACE(path);
    app->m_GroupMap.clear();
    AddGroups({path});
    // The server also answers /secret.png and /pics//b.png, so a request for either would be
    // counted rather than fail.
    const int secret = Server().Requests("/secret.png");
    const int doubled = Server().Requests("/pics//b.png");
    const int plain = Server().Requests(kOtherPicture);
    Open(E_INFO_STATE);
    Render(2);
    // A refused path ends like a failed download, with the message box up.
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Server().Requests("/secret.png"), secret);
    EXPECT_EQ(Server().Requests("/pics//b.png"), doubled);
    EXPECT_EQ(Server().Requests(kOtherPicture), plain);
    screen->Exit();
    CGameStateManager::GetInstance().Stack().pop_back();
  }
}

TEST_F(InfoScreen, TwoClicksOnDoneMakeOnePopAndLeaveNoSubscriptions) {
  AddGroups({"pics/a.png", "pics/b.png"});
  Open(E_INFO_STATE);
  const auto buttons = ClickPublishers({"InfoDone", "DataSet0", "DataSet1"});
  EXPECT_EQ(Listeners(buttons), 3u);
  Click("InfoDone");
  Click("InfoDone");
  RunQueued();  // a second pop would find the stack empty: "No GameStates"
  EXPECT_FALSE(ScreenOpen());
  EXPECT_EQ(CGameStateManager::GetInstance().Stack().size(), 1u);
  // Exit destroyed the screen's own actors.
  EXPECT_FALSE(ActorExists("InfoDone"));
  EXPECT_FALSE(ActorExists("DataSet0"));
  EXPECT_EQ(Listeners(buttons), 0u);
}

}  // namespace
}  // namespace screen_test
