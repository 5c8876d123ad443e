// Sprites and atlases, folding panels and the message box.
#include <gtest/gtest.h>

#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "engine/texture_manager.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/sprites.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace orbit_test {
namespace {

// One corner of a sprite: its vertex offset plus the actor's translation, and its texture
// coordinates.
struct Corner {
  float x, y, u, v;
};

// Only x and y of the actor's transform are added; z is ignored, as is any rotation or scale.
std::vector<Corner> Corners(const std::string& actor) {
  const ActorPtr sprite = FindActor(actor);
  const auto& t = sprite->GetTransform();
  std::vector<Corner> corners;
  for (const CVertex& vertex : sprite->GetMesh()->GetSubMesh("Default")->m_Vertices) {
    corners.push_back({vertex.x + t->GetX(), vertex.y + t->GetY(), vertex.u, vertex.v});
  }
  return corners;
}

void ExpectCorners(const std::string& actor, const std::vector<Corner>& expected) {
  const auto corners = Corners(actor);
  // A count mismatch returns from this helper before any corner index is read out of range.
  ASSERT_EQ(corners.size(), expected.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    EXPECT_FLOAT_EQ(corners[i].x, expected[i].x) << actor << " corner " << i;
    EXPECT_FLOAT_EQ(corners[i].y, expected[i].y) << actor << " corner " << i;
    EXPECT_FLOAT_EQ(corners[i].u, expected[i].u) << actor << " corner " << i;
    EXPECT_FLOAT_EQ(corners[i].v, expected[i].v) << actor << " corner " << i;
  }
}

using Sprites = SarvaneTest;

// Position (1, 2), width 4 and height 2 give x from -1 to 3 and y from 1 to 3. The rectangle {0,
// 0, 2048, 2048} spans the whole atlas, so u and v run from 0 to 1, with v = 1 on the top edge.
TEST_F(Sprites, ASpriteShowsItsRectangleUprightAroundItsPosition) {
  CreateSpriteActor("X", 1, 2, 4, 2, "Sheet.png", {0, 0, 2048, 2048}, 2);
  // Corners: top-left, bottom-left, bottom-right, top-right.
  ExpectCorners("X", {{-1, 3, 0, 1}, {-1, 1, 0, 0}, {3, 1, 1, 0}, {3, 3, 1, 1}});
  const ActorPtr sprite = FindActor("X");
  EXPECT_EQ(sprite->GetTransform()->m_InitialPosition, (std::array<float, 3>{1, 2, 0}));
  const auto geometry = sprite->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY);
  EXPECT_EQ(geometry->m_Is2D, 1);
  EXPECT_EQ(sprite->GetMesh()->GetSubMesh("Default")->m_TextureId,
            CTextureManager::GetInstance().LoadTexture("Sheet.png", 2));

  // The rectangle's first pair lands on the bottom-left corner (index 1) and its second pair on
  // the top-right (index 3), each divided by the 2048-texel atlas, e.g. 618/2048.
  CreateSpriteActor("Arrow", 0, 0, 1, 1, "Sheet.png", {618, 1916, 632, 1952}, 2);
  const auto arrow = Corners("Arrow");
  EXPECT_FLOAT_EQ(arrow[1].u, 618.0f / 2048);
  EXPECT_FLOAT_EQ(arrow[1].v, 1916.0f / 2048);
  EXPECT_FLOAT_EQ(arrow[3].u, 632.0f / 2048);
  EXPECT_FLOAT_EQ(arrow[3].v, 1952.0f / 2048);
}

// With an empty atlas name the rectangle {1, 2, 3, 4} is ignored: there is no textured flag,
// texture id 0, and the quad keeps u and v from 0 to 1.
TEST_F(Sprites, WithoutAnAtlasTheQuadStaysWhiteAndUntextured) {
  CreateSpriteActor("Plain", 0, 0, 2, 2, "", {1, 2, 3, 4}, 2);
  const ActorPtr sprite = FindActor("Plain");
  EXPECT_EQ(sprite->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY)->m_Flags & GEOMETRY_TEXTURED, 0);
  EXPECT_EQ(sprite->GetMesh()->GetSubMesh("Default")->m_TextureId, 0);
  EXPECT_EQ(Corners("Plain")[3].u, 1.0f) << "the quad keeps its own texture coordinates";
}

