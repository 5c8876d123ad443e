// The feeds' pictures and texts on actors this test creates in place of the
// screens', against the demo service, with the program's window (Xvfb).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/draw_text.h"
#include "engine/font_table.h"
#include "engine/math/math_utils.h"
#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "platform/unicode.h"
#include "tests/engine_drawing/drawing_support.h"
#include "tests/engine_drawing/gl_support.h"
#include "tests/webservice/logged_on_service.h"
#include "webservice/feeds/ad_box_info.h"
#include "webservice/feeds/commentary_banner.h"
#include "webservice/feeds/feed_refresh.h"
#include "webservice/feeds/watch_banner.h"

using namespace drawing_test;

namespace {

class FeedDrawing : public LoggedOnServiceTest {
 protected:
  void SetUp() override {
    LoggedOnServiceTest::SetUp();
    CreateCamera(0, 0, 10, 14.5f, true);
  }
  void TearDown() override { DestroyAllActors(); }

  // A texture of -1 means none was made; any other value must still name a live GL texture.
  static bool IsLive(int texture) { return texture != -1 && glIsTexture(static_cast<GLuint>(texture)); }
  // The feeds put their pictures on the Default sub-mesh, so this reads the texture there.
  static int SubMeshTexture(const ActorPtr& actor) { return actor->GetMesh()->GetSubMesh("Default")->m_TextureId; }
};

TEST_F(FeedDrawing, TheSmallAdShowsOnItsSpriteAndAWorkersUpdateReplacesItsTextures) {
  // AdBoxInfo is never handed this actor, yet Show enables it and sets its texture.
  const ActorPtr item = CreateQuadActor("AdBoxItem", 10.8f, -1.45f, 5, 3.1f, true);
  AdBoxInfo ad_box;
  // Before Fetch there is no ad for language 0, and Show hides the sprite instead of showing it
  // empty.
  ad_box.Show(0);
  EXPECT_FALSE(ad_box.HasAd(0));
  EXPECT_FALSE(item->IsComponentEnabled(COMPONENT_GEOMETRY)) << "no picture yet: hidden";

  ASSERT_TRUE(ad_box.Fetch());
  ASSERT_TRUE(ad_box.DownloadImages());
  ad_box.Show(1);
  ASSERT_TRUE(ad_box.HasAd(1));
  EXPECT_TRUE(item->IsComponentEnabled(COMPONENT_GEOMETRY));
  EXPECT_EQ(SubMeshTexture(item), ad_box.m_SmallAds[1]->m_Texture);
  // The served ad darkens from top to bottom: drawn upright, the top is
  // brighter than the bottom, and the left and right edges alike.
  ClearFrame();
  CRenderQueue::GetInstance().Render2D();
  const Frame frame;
  // Adds the three channels at a world point, giving 0 to 765, where a darker pixel gives a
  // smaller sum.
  const auto brightness = [&frame](float x, float y) {
    const Rgb pixel = frame.AtWorld(x, y);
    return pixel.r + pixel.g + pixel.b;
  };
  // Both points share x = 8.7, near the ad's top and bottom edges, and the top must exceed the
  // bottom by more than 60.
  EXPECT_GT(brightness(8.7f, -0.2f), brightness(8.7f, -2.7f) + 60) << "top over bottom";
  EXPECT_NEAR(brightness(8.7f, -0.2f), brightness(12.9f, -0.2f), 12) << "left and right alike";

  // A worker's update: new small textures at once, the old ones deleted; the
  // full pictures wait as bytes until they are shown.
  std::array<int, 3> before{};
  for (int language = 0; language < 3; ++language) before[language] = ad_box.m_SmallAds[language]->m_Texture;
  // Runs the worker function on this thread with the flag already RUNNING, as a started worker
  // finds it. The worker must leave the flag at DONE.
  FetchFlag worker_state{FETCH_RUNNING};
  AdBoxThreadProc(ad_box.GetUpdater(), CurrentServiceAccess(), FeedFetches::Service(), worker_state);
  ASSERT_EQ(worker_state.load(), FETCH_DONE);
  // The worker's result takes effect only here, on the test's thread, which is when the textures
  // are replaced.
  ad_box.ApplyUpdate();
  for (int language = 0; language < 3; ++language) {
    EXPECT_NE(ad_box.m_SmallAds[language]->m_Texture, before[language]);
    EXPECT_TRUE(IsLive(ad_box.m_SmallAds[language]->m_Texture));
    EXPECT_FALSE(glIsTexture(static_cast<GLuint>(before[language]))) << "the replaced texture is deleted";
    EXPECT_TRUE(ad_box.m_FullAds[language]->m_Fetched);
    EXPECT_FALSE(ad_box.m_FullAds[language]->m_Ready);
  }

  // With the log cleared, the last check can show that EnsureFullAd sent no request.
  service_->ClearLog();
  FetchFlag running{FETCH_RUNNING};
  // While the flag says a worker runs, EnsureFullAd leaves the bytes alone. Once the flag is idle,
  // it builds the texture from them.
  ad_box.EnsureFullAd(2, running);
  EXPECT_EQ(ad_box.m_FullAds[2]->m_Texture, -1) << "the bytes are not read while a worker fills them";
  FetchFlag idle{FETCH_IDLE};
  ad_box.EnsureFullAd(2, idle);
  EXPECT_TRUE(ad_box.m_FullAds[2]->m_Ready);
  EXPECT_TRUE(IsLive(ad_box.m_FullAds[2]->m_Texture));
  EXPECT_EQ(service_->Log(), "") << "made from the worker's bytes, not downloaded again";
}

TEST_F(FeedDrawing, TheCommentaryLogoAndLineShowBesideTheTopBar) {
  const ActorPtr logo = CreateQuadActor("CommentLogo", -11, 9.5f, 2, 1, true);
  // Starting disabled lets the check after ShowLogo show that ShowLogo itself enabled the logo.
  logo->DisableAllComponents();
  CreateQuadActor("TopBar3", 0, 9.5f, 26, 1, true);
  CommentaryBanner banner;
  banner.FetchCompanyInfo();
  banner.Update();
  banner.DownloadLogos();
  // Language 2 selects which logo ShowLogo puts on the sprite.
  banner.m_Language = 2;
  banner.ShowLogo();
  ASSERT_TRUE(IsLive(banner.CurrentLogoTexture()));
  EXPECT_TRUE(logo->IsComponentEnabled(COMPONENT_GEOMETRY));
  EXPECT_EQ(SubMeshTexture(logo), banner.CurrentLogoTexture());

  // These two fonts are the ones Draw uses: the widened drawing below, with the same ids, must
  // match it pixel for pixel.
  LoadFont(12, FontId(1, 0), u"ARIALBD.TTF", FONT_PIXMAP);
  LoadFont(16, FontId(5, 0), u"ARIALBD.TTF", FONT_PIXMAP);
  struct Drawn {
    int lit = 0, left = 1024;
    std::vector<bool> mask;
  };
  // Draws in window pixels over the overlay projection and returns the lit mask, the lit count and
  // the leftmost lit column. Any lit pixel right of 1011 or below row 729 fails the test.
  const auto drawn = [](const auto& draw) {
    ClearFrame();
    CSceneManager::GetInstance().ApplyOrthoProjection();
    PushOrtho2D();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    draw();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    const Frame frame;
    Drawn result;
    for (int y = 0; y < 768; ++y) {
      for (int x = 0; x < 1024; ++x) {
        result.mask.push_back(!(frame.At(x, y) == kBlack));
        if (!result.mask.back()) continue;
        ++result.lit;
        result.left = std::min(result.left, x);
        // The top bar's quad spans window pixels 12 to 1011 and 729 up.
        EXPECT_TRUE(x <= 1011 && y >= 729) << "texts stand on the top bar's line, at " << x << ", " << y;
      }
    }
    return result;
  };
  // An English program shows the Simplified commentary narrowed to low bytes;
  // they are Latin-1 letters, drawn as their widened form would be.
  const Drawn english = drawn([&banner] { banner.Draw(0); });
  EXPECT_GT(english.lit, 100);
  // 38.4 pixels make one unit around the centre column 512, so -8.5 units lands near 512 - 326.4 =
  // 185.6.
  EXPECT_NEAR(english.left, 512 - 8.5 * 38.4, 4) << "the last update starts 8.5 units left of the top bar";
  const Drawn widened = drawn([&banner] {
    const auto widen = [](const std::u16string& text) { return platform::WidenBytes(platform::NarrowLowBytes(text)); };
    // Uses the same positions and fonts that Draw uses: -8.5 and -4.5 units across, 0.15 below the
    // bar's centre line.
    DrawText(CTextContext::Shared(), widen(banner.LastUpdate()), -8.5f, 9.5f - 0.15f, 0, -1, FontId(1, 0));
    DrawText(CTextContext::Shared(), widen(banner.CurrentContent()), -4.5f, 9.5f - 0.15f, 0, -1, FontId(5, 0));
  });
  EXPECT_TRUE(english.mask == widened.mask);
  // Drawing for a language other than the banner's lights no pixel.
  EXPECT_EQ(drawn([&banner] { banner.Draw(5); }).lit, 0) << "another language draws nothing";
  UnloadFonts();
}

TEST_F(FeedDrawing, TheWatchBannerPictureOfItsLanguageReplacesTheEarlierOne) {
  WatchBanner banner;
  ASSERT_TRUE(banner.Fetch());
  banner.m_Language = 2;
  ASSERT_TRUE(banner.DownloadBanner());
  // Only the picture for the banner's language is downloaded, so language 0 keeps -1.
  const int first = banner.m_Banners[2]->m_Texture;
  EXPECT_TRUE(IsLive(first));
  EXPECT_EQ(banner.m_Banners[0]->m_Texture, -1);
  // A second download for the same language makes a new texture and deletes the first one.
  ASSERT_TRUE(banner.DownloadBanner());
  EXPECT_TRUE(IsLive(banner.m_Banners[2]->m_Texture));
  EXPECT_FALSE(glIsTexture(static_cast<GLuint>(first)));
}

}  // namespace
