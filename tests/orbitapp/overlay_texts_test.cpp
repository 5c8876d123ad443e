// The texts drawn over the main view: what, where, in which font, and how
// long texts are cut.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/mesh_component.h"
#include "engine/scene_manager.h"
#include "engine/text_batch.h"
#include "engine/transform_component.h"
#include "orbitapp/data_set_tabs.h"
#include "orbitapp/overlay_text.h"
#include "orbitapp/sprites.h"
#include "tests/engine_drawing/gl_support.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace orbit_test {
namespace {

// English names of 17 and 18 letters sit on each side of the point where names are cut; "Gamma" is
// the short third name.
class OverlayTexts : public SarvaneTest {
 protected:
  void SetUp() override {
    SarvaneTest::SetUp();
    BuildFurniture();
    LoadDataSet({{"00001", {u"Seventeen letters", u"甲", u"甲"}},
                 {"00002", {u"Eighteen letters!!", u"乙", u"乙"}},
                 {"00003", {u"Gamma", u"丙", u"丙"}}});
    // Both side panels are unfolded so their texts are laid out; tests that need a folded panel
    // set the flag themselves.
    app->m_LeftPanelFolded = 0;
    app->m_RightPanelFolded = 0;
  }
  // The texts laid out for this frame that read `text`.
  std::vector<OverlayText> Find(const std::u16string& text) {
    // Each call lays out the frame anew, so changes made between calls are seen.
    std::vector<OverlayText> found;
    for (const OverlayText& entry : app->LayOutOverlayTexts()) {
      if (entry.text == text) found.push_back(entry);
    }
    return found;
  }
  bool Has(const std::u16string& text) { return !Find(text).empty(); }
};

// Limits traced: tab titles of 10 or more units are cut to 10 plus "..."; labels are cut from 20
// units to 15; names from 18 units to 15. Titles of 9, labels of 19 and names of 17 units stay
// whole.
TEST_F(OverlayTexts, LongTitlesLabelsAndNamesAreCut) {
  auto& group = app->m_GroupMap[u"g"];
  group.m_DataSets[u"1"] = {u"ten.json", {u"Ten chars!", u"", u""}};
  group.m_DataSets[u"2"] = {u"nine.json", {u"Nine char", u"", u""}};
  for (const char16_t* tab : {u"ten.json", u"nine.json"}) {
    // Tab actors are created at (1, 8) under the names DataSetTabActor gives, so the layout can
    // find the tabs' positions.
    app->m_DataSetTabs.push_back(CreateSpriteActor(DataSetTabActor(tab), 1, 8, 1, 1, "", {0, 0, 0, 0}, 0));
    app->m_DataSetNames.push_back(tab);
  }
  auto& table = app->m_TradingViewMap[u"test.json"].m_StringTable;
  table[u"Long"] = {u"Twenty characters!!!", u"", u""};
  table[u"Short"] = {u"Nineteen characters", u"", u""};
  PlanetOf(FindActor("Planet1"))->m_Attributes = {{u"Long", u"1"}, {u"Short", u"2"}};
  Select(FindActor("Planet1"));
  app->m_WatchList = {FindActor("Planet1"), FindActor("Planet2")};

  EXPECT_TRUE(Has(u"Ten chars!...")) << "a title of exactly 10 characters is cut too";
  EXPECT_TRUE(Has(u"Nine char"));
  EXPECT_TRUE(Has(u"Twenty characte..."));
  EXPECT_TRUE(Has(u"Nineteen characters"));
  EXPECT_TRUE(Has(u"Seventeen letters"));
  EXPECT_TRUE(Has(u"Eighteen letter..."));
}

// A table of contents naming one data set in a thousand groups (and twice in
// the last one): its tab keeps one title, the last listing's, which was the
// one drawn on top; the other tab's title keeps its place in the drawing order.
TEST_F(OverlayTexts, ATabHasOneTitleHoweverManyGroupsNameItsDataSet) {
  for (int i = 0; i < 1000; ++i) {
    // "%04d" writes four digits and a terminator into the eight-byte buffer; the four ASCII bytes
    // are then widened one by one into the UTF-16 number.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", i);
    const std::u16string number(digits, digits + 4);
    app->m_GroupMap[u"g" + number].m_DataSets[u"d1"] = {u"many.json", {u"Tab" + number, u"", u""}};
  }
  app->m_GroupMap[u"g0000"].m_DataSets[u"d0"] = {u"one.json", {u"TabOne", u"", u""}};
  // In "g0999", key "d2" sorts after "d1", so "TabLast" is that data set's last listing.
  app->m_GroupMap[u"g0999"].m_DataSets[u"d2"] = {u"many.json", {u"TabLast", u"", u""}};
  for (const char16_t* tab : {u"many.json", u"one.json"}) {
    app->m_DataSetTabs.push_back(CreateSpriteActor(DataSetTabActor(tab), 1, 8, 1, 1, "", {0, 0, 0, 0}, 0));
    app->m_DataSetNames.push_back(tab);
  }
  const float tab_y = FindActor(DataSetTabActor(u"many.json"))->GetTransform()->GetY();

  std::vector<std::u16string> titles;
  for (const OverlayText& text : app->LayOutOverlayTexts()) {
    // rfind at position 0 keeps only texts that begin with "Tab".
    if (text.text.rfind(u"Tab", 0) != 0) continue;
    titles.push_back(text.text);
    // Each tab title sits 0.1 below its tab's y.
    EXPECT_NEAR(text.y, tab_y - 0.1f, 1e-4f);
  }
  EXPECT_EQ(titles, (std::vector<std::u16string>{u"TabOne", u"TabLast"}));
}

TEST_F(OverlayTexts, RowsStandAtTheirPlaces) {
  auto& table = app->m_TradingViewMap[u"test.json"].m_StringTable;
  PlanetOf(FindActor("Planet1"))->m_Attributes = {{u"A", u"a"}, {u"B", u"b"}, {u"C", u"c"}, {u"Code", u"00001"}};
  table[u"A"] = {u"LabelA", u"", u""};
  table[u"Code"] = {u"Code", u"", u""};
  Select(FindActor("Planet1"));
  // The null entry stands for a watched stock not in the data set; its row shows the name from
  // m_MissingWatchNames.
  app->m_WatchList = {FindActor("Planet1"), nullptr, FindActor("Planet3")};
  app->m_SarvaneStateMap[u"test.json"].m_MissingWatchNames = {{u"Missing", u"", u""}};

  // With a 2-D half-height of 10: X = 13.333, T = 10.
  const auto label = Find(u"LabelA");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_NEAR(label[0].x, 0.58f * 13.3333f, 1e-3f);
  EXPECT_NEAR(label[0].y, 4.5f, 1e-4f);
  EXPECT_FALSE(label[0].centred);
  EXPECT_EQ(label[0].font, 2);
  const auto code = Find(u"00001");
  ASSERT_EQ(code.size(), 1u);
  EXPECT_NEAR(code[0].x, 0.85f * 13.3333f, 1e-3f);
  // Code is the fourth attribute, row 3, so y = 0.5 + 4 * 3 / 6 = 2.5.
  EXPECT_NEAR(code[0].y, 0.5f + 4.0f * 3 / 6, 1e-4f) << "row 3";

  const struct {
    std::u16string name;
    int row;
  } rows[] = {{u"Seventeen letters", 0}, {u"Missing", 1}, {u"Gamma", 2}};
  for (const auto& row : rows) {
    const auto found = Find(row.name);
    ASSERT_EQ(found.size(), 1u) << row.row;
    EXPECT_NEAR(found[0].x, 8.0f, 1e-3f);
    // Watch rows step down by 1.1 from -4.65: row 2 is at -6.85.
    EXPECT_NEAR(found[0].y, -4.65f - 1.1f * row.row, 1e-4f);
    EXPECT_EQ(found[0].font, 0);
  }
}

TEST_F(OverlayTexts, TheChosenWatchRowIsCovered) {
  app->m_WatchList = {FindActor("Planet1"), FindActor("Planet2")};
  FindActor("WatchedPlanet1")->GetTransform()->SetPosition(7, -5, 0);
  app->m_SelectedWatchCode = "00002";
  app->LayOutOverlayTexts();
  EXPECT_TRUE(Shown("WatchItemCover"));
  // With row 1 at (7, -5), the cover goes to x = 8.1, i.e. 1.1 to the right, at the same y.
  EXPECT_FLOAT_EQ(FindActor("WatchItemCover")->GetTransform()->GetX(), 8.1f);
  EXPECT_FLOAT_EQ(FindActor("WatchItemCover")->GetTransform()->GetY(), -5.0f);
  app->m_SelectedWatchCode = "none";
  app->LayOutOverlayTexts();
  EXPECT_FALSE(Shown("WatchItemCover"));

  app->m_RightPanelFolded = 1;
  // The cover is turned on by hand so that its staying on shows the folded layout did not touch
  // it.
  FindActor("WatchItemCover")->EnableAllComponents();
  EXPECT_FALSE(Has(u"Watch List"));
  EXPECT_FALSE(Has(u"Seventeen letters"));
  EXPECT_TRUE(Shown("WatchItemCover")) << "a folded panel leaves the cover alone";
}

TEST_F(OverlayTexts, TheSearchListCoversTheStockDetailsOnly) {
  app->m_TradingViewMap[u"test.json"].m_LastUpdated = u"12:00";
  Select(FindActor("Planet1"));
  app->m_WatchList = {FindActor("Planet1")};
  for (const char16_t* text : {u"12:00", u"Add to Watch List", u"Stock Details", u"00001", u"Watch List"}) {
    EXPECT_TRUE(Has(text)) << "open panel";
  }
  // A "SearchBox" with its components enabled hides the stock details and the add and update
  // texts, but not the watch list.
  CreateSpriteActor("SearchBox", 0, 0, 1, 1, "", {0, 0, 0, 0}, 0);
  for (const char16_t* text : {u"12:00", u"Add to Watch List", u"Stock Details", u"00001"}) EXPECT_FALSE(Has(text));
  for (const char16_t* text : {u"Watch List", u"More Details", u"Seventeen letters", u"Delete"}) {
    EXPECT_TRUE(Has(text)) << "the watch list stays";
  }
  // With its components disabled, the search box no longer hides the details.
  FindActor("SearchBox")->DisableAllComponents();
  EXPECT_TRUE(Has(u"Stock Details"));
}

TEST_F(OverlayTexts, CaptionsAndLegendsUseTheLanguagesFonts) {
  auto& legends = app->m_TradingViewMap[u"test.json"].m_Legends;
  legends.m_InnerColourLegend[0] = {u"Core", u"核心", u"核心S"};
  legends.m_InnerColourLegend[1] = {u"Low", u"低", u"低S"};
  legends.m_SizeLegend[2] = {u"Large", u"大", u"大S"};
  app->m_Language = LANGUAGE_CHINESE_T;
  const auto add = Find(u"加入監察表");
  ASSERT_EQ(add.size(), 1u);
  // Font 15 is slot 5 plus 10 for language 1; the core legend uses 13 and the size legend 10.
  EXPECT_EQ(add[0].font, 15);
  ASSERT_EQ(Find(u"核心").size(), 1u);
  EXPECT_EQ(Find(u"核心")[0].font, 13);
  // The inner colour legend's entry 1 is drawn in English with font 0 even in language 1.
  ASSERT_EQ(Find(u"Low").size(), 1u) << "the core ranges stay English";
  EXPECT_EQ(Find(u"Low")[0].font, 0);
  EXPECT_EQ(Find(u"大")[0].font, 10);
  EXPECT_TRUE(Has(u"速度"));

  // In language 3, texts with no font for that language are dropped, while the English-only core
  // range and a language-3 text appear.
  app->m_Language = 3;
  EXPECT_FALSE(Has(u"Add to Watch List"));
  EXPECT_FALSE(Has(u"Speed"));
  EXPECT_FALSE(Has(u"Core"));
  EXPECT_TRUE(Has(u"Low"));
  EXPECT_TRUE(Has(u"Kavlen-qx"));
}

// The ring labels' narrow texts are Latin-1: a byte from C0 up is one letter,
// drawn as its widened form is, not the start of a UTF-8 sequence.
TEST_F(OverlayTexts, ANarrowSceneTextDrawsAsItsWidenedForm) {
  // The texture's y scale is set to 1 for the drawing and put back to -1 afterwards; each of the
  // 1024-by-768 pixels counts as lit unless it is black.
  const auto lit_pixels = [](const auto& draw) {
    drawing_test::ClearFrame();
    CSceneManager::GetInstance().ApplyOrthoProjection();
    SetTextureScaleY(1.0f);
    draw();
    SetTextureScaleY(-1.0f);
    const drawing_test::Frame frame;
    std::vector<bool> lit;
    for (int y = 0; y < 768; ++y) {
      for (int x = 0; x < 1024; ++x) lit.push_back(!(frame.At(x, y) == drawing_test::kBlack));
    }
    return lit;
  };
  const std::vector<bool> narrow = lit_pixels([] { DrawOverlayTextNarrow(0, 0, kWhite, "AB\xE9"); });
  const std::vector<bool> wide = lit_pixels([] { DrawOverlayText(u"AB\u00e9", 0, 0, kWhite, 36); });
  // Requiring more than 50 lit pixels keeps two empty frames from passing as equal.
  EXPECT_GT(std::count(wide.begin(), wide.end(), true), 50);
  EXPECT_EQ(narrow, wide);
}

TEST_F(OverlayTexts, TheWindowsAndTheScreensTextsAreOneDrawCall) {
  Select(FindActor("Planet1"));
  app->m_WatchList = {FindActor("Planet1")};
  const std::vector<OverlayText> screen_texts = {{u"Stock Search", 9.0f, 9.0f, false, kWhite, 0},
                                                 {u"股票搜尋", -9.0f, -9.0f, true, kWhite, 10}};
  // The first call lets any one-time setup happen before the counter is read.
  app->DrawOverlayTexts(screen_texts);
  const size_t before = GlyphDrawCalls();
  app->DrawOverlayTexts(screen_texts);
  // Both screen texts and the window's own texts go out in one glyph draw call.
  EXPECT_EQ(GlyphDrawCalls() - before, 1u);
}

TEST_F(OverlayTexts, DrawingRestoresTheMatrices) {
  Select(FindActor("Planet1"));
  app->ShowMessageBox();
  app->m_WatchList = {FindActor("Planet1")};
  // Depths are read before drawing so that any push left unpopped in any language shows as a
  // difference.
  GLint projection_depth = 0, modelview_depth = 0;
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &projection_depth);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelview_depth);
  for (int language : {0, 1, 2, 3}) {
    app->m_Language = language;
    app->DrawOverlayTexts();
  }
  GLint depth = 0;
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, projection_depth);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, modelview_depth);
  GLfloat texture[16];
  glGetFloatv(GL_TEXTURE_MATRIX, texture);
  // Element 5 is the texture matrix's y scale, which the drawing must leave at -1.
  EXPECT_EQ(texture[5], -1.0f) << "the renderer's (1, -1, 1) scale is back";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace orbit_test