// Each EXPECT_DEATH statement runs in a child process that must exit with output matching the
// text.
TEST_F(Sprites, ANameInUseAndANonSquareAtlasAreFatal) {
  CreateSpriteActor("Twice", 0, 0, 1, 1, "", {0, 0, 0, 0}, 2);
  EXPECT_DEATH(CreateSpriteActor("Twice", 0, 0, 1, 1, "", {0, 0, 0, 0}, 2), "Duplicate Actor: Twice");
  // Loaded here, so that the dying child makes no OpenGL call.
  CTextureManager::GetInstance().LoadTexture("Core16.png", 1);
  EXPECT_DEATH(
      {
        CTextureManager::GetInstance().GetTexture("Core16.png", 1)->m_Width = 32;
        SetAtlasRect({0, 0, 16, 16}, "Core16.png", 1, FindActor("Twice"));
      },
      "Invalid Atlas");
}

// Each language picks its own band of rows on the 2048 sheet (1976 to 2048 for language 0);
// languages 2 and 3 share a band, and the right edge stays at u = 1024/2048 in every case.
TEST_F(Sprites, TheBottomBarFollowsTheLanguage) {
  CreateSpriteActor("BottomBar", 0, -9, 20, 1.4f, "Sheet3.png", {0, 0, 1, 1}, 3);
  const struct {
    int language;
    float bottom, top;
  } cases[] = {{0, 1976, 2048}, {1, 1825, 1898}, {2, 1900, 1973}, {3, 1900, 1973}};
  for (const auto& c : cases) {
    app->m_Language = c.language;
    app->SetupBottomBar();
    const auto corners = Corners("BottomBar");
    EXPECT_FLOAT_EQ(corners[1].v, c.bottom / 2048) << c.language;
    EXPECT_FLOAT_EQ(corners[0].v, c.top / 2048) << c.language;
    EXPECT_FLOAT_EQ(corners[2].u, 1024.0f / 2048) << c.language;
  }
}

TEST_F(Sprites, TheLoginBackgroundFillsTheWindowUnderTheTopBar) {
  CreateLoginBackground();
  CreateTopBar();
  // The background's left edge at -13.333 and top at 10 reach the 2-D view's edges, with a
  // half-height of 10.
  const auto background = FindActor("LoginBg")->GetMesh()->GetBounds2D("Default");
  EXPECT_NEAR(background[0].x, -13.3333f, 1e-3f);
  EXPECT_NEAR(background[1].y, 10.0f, 1e-4f);
  EXPECT_NEAR(FindActor("TopBar1")->GetTransform()->GetY(), 9.5f, 1e-4f);
  EXPECT_NEAR(FindActor("Logo")->GetTransform()->GetX(), -0.66667f, 1e-4f);
  const auto bar = FindActor("TopBar1")->GetMesh()->GetBounds2D("Default");
  EXPECT_NEAR(bar[1].x - bar[0].x, 26.9623f, 1e-3f);
  EXPECT_NEAR(bar[1].y - bar[0].y, 1.4259f, 1e-3f);
}

// Besides the centre, the data set has two planets, "Planet1" (code 00001) and "Planet2" (code
// 00002).
class Panels : public SarvaneTest {
 protected:
  void SetUp() override {
    SarvaneTest::SetUp();
    BuildFurniture();
    LoadDataSet({{"00001", {u"Alpha", u"", u""}}, {"00002", {u"Beta", u"", u""}}});
  }
  static float ArrowX(const char* arrow) { return FindActor(arrow)->GetTransform()->GetX(); }
  // Corner 1's u tells which arrow picture is shown: 618/2048 and 669/2048 point opposite ways.
  static float ArrowU(const char* arrow) { return Corners(arrow)[1].u; }
};

