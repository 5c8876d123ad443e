/*
 * Tests the controls screen's language rows, its OK and Cancel buttons and the small ad. A row
 * sets the application's language and the commentary banner's language together. It also changes
 * the bottom bar's picture and moves the arrow and cover to that row's height. Cancel restores the
 * language the screen was entered with, and OK keeps the choice. Either button pops the screen
 * once, even when clicked twice.
 */
#include "engine/game_state_manager.h"
#include "engine/message_ids.h"
#include "orbitapp/application_resources.h"
#include "screens/base/sprite_table.h"
#include "tests/logon_screens/screen_fixture.h"

namespace screen_test {
namespace {

// The bottom bar's picture per language.
const AtlasRect kBottomBars[] = {{0, 1976, 1024, 2048}, {0, 1825, 1024, 1898}, {0, 1900, 1024, 1973}};

class ControlsScreen : public ScreenTest {
 protected:
  // Only English gets a small ad texture, so the ad's visibility shows which language is current.
  void SetUp() override {
    ScreenTest::SetUp();
    // A small ad in English only; the right panel open.
    app->m_AdBoxInfo->m_SmallAds[0]->m_Texture = HelpPictureTexture(0);
    app->m_RightPanelFolded = 0;
    app->m_AdBoxInfo->Show(0);
  }
  // Checks the language in the application and the banner, the bottom bar picture, and the small
  // ad, which shows only in English.
  void ExpectLanguage(int language) {
    EXPECT_EQ(app->m_Language, language);
    EXPECT_EQ(app->m_CommentaryBanner->m_Language, language);
    ExpectRect(PictureOf("BottomBar"), kBottomBars[language]);
    EXPECT_EQ(Shown("AdBoxItem"), language == 0);
  }
};

// Row 0 English, row 1 Simplified, row 2 Traditional Chinese.
TEST_F(ControlsScreen, TheRowsSetTheirLanguagesAndCarryTheMarks) {
  const struct {
    const char* row;
    int language;
    float y;
  } rows[] = {{"Language1", 2, 1.62f}, {"Language2", 1, 0.34f}, {"Language0", 0, 2.9f}};
  Open(E_CONTROLS_VIEW_STATE);
  EXPECT_FLOAT_EQ(YOf("Arrow"), 2.9f);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    Click(row.row);
    ExpectLanguage(row.language);
    EXPECT_FLOAT_EQ(YOf("Arrow"), row.y);
    EXPECT_FLOAT_EQ(YOf("LanguageCover"), row.y);
    Click(row.row);  // twice is once
    ExpectLanguage(row.language);
  }
}

TEST_F(ControlsScreen, EntersOnTheRowOfTheCurrentLanguage) {
  // Each language gives the height of its row on entry, and the screen is closed by hand before
  // the next one.
  for (const auto& [language, y] : {std::pair{1, 0.34f}, std::pair{2, 1.62f}, std::pair{0, 2.9f}}) {
    app->m_Language = language;
    Open(E_CONTROLS_VIEW_STATE);
    EXPECT_FLOAT_EQ(YOf("Arrow"), y);
    EXPECT_FLOAT_EQ(YOf("LanguageCover"), y);
    screen->Exit();
    CGameStateManager::GetInstance().Stack().pop_back();
  }
}

TEST_F(ControlsScreen, CancelRestoresTheEntryLanguageAndPopsOnce) {
  Open(E_CONTROLS_VIEW_STATE);
  // The listeners are captured so the test can check afterwards that none remain.
  const auto buttons = ClickPublishers({"OKButton", "CancelButton", "Language0", "Language1", "Language2"});
  Click("Language1");
  ExpectLanguage(2);
  Click("OKButton");
  // OK and Cancel are both clicked before queued actions run. Cancel still restores the entry
  // language 0, and only one pop follows.
  Click("CancelButton");
  ExpectLanguage(0);
  EXPECT_FLOAT_EQ(YOf("Arrow"), 2.9f);
  RunQueued();
  EXPECT_FALSE(ScreenOpen());
  EXPECT_EQ(CGameStateManager::GetInstance().Stack().size(), 1u);
  EXPECT_EQ(Listeners(buttons), 0u);
}

TEST_F(ControlsScreen, OkKeepsTheChoice) {
  Open(E_CONTROLS_VIEW_STATE);
  // Row Language2 sets language 1, which OK keeps.
  Click("Language2");
  Click("OKButton");
  Click("OKButton");
  RunQueued();
  EXPECT_FALSE(ScreenOpen());
  ExpectLanguage(1);
}

// The small ad shows only with the panel open and an ad in the language.
TEST_F(ControlsScreen, TheSmallAdShowsOnlyWithTheLanguagesAdOnAnOpenPanel) {
  Open(E_CONTROLS_VIEW_STATE);
  // Row Language1 selects language 2, which has no ad, so folding and unfolding the panel does not
  // bring one up.
  Click("Language1");
  EXPECT_FALSE(Shown("AdBoxItem"));
  app->FoldPanel(PANEL_RIGHT);
  app->UnfoldPanel(PANEL_RIGHT);
  EXPECT_FALSE(Shown("AdBoxItem"));  // not the placeholder nor the English ad
  Click("Language0");
  EXPECT_TRUE(Shown("AdBoxItem"));
  // With the panel marked as folded, clicking the English row again hides the ad.
  app->m_RightPanelFolded = 1;
  Click("Language0");
  EXPECT_FALSE(Shown("AdBoxItem"));
}

// A click on the scene beneath only refreshes the bottom bar.
TEST_F(ControlsScreen, AClickBeneathRefreshesTheBottomBar) {
  Open(E_CONTROLS_VIEW_STATE);
  // The language is changed behind the screen's back, and the click beneath only redraws the
  // bottom bar with that language's picture.
  app->m_Language = 1;
  Click("AdBoxItem");
  ExpectRect(PictureOf("BottomBar"), kBottomBars[1]);
  EXPECT_TRUE(ScreenOpen());
  EXPECT_FALSE(CGameStateManager::GetInstance().HasQueuedActions());
}

}  // namespace
}  // namespace screen_test
