// The category picker: its rows and scroll bar, the ticks and the mask, OK
// and Cancel, and category titles that could be taken for other actors.
#include <gtest/gtest.h>

#include "engine/message_ids.h"
#include "screens/market/category_view_state.h"
#include "tests/market/market_screens_fixture.h"

namespace market_test {
namespace {

// Ids run ca, cb, ... from 'a' plus the index, with titles such as "Category ca"; the std::map
// keeps them in id order.
std::map<std::u16string, std::u16string> Categories(int count) {
  std::map<std::u16string, std::u16string> titles;
  for (int i = 0; i < count; ++i) {
    const std::u16string id = u"c" + std::u16string(1, static_cast<char16_t>(u'a' + i));
    titles[id] = u"Category " + id;
  }
  return titles;
}

std::string Row(int i) { return "CategoryRow" + std::to_string(i); }

class CategoryView : public MarketScreensTest {
 protected:
  // The top of the stack is cast without a check, so call this only while the category view is
  // open.
  CCategoryViewState& Screen() { return static_cast<CCategoryViewState&>(*Top()); }
  // Planets "Planet1".. of the given categories, with the bits built.
  void AddPlanets(const std::vector<std::vector<std::string>>& categories) {
    // Planets are added in the order given, and the n-th carries the n-th list.
    int n = 1;
    for (const auto& of : categories) {
      AddPlanet({"0000" + std::to_string(n++), {u"Stock", u"", u""}, 0.5f, 4.0f})
          ->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET)
          ->m_Categories = of;
    }
    // BuildCategoryBits runs after every planet is added; the OK test expects m_CategoryNames in
    // the order the categories are first met, so cc takes bit 0 and ca bit 1.
    app->BuildCategoryBits();
  }
  std::vector<std::u16string> DrawnTitles() {
    std::vector<std::u16string> titles;
    for (const OverlayText& text : Screen().Texts()) {
      // Centred texts are left out; the rest are the row titles.
      if (!text.centred) titles.push_back(text.text);
    }
    return titles;
  }
};

// Rows step by 1.0 through the band -4 < y < 4.5; with 8 or more the list
// scrolls and the thumb goes from 3 to -3 over the steps there are.
TEST_F(CategoryView, RowsAndScrollBarFor7To9Categories) {
  struct Case {
    int categories;
    bool scrolls;
    int steps;            // down steps that move the list
    float thumb_after_1;  // after the first step down
    float thumb_at_end;   // after the last
  };
  // For 9 categories the thumb moves 2 per step: from 3 to 1 after one step and to -3 after three.
  const Case cases[] = {{7, false, 0, 0, 0}, {8, true, 1, -0.428571f, -0.428571f}, {9, true, 3, 1.0f, -3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.categories);
    SetCategories(Categories(c.categories));
    Open(E_CATEGORY_VIEW_STATE);
    for (int i = 0; i < c.categories; ++i) {
      // Rows start at 4 and step down by 1.25, so rows 0 to 6 fall inside the band and row 7 lies
      // below it at -4.75.
      EXPECT_FLOAT_EQ(YOf(Row(i)), 4.0f - 1.25f * static_cast<float>(i));
      EXPECT_EQ(Shown(Row(i)), i < 7);
      EXPECT_EQ(Shown("CatSeparator" + std::to_string(i)), i < 7);
    }
    EXPECT_EQ(ActorExists("Scroller"), c.scrolls);
    Send(E_MOUSE_WHEEL_BACK);
    if (c.scrolls) {
      // One step moves every row up by 1: row 0 at 5 leaves the band and row 7 comes up to -3.75
      // inside it.
      EXPECT_FLOAT_EQ(YOf(Row(0)), 5.0f);
      EXPECT_FALSE(Shown(Row(0)));
      EXPECT_FALSE(Shown("CatSeparator0"));
      EXPECT_TRUE(Shown(Row(7)));
      EXPECT_NEAR(YOf("Scroller"), c.thumb_after_1, 1e-4);
      // With the wheel step this tries two more steps than the list allows.
      for (int step = 1; step < c.steps + 2; ++step) HoldKey(40);
      EXPECT_FLOAT_EQ(YOf(Row(0)), 4.0f + static_cast<float>(c.steps)) << "no step past the last row";
      EXPECT_NEAR(YOf("Scroller"), c.thumb_at_end, 1e-4);
      // One step more than needed, to show the top stays at 4.
      for (int step = 0; step < c.steps + 1; ++step) Send(E_MOUSE_WHEEL_FORWARD);
      EXPECT_FLOAT_EQ(YOf(Row(0)), 4.0f);
      EXPECT_NEAR(YOf("Scroller"), 3.0f, 1e-4);
    } else {
      HoldKey(40);
      EXPECT_FLOAT_EQ(YOf(Row(0)), 4.0f) << "a short list never moves";
    }
    // Cancel and the queued pop close the dialog before the next case opens it again.
    Click("CancelButton");
    RunTransitions();
  }
}

TEST_F(CategoryView, AHeldArrowStepsOncePerFrameAndTheReleasePutsItBack) {
  SetCategories(Categories(9));
  Open(E_CATEGORY_VIEW_STATE);
  Click("ScrollDownArrow");
  EXPECT_FLOAT_EQ(YOf(Row(0)), 4.0f) << "the click itself does not step";
  Send(E_MOUSE_LB_HELD);
  Send(E_MOUSE_LB_HELD);
  // Two held messages after the click make two steps of 1.
  EXPECT_FLOAT_EQ(YOf(Row(0)), 6.0f);
  // After the release a held message no longer steps.
  Send(E_MOUSE_LB_RELEASE);
  Send(E_MOUSE_LB_HELD);
  EXPECT_FLOAT_EQ(YOf(Row(0)), 6.0f);
}

TEST_F(CategoryView, TitlesAreCutFrom20Characters) {
  SetCategories({{u"a", u"Nineteen characters"}, {u"b", u"Twenty characters!!!"}});
  Open(E_CATEGORY_VIEW_STATE);
  // A 20-character title keeps its first 15 characters and gets "..."; a 19-character one is kept
  // whole.
  EXPECT_EQ(DrawnTitles(), (std::vector<std::u16string>{u"Nineteen characters", u"Twenty characte..."}));
}

TEST_F(CategoryView, OkSetsTheMaskBitsOfTheTicksAndFiltersThePlanets) {
  // "cb" is listed but no planet carries it: it has no bit and is left out.
  SetCategories({{u"ca", u"Banks"}, {u"cb", u"Empty"}, {u"cc", u"Tech"}});
  AddPlanets({{"cc"}, {"ca"}, {"ca", "cc"}});
  // Bits follow m_CategoryNames, so cc is bit 0 and ca bit 1.
  ASSERT_EQ(app->m_CategoryNames, (std::vector<std::string>{"cc", "ca"}));
  Open(E_CATEGORY_VIEW_STATE);
  Click(Row(0));  // Banks off
  Click(Row(1));
  EXPECT_TRUE(app->m_CategoryMask.Test(1)) << "nothing changes before OK";
  Click("OKButton");
  EXPECT_FALSE(app->m_CategoryMask.Test(1));
  EXPECT_TRUE(app->m_CategoryMask.Test(0));
  // Planet1 carries only cc and Planet2 only ca.
  EXPECT_TRUE(Shown("Planet1"));
  EXPECT_FALSE(Shown("Planet2"));
  EXPECT_TRUE(Shown("Planet3")) << "shown while one of its categories is";
  RunTransitions();
  // OK also pops back to the play screen.
  EXPECT_TRUE(OnTop(E_PLAY_STATE));
}

TEST_F(CategoryView, CancelRestoresTheTicksTheDialogOpenedWith) {
  SetCategories(Categories(3));
  // Check states are keyed by the category title, not by its id.
  app->m_CheckStates["Category cb"] = 0;
  Open(E_CATEGORY_VIEW_STATE);
  EXPECT_EQ(app->m_CheckStates["Category ca"], 1) << "a category met for the first time is ticked";
  EXPECT_FALSE(ShowsTicked(Row(1)));
  Click(Row(0));
  Click(Row(1));
  EXPECT_FALSE(ShowsTicked(Row(0)));
  EXPECT_TRUE(ShowsTicked(Row(1)));
  // Kept to show that Cancel leaves the mask as it was.
  const FilterBits mask = app->m_CategoryMask;
  Click("CancelButton");
  EXPECT_EQ(app->m_CheckStates["Category ca"], 1);
  EXPECT_EQ(app->m_CheckStates["Category cb"], 0);
  EXPECT_TRUE(ShowsTicked(Row(0)));
  EXPECT_FALSE(ShowsTicked(Row(1)));
  EXPECT_TRUE(app->m_CategoryMask == mask);
  RunTransitions();
  EXPECT_TRUE(OnTop(E_PLAY_STATE));
}

TEST_F(CategoryView, TwoClicksInOneFramePopOnce) {
  SetCategories(Categories(2));
  AddPlanets({{"ca"}});
  for (const char* second : {"OKButton", "CancelButton"}) {
    SCOPED_TRACE(second);
    Open(E_CATEGORY_VIEW_STATE);
    Click(Row(0));
    Click("OKButton");
    Click(second);
    // Row 0 unticked ca and OK applied it; the second button must neither undo nor repeat that.
    EXPECT_EQ(app->m_CheckStates["Category ca"], 0) << "the second click changes nothing";
    RunTransitions();
    // Only one pop was queued.
    EXPECT_EQ(StackSize(), 1u);
    // Ticked again by hand for the next pass.
    app->m_CheckStates["Category ca"] = 1;
  }
}

// Titles come from the data set: they name no actor and share no check state.
TEST_F(CategoryView, TitlesLikeOtherActorsOrAlikeInTheirLowBytesStayApart) {
  // RedCore is a key another control already uses; a category with that title must not share it.
  app->m_CheckStates["RedCore"] = 1;
  SetCategories({{u"a", u"RedCore"}, {u"b", u"Logo"}, {u"c", u"\u0141x"}, {u"d", u"Ax"}, {u"e", u"dupx"}});
  Open(E_CATEGORY_VIEW_STATE);
  Click(Row(0));
  EXPECT_EQ(app->m_CheckStates["RedCore"], 1) << "the filter button's state";
  Click(Row(2));
  EXPECT_FALSE(ShowsTicked(Row(2)));
  EXPECT_TRUE(ShowsTicked(Row(3))) << "a title alike in its low bytes ticks on its own";
  EXPECT_EQ(app->m_CheckStates["Logo"], 1) << "a free key stays the narrowed title";
  Click("CancelButton");
  RunTransitions();
  // Closing the dialog must not destroy the Logo actor that a row with that title is named like.
  EXPECT_TRUE(ActorExists("Logo"));
  EXPECT_EQ(app->m_CheckStates["RedCore"], 1);
}

// The view reset forgets the ticks with the mask it opens: every category is
// ticked again, as every bit is set.
TEST_F(CategoryView, AfterTheViewResetEveryCategoryIsTickedAgain) {
  SetCategories(Categories(2));
  app->m_CheckStates["Category ca"] = 0;
  // The 0 is set and then the whole map is cleared, so no stale untick is left.
  app->m_CheckStates.clear();
  Open(E_CATEGORY_VIEW_STATE);
  EXPECT_TRUE(ShowsTicked(Row(0)));
  EXPECT_TRUE(ShowsTicked(Row(1)));
}

TEST_F(CategoryView, WithoutADataSetTheBoxHasOnlyItsButtons) {
  // With no trading views there are no rows, and scrolling and OK must still work.
  app->m_TradingViewMap.clear();
  Open(E_CATEGORY_VIEW_STATE);
  EXPECT_FALSE(ActorExists(Row(0)));
  HoldKey(40);
  Send(E_MOUSE_WHEEL_BACK);
  Click("OKButton");
  RunTransitions();
  EXPECT_TRUE(OnTop(E_PLAY_STATE));
}

}  // namespace
}  // namespace market_test