TEST_F(Panels, FoldingASidePanelHidesItAndMovesItsArrowToTheEdge) {
  app->FoldPanel(PANEL_LEFT);
  EXPECT_EQ(app->m_LeftPanelFolded, 1);
  // The arrow moves to 0.996 of the left half-width, while its y stays at 3, where the furniture
  // placed it.
  EXPECT_NEAR(ArrowX("LeftPanelArrow"), -0.996f * 13.3333f, 1e-3f);
  EXPECT_EQ(FindActor("LeftPanelArrow")->GetTransform()->GetY(), 3.0f);
  EXPECT_FLOAT_EQ(ArrowU("LeftPanelArrow"), 669.0f / 2048) << "pointing right";
  for (const char* actor : {"Header0", "RedCore", "SpeedSliderBg", "LeftMainWindow"}) EXPECT_FALSE(Shown(actor));

  app->UnfoldPanel(PANEL_LEFT);
  EXPECT_EQ(app->m_LeftPanelFolded, 0);
  // Unfolding puts the arrow back at x = 5, where the furniture created it.
  EXPECT_EQ(ArrowX("LeftPanelArrow"), 5.0f) << "back where it was made";
  EXPECT_FLOAT_EQ(ArrowU("LeftPanelArrow"), 618.0f / 2048);
  for (const char* actor : {"Header0", "RedCore", "SpeedSliderBg", "LeftMainWindow"}) EXPECT_TRUE(Shown(actor));

  app->FoldPanel(PANEL_RIGHT);
  EXPECT_NEAR(ArrowX("RightPanelArrow"), 0.99f * 13.3333f, 1e-3f);
  EXPECT_FLOAT_EQ(ArrowU("RightPanelArrow"), 618.0f / 2048) << "pointing left";
}

// With two watched stocks, rows 0 and 1 and their delete buttons lose their selection component;
// row 2 is not touched.
TEST_F(Panels, TheRightPanelHidesOnlyTheWatchRowsInUse) {
  app->m_WatchList = {FindActor("Planet1"), FindActor("Planet2")};
  app->FoldPanel(PANEL_RIGHT);
  EXPECT_EQ(app->m_RightPanelFolded, 1);
  for (const char* actor : {"WatchedPlanet0", "WatchedPlanet1", "WatchedDeleteBtn0", "WatchedDeleteBtn1",
                            "WatchItemCover", "AdBoxItem", "MoreDetailsHeader", "AddWatchListHeader"}) {
    EXPECT_FALSE(FindActor(actor)->IsComponentEnabled(COMPONENT_SELECTION)) << actor;
  }
  EXPECT_TRUE(Shown("WatchedPlanet2")) << "a row not in use is left as it was";

  // The selected code names the second watched stock, so row 1 is the one under the cover.
  app->m_SelectedWatchCode = "00002";
  app->UnfoldPanel(PANEL_RIGHT);
  EXPECT_TRUE(FindActor("WatchedPlanet1")->IsComponentEnabled(COMPONENT_SELECTION));
  EXPECT_FALSE(Shown("WatchedPlanet1")) << "clickable, not drawn";
  EXPECT_TRUE(Shown("WatchedDeleteBtn1"));
  EXPECT_TRUE(Shown("MoreDetailsHeader"));
  EXPECT_TRUE(Shown("WatchItemCover"));
  EXPECT_FALSE(Shown("AdBoxItem")) << "without an ad in the language, not even the placeholder";
  // The small ad is given a picture; it shows only after the next fold and unfold, which is why
  // both are called.
  app->m_AdBoxInfo->m_SmallAds[0]->m_Texture = HelpPictureTexture(0);
  app->FoldPanel(PANEL_RIGHT);
  app->UnfoldPanel(PANEL_RIGHT);
  EXPECT_TRUE(Shown("AdBoxItem"));
}

// The add button needs a selected planet other than the centre, its "ARing" sub-mesh shown, and no
// place in the watch list; "MoreDetailsHeader" follows whether the list has entries.
TEST_F(Panels, TheAddButtonShowsOnlyForAPickedStockNotYetWatched) {
  const struct {
    const char* selected;  // nullptr: none
    bool ring;
    bool watched;
    bool shown;
  } cases[] = {{nullptr, false, false, false},  {"Planet1", false, false, false}, {"Planet1", true, false, true},
               {"Planet0", true, false, false}, {"Planet1", true, true, false}};
  for (const auto& c : cases) {
    app->m_SelectedPlanet = c.selected ? FindActor(c.selected) : nullptr;
    if (c.selected) {
      auto mesh = FindActor(c.selected)->GetMesh();
      c.ring ? mesh->ShowSubMesh("ARing") : mesh->HideSubMesh("ARing");
    }
    app->m_WatchList.clear();
    if (c.watched) app->m_WatchList.push_back(FindActor(c.selected));
    // Unfold is called again in each case without a fold in between, so each case re-evaluates the
    // headers.
    app->UnfoldPanel(PANEL_RIGHT);
    EXPECT_EQ(Shown("AddWatchListHeader"), c.shown) << (c.selected ? c.selected : "none") << c.ring << c.watched;
    EXPECT_EQ(Shown("MoreDetailsHeader"), c.watched) << "shown while the list has entries";
  }
}

