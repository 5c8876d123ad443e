/*
 * Tests the ad box screen against a test server. A full ad's picture is requested only on the
 * second rendered frame and then reused, so a second visit sends no further request. When the
 * picture is missing or its address is empty, the sprite stays hidden and the connection error
 * message box appears instead. Two clicks on Done within one frame queue just one pop of the state
 * stack.
 */
#include "engine/game_state_manager.h"
#include "engine/message_ids.h"
#include "screens/base/sprite_table.h"
#include "tests/logon_screens/screen_fixture.h"

namespace screen_test {
namespace {

class AdBoxScreen : public ScreenTest {
 protected:
  AdBoxInfo::Item& FullAd(int language) { return *app->m_AdBoxInfo->m_FullAds[language]; }
  // Exit followed by popping the top state, so that the next Open starts from the same stack.
  void Leave() {
    screen->Exit();
    CGameStateManager::GetInstance().Stack().pop_back();
  }
};

TEST_F(AdBoxScreen, ShowsTheFullAdOnTheSecondFrameWithOneRequestOverTwoVisits) {
  FullAd(0).m_Url = "pics/a.png";
  // The request count is taken before opening, so each check is relative to it.
  const int before = Server().Requests(kPicture);
  Open(E_AD_BOX_STATE);
  EXPECT_TRUE(Shown("InfoMessageBox"));
  EXPECT_FALSE(Shown("AdBoxFull"));
  // The first frame sends no picture request, and the info box stays up.
  Render();
  EXPECT_EQ(Server().Requests(kPicture), before);
  Render();
  EXPECT_EQ(Server().Requests(kPicture), before + 1);
  EXPECT_TRUE(Shown("AdBoxFull"));
  EXPECT_FALSE(Shown("InfoMessageBox"));
  EXPECT_NE(FullAd(0).m_Texture, -1);
  EXPECT_EQ(TextureOf("AdBoxFull"), FullAd(0).m_Texture);
  Leave();

  // On the second visit the picture already held is used: AdBoxFull shows with no new request.
  Open(E_AD_BOX_STATE);
  Render(3);
  EXPECT_TRUE(Shown("AdBoxFull"));
  EXPECT_EQ(Server().Requests(kPicture), before + 1);
}

// Without a picture the sprite would draw no texture: it stays hidden and the
// connection error is shown; OK or Enter closes it, Exit empties it.
TEST_F(AdBoxScreen, WithoutAFullAdShowsTheConnectionError) {
  FullAd(0).m_Url = "pics/missing.png";
  Open(E_AD_BOX_STATE);
  Render(2);
  EXPECT_FALSE(Shown("AdBoxFull"));
  EXPECT_FALSE(Shown("InfoMessageBox"));
  EXPECT_TRUE(app->m_MessageBoxShown);
  EXPECT_EQ(app->m_MessageLine1, u"Connection Error");
  Render();
  // 13 is the Enter key.
  Key(13);
  EXPECT_FALSE(app->m_MessageBoxShown);
  Leave();

  // An empty address shows the same error, and this time OK closes it.
  FullAd(0).m_Url.clear();
  Open(E_AD_BOX_STATE);
  Render(2);
  EXPECT_FALSE(Shown("AdBoxFull"));
  Click("OKBtn");
  EXPECT_FALSE(app->m_MessageBoxShown);
  Render(2);
  Leave();
  EXPECT_TRUE(app->m_MessageLine1.empty());
}

TEST_F(AdBoxScreen, TwoClicksOnDoneMakeOnePop) {
  // Both clicks land before RunQueued, which then runs a single pop and removes the button
  // listeners.
  Open(E_AD_BOX_STATE);
  const auto buttons = ClickPublishers({"InfoDone"});
  Click("InfoDone");
  Click("InfoDone");
  RunQueued();
  EXPECT_FALSE(ScreenOpen());
  EXPECT_EQ(CGameStateManager::GetInstance().Stack().size(), 1u);
  EXPECT_FALSE(ActorExists("AdBoxFull"));
  EXPECT_EQ(Listeners(buttons), 0u);
}

}  // namespace
}  // namespace screen_test
