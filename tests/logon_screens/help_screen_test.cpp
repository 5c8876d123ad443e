#include "engine/game_state_manager.h"
#include "engine/message_ids.h"
#include "engine/texture_manager.h"
#include "orbitapp/application_resources.h"
#include "screens/base/sprite_table.h"
#include "screens/logon/help_scroll.h"
#include "tests/logon_screens/screen_fixture.h"

namespace screen_test {
namespace {

class HelpScreen : public ScreenTest {
 protected:
  // Sends the key as E_KEY_HELD, while the fixture's Key sends E_KEY_DOWN; the scroll tests use it
  // for a key kept down.
  void HoldKey(int key) {
    screen->HandleMessage(MakeMessage(E_KEY_HELD, nullptr, std::make_shared<CIntParameter>(std::make_shared<int>(key))));
  }
  // Sends the message until the first page stops moving; how many moved it.
  int ScrollToStop(const std::function<void()>& scroll) {
    // The loop ends only on a call that leaves the Y exactly as it was, and that last call is not
    // counted, so a scroll that never reaches a stop would loop forever.
    int moves = 0;
    for (;;) {
      const float before = YOf("CopyrightPage1");
      scroll();
      if (YOf("CopyrightPage1") == before) return moves;
      ++moves;
    }
  }
  // Tolerance of 1e-4 because the page moves in float steps of 0.4 or 0.2.
  void ExpectScrollerFollows() { EXPECT_NEAR(YOf("Scroller"), ScrollerY(YOf("CopyrightPage1")), 1e-4f); }
  // Loads the named atlas through the texture manager, which gives the texture id the controls
  // picture is expected to carry.
  static int Sheet(const char* file) { return CTextureManager::GetInstance().LoadTexture(file, 3); }
};

TEST(HelpScroll, ScrollerFollowsTheFirstPage) {
  // At the top stop, with the first page at -7, the scroller is at 5; moving the page up by 69.2
  // moves the scroller down by 8.9.
  EXPECT_FLOAT_EQ(ScrollerY(-7.0f), 5.0f);
  EXPECT_NEAR(ScrollerY(-7.0f + 69.2f), 5.0f - 8.9f, 1e-4f);
  // CanScrollUp is false at -7 and true at -6.9, and CanScrollDown flips between -10.8 and -10.7,
  // so both stops are exclusive.
  EXPECT_TRUE(CanScrollUp(-6.9f));
  EXPECT_FALSE(CanScrollUp(-7.0f));
  EXPECT_TRUE(CanScrollDown(-10.8f));
  EXPECT_FALSE(CanScrollDown(-10.7f));
}

TEST_F(HelpScreen, TabGoesRoundTheFourPages) {
  Open(E_HELP_STATE);
  EXPECT_FALSE(Shown("CopyrightPage1"));
  // The controls tab's picture on opening, checked again after the full Tab cycle.
  ExpectRect(PictureOf("HelpControls"), {818, 1075.75f, 946, 1128.75f});
  for (int page = 1; page <= 4; ++page) {
    Key(9);
    // The third Tab reaches the terms page, the only one with the terms pages and the up arrow
    // shown; the fourth wraps back to the controls page.
    EXPECT_EQ(Shown("CopyrightPage1"), page == 3) << page;
    EXPECT_EQ(Shown("ScrollUpArrow"), page == 3) << page;
  }
  ExpectRect(PictureOf("HelpControls"), {818, 1075.75f, 946, 1128.75f});
  ExpectRect(PictureOf("HelpCopyright"), {1125, 1003, 1252, 1056});
  Render();
}

TEST_F(HelpScreen, TermsPagesScrollBetweenTheStops) {
  Open(E_HELP_STATE);
  // Clicking the terms tab puts the pages back at the top, so the first page starts at -7.
  Click("HelpCopyright");
  Render();
  // At the top a scroll up moves nothing.
  Send(E_MOUSE_WHEEL_FORWARD);
  EXPECT_FLOAT_EQ(YOf("CopyrightPage1"), -7.0f);
  EXPECT_FLOAT_EQ(YOf("Scroller"), 5.0f);
  // 216 wheel steps of 0.4 reach the bottom stop, just past -10.7.
  EXPECT_EQ(ScrollToStop([&] { Send(E_MOUSE_WHEEL_BACK); }), 216);
  EXPECT_NEAR(YOf("CopyrightPage4"), -10.6f, 0.05f);
  EXPECT_NEAR(YOf("CopyrightPage1"), 79.4f, 0.05f);
  EXPECT_NEAR(YOf("Scroller"), -6.11f, 0.01f);
  ExpectScrollerFollows();
  // The up arrow key scrolls back to the top.
  ScrollToStop([&] { HoldKey(38); });
  // A held-key step can land a little past -7, so the top is checked as a band down to -7.3.
  EXPECT_LE(YOf("CopyrightPage1"), -7.0f);
  EXPECT_GT(YOf("CopyrightPage1"), -7.3f);
  ExpectScrollerFollows();

  // 432 steps of 0.2 with the arrow held after a click on it.
  Click("HelpCopyright");
  Click("ScrollDownArrow");
  EXPECT_EQ(ScrollToStop([&] { Send(E_MOUSE_LB_HELD); }), 431);  // the click made the first
  EXPECT_NEAR(YOf("CopyrightPage4"), -10.6f, 0.05f);
  // Releasing the button stops the arrow.
  Send(E_MOUSE_LB_RELEASE);
  // After a release, a click on the up arrow may step once, but a held message after the next
  // release must not move the page.
  Click("ScrollUpArrow");
  const float after_click = YOf("CopyrightPage1");
  Send(E_MOUSE_LB_RELEASE);
  Send(E_MOUSE_LB_HELD);
  EXPECT_FLOAT_EQ(YOf("CopyrightPage1"), after_click);
  ExpectScrollerFollows();
  Render();
}

TEST_F(HelpScreen, ScrollingElsewhereIsUndoneWhenTheTermsPageShows) {
  Open(E_HELP_STATE);
  // Wheel steps are handled on the controls page too and move the hidden terms pages.
  for (int i = 0; i < 10; ++i) Send(E_MOUSE_WHEEL_BACK);
  EXPECT_NE(YOf("CopyrightPage1"), -7.0f);
  Click("HelpCopyright");
  EXPECT_FLOAT_EQ(YOf("CopyrightPage1"), -7.0f);
  // Page 4 is reset along with page 1, to -97.
  EXPECT_FLOAT_EQ(YOf("CopyrightPage4"), -97.0f);
  EXPECT_FLOAT_EQ(YOf("Scroller"), 5.0f);
}

TEST_F(HelpScreen, TermsPagesHaveTheirOwnPictures) {
  Open(E_HELP_STATE);
  for (int page = 0; page < 4; ++page) {
    // Each terms page's texture is the id HelpPictureTexture gives for its zero-based index.
    EXPECT_EQ(TextureOf("CopyrightPage" + std::to_string(page + 1)), HelpPictureTexture(page));
  }
}

TEST_F(HelpScreen, ControlsPictureFollowsTheLanguage) {
  const struct {
    int language;
    const char* atlas;
    AtlasRect rect;
  } cases[] = {
      {0, "Sheet2.png", {1027, 1280, 2048, 2048}},
      {1, "Sheet3.png", {0, 840, 1024, 1598}},
      {2, "Sheet3.png", {1024, 0, 2048, 766}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.language);
    app->m_Language = expected.language;
    Open(E_HELP_STATE);
    EXPECT_EQ(TextureOf("HelpImage"), Sheet(expected.atlas));
    ExpectRect(PictureOf("HelpImage"), expected.rect);
    Render();
    Click("HelpAbout");
    Render();
    Click("HelpDisclaimer");
    Render();
    // The about and disclaimer pages use the 1024 by 768 region whatever the language.
    ExpectRect(PictureOf("HelpImage"), {0, 0, 1024, 768});
    // Exit and the pop undo Open by hand; Open only creates the screen once, so the next case
    // enters the same object again.
    screen->Exit();
    CGameStateManager::GetInstance().Stack().pop_back();
  }
}

TEST_F(HelpScreen, TwoClicksOnDoneMakeOnePopAndNoSubscriptionStays) {
  Open(E_HELP_STATE);
  // The publishers are kept so their listener counts can be read after Exit destroys the buttons.
  const auto buttons = ClickPublishers(
      {"HelpControls", "HelpAbout", "HelpDisclaimer", "HelpCopyright", "HelpDone", "ScrollUpArrow", "ScrollDownArrow"});
  EXPECT_EQ(Listeners(buttons), 7u);
  // Both clicks come before the queued transitions run, so the screen must queue only one pop.
  Click("HelpDone");
  Click("HelpDone");
  RunQueued();
  EXPECT_FALSE(ScreenOpen());
  EXPECT_EQ(CGameStateManager::GetInstance().Stack().size(), 1u);
  EXPECT_FALSE(ActorExists("ScrollBg"));
  EXPECT_EQ(Listeners(buttons), 0u);
}

}  // namespace
}  // namespace screen_test