// Unfolded, the bottom arrow is hidden; folding shows the arrow, hides the bar and removes only
// the buttons' selection component.
TEST_F(Panels, TheBottomBarFoldsIntoItsArrow) {
  app->UnfoldPanel(PANEL_BOTTOM);
  EXPECT_FALSE(Shown("BottomPanelArrow"));
  app->FoldPanel(PANEL_BOTTOM);
  EXPECT_EQ(app->m_BottomPanelFolded, 1);
  EXPECT_TRUE(Shown("BottomPanelArrow"));
  EXPECT_FALSE(Shown("BottomBar"));
  for (const char* button : {"Close", "Controls", "Import", "Categories", "Update"}) {
    EXPECT_FALSE(FindActor(button)->IsComponentEnabled(COMPONENT_SELECTION)) << button;
    EXPECT_TRUE(Shown(button)) << "only the clickability changes";
  }
  app->UnfoldPanel(PANEL_BOTTOM);
  EXPECT_TRUE(FindActor("Close")->IsComponentEnabled(COMPONENT_SELECTION));
  EXPECT_TRUE(Shown("BottomBar"));
}

// Panel id 3 is none of the three; the flags sum to 3, so all three panels start folded and stay
// so, and the left arrow stays at x = 5.
TEST_F(Panels, AnUnknownPanelChangesNothing) {
  app->FoldPanel(3);
  app->UnfoldPanel(3);
  EXPECT_EQ(app->m_LeftPanelFolded + app->m_RightPanelFolded + app->m_BottomPanelFolded, 3);
  EXPECT_EQ(ArrowX("LeftPanelArrow"), 5.0f);
}

class MessageBox : public SarvaneTest {
 protected:
  void SetUp() override {
    SarvaneTest::SetUp();
    BuildFurniture();
    // The OK button sits at y = -1; the caption is expected 0.15 below it, at -1.15.
    FindActor("OKBtn")->GetTransform()->SetPosition(0, -1, 0);
  }
};

TEST_F(MessageBox, LinesAndCaptionUseTheFontsOfTheLanguage) {
  app->m_MessageLine1 = u"first";
  app->m_MessageLine2 = u"second";
  EXPECT_TRUE(app->MessageBoxTexts().empty()) << "nothing while hidden";
  app->ShowMessageBox();
  EXPECT_TRUE(Shown("MessageBox"));
  EXPECT_TRUE(Shown("OKBtn"));
  const struct {
    int language;
    int line_font;
    std::u16string caption;
    int caption_font;
  } cases[] = {{0, 2, u"OK", 3}, {1, 12, u"確定", 13}, {2, 22, u"确定", 23}, {5, 0, u"", 0}};
  for (const auto& c : cases) {
    app->m_Language = c.language;
    const auto texts = app->MessageBoxTexts();
    // ASSERT inside the loop ends the whole test at the first language with the wrong count,
    // before texts[2] is read.
    ASSERT_EQ(texts.size(), c.caption.empty() ? 2u : 3u) << c.language;
    EXPECT_EQ(texts[0].text, u"first");
    EXPECT_EQ(texts[0].y, 0.7f);
    EXPECT_EQ(texts[1].text, u"second");
    EXPECT_EQ(texts[1].y, 0.3f);
    EXPECT_EQ(texts[0].font, c.line_font);
    EXPECT_EQ(texts[1].font, c.line_font);
    if (c.caption.empty()) continue;
    EXPECT_EQ(texts[2].text, c.caption);
    EXPECT_EQ(texts[2].font, c.caption_font);
    EXPECT_FLOAT_EQ(texts[2].y, -1.15f);
    EXPECT_TRUE(texts[2].centred);
  }
  app->m_Language = 0;
  app->m_MessageLine2.clear();
  // With the second line empty, the texts are the first line and the caption.
  EXPECT_EQ(app->MessageBoxTexts().size(), 2u) << "an empty second line is not drawn";
  app->HideMessageBox();
  EXPECT_EQ(app->m_MessageBoxShown, 0);
  EXPECT_FALSE(Shown("OKBtn"));
  // Hiding the box leaves the message strings in place; only the shown flag and the OK button
  // change.
  EXPECT_EQ(app->m_MessageLine1, u"first") << "the lines stay";
}

}  // namespace
}  // namespace orbit_test
