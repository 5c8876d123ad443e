// The market-data dialog: headers and rows, the scroll bar's length and
// steps, ticks taken from the title tabs, OK only while something is
// ticked, Cancel; and the import that turns the ticks into title tabs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/mesh_component.h"
#include "engine/message_ids.h"
#include "engine/transform_component.h"
#include "orbitapp/data_set_tabs.h"
#include "screens/market/market_data_view_state.h"
#include "tests/market/market_screens_fixture.h"

namespace market_test {
namespace {

std::vector<std::u16string> DataSets(int count) {
  std::vector<std::u16string> names;
  // Names run seta, setb, ... from 'a' plus the index.
  for (int i = 0; i < count; ++i) names.push_back(u"set" + std::u16string(1, static_cast<char16_t>(u'a' + i)));
  return names;
}

std::string Row(int i) { return "MarketDataRow" + std::to_string(i); }

class MarketDataView : public MarketScreensTest {
 protected:
  void SetUp() override {
    MarketScreensTest::SetUp();
    // seta is the current data set in every test here, so an import that unticks it has to switch.
    app->m_CurrentDataSet = u"seta";
  }
};

TEST_F(MarketDataView, ItemsAndScrollBarFor8To17Items) {
  struct Case {
    std::vector<std::vector<std::u16string>> groups;
    bool scrolls;
    float thumb_length;  // T
    int steps;
  };
  // The thumb is drawn with its length times 142 / hypot(7, 142), about 0.9988.
  const float thumb_scale = 142 / std::hypot(7.0f, 142.0f);
  // Items count the group headers too: 7 data sets make 8 items and fit, 8 make 9 with 1 step, and
  // 8 + 7 make 17 with 9 steps.
  const Case cases[] = {
      {{DataSets(7)}, false, 0, 0},
      {{DataSets(8)}, true, 8.5f, 1},
      {{DataSets(8), DataSets(7)}, true, 4.25f, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thumb_length);
    SetGroups(c.groups);
    Open(E_MARKET_DATA_VIEW_STATE);
    EXPECT_FLOAT_EQ(YOf("Group0"), 4.5f);
    // The header is at 4.5 and its first row one step below it.
    EXPECT_FLOAT_EQ(YOf(Row(0)), 3.5f);
    EXPECT_TRUE(Shown(Row(6)));
    EXPECT_EQ(ActorExists("Scroller"), c.scrolls);
    // Only seven separators are shown, however long the list; indices up to 19 are checked.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Shown("MatSeparator" + std::to_string(i)), i < 7);
    if (c.scrolls) {
      EXPECT_NEAR(HeightOf("Scroller"), c.thumb_length * thumb_scale, 1e-4);
      const float thumb = YOf("Scroller");
      // The thumb's Y is 4.5 minus half its length.
      EXPECT_FLOAT_EQ(thumb, 4.5f - c.thumb_length / 2);
      // One wheel step more than the list has, to show the clamp.
      for (int step = 0; step < c.steps + 1; ++step) Send(E_MOUSE_WHEEL_BACK);
      EXPECT_FLOAT_EQ(YOf("Group0"), 4.5f + static_cast<float>(c.steps)) << "no step past the last row";
      EXPECT_FALSE(Shown("Group0"));
      // With one group its last row is on screen at the end; with two groups the check is skipped.
      EXPECT_TRUE(Shown(Row(static_cast<int>(c.groups[0].size()) - 1)) || c.groups.size() > 1);
      // For 17 items the step is (4.25 - 0.5) / 8 = 0.46875, which makes 4.21875 over the nine
      // steps.
      const float step = (std::fabs(8.5f - c.thumb_length) - 0.5f) / 8;
      EXPECT_NEAR(YOf("Scroller"), thumb - step * static_cast<float>(c.steps), 1e-4);
      // One held up key moves the list back one row.
      HoldKey(38);
      EXPECT_FLOAT_EQ(YOf("Group0"), 3.5f + static_cast<float>(c.steps));
    } else {
      // A list that fits ignores both the wheel and the key.
      Send(E_MOUSE_WHEEL_BACK);
      HoldKey(40);
      EXPECT_FLOAT_EQ(YOf("Group0"), 4.5f);
    }
    Click("CancelButton");
    RunTransitions();
  }
}

TEST_F(MarketDataView, ADataSetWithATabIsTickedWhateverItsLetterCase) {
  SetGroups({{u"seta", u"setb", u"SetC"}});
  SetTabs({u"SETA", u"setc"});
  app->m_CheckStates["dupsetb"] = 1;  // left from an earlier visit
  Open(E_MARKET_DATA_VIEW_STATE);
  EXPECT_TRUE(ShowsTicked(Row(0)));
  EXPECT_FALSE(ShowsTicked(Row(1)));
  EXPECT_TRUE(ShowsTicked(Row(2)));
  // Ticks match tab names whatever their letter case, keys are "dup" plus the listed name, and a
  // stale dupsetb goes back to 0 on open.
  EXPECT_EQ(app->m_CheckStates["dupsetb"], 0);
  // The key keeps the listed case, SetC, not the tab's.
  EXPECT_EQ(app->m_CheckStates["dupSetC"], 1);
}

TEST_F(MarketDataView, OkIsHiddenWhileNothingIsTicked) {
  SetGroups({{u"seta", u"setb"}});
  SetTabs({u"seta"});
  Open(E_MARKET_DATA_VIEW_STATE);
  // Whether the dialog draws an OK caption; the caption is checked apart from the button.
  const auto ok_caption = [this] {
    for (const OverlayText& text : static_cast<CMarketDataViewState&>(*Top()).Texts()) {
      if (text.text == u"OK") return true;
    }
    return false;
  };
  EXPECT_TRUE(ok_caption());
  // Unticking the only ticked row hides OK.
  Click(Row(0));
  EXPECT_FALSE(Shown("OKButton"));
  EXPECT_FALSE(ok_caption());
  Click("Logo");  // any other click checks again
  EXPECT_FALSE(Shown("OKButton"));
  // Ticking any row brings OK back.
  Click(Row(1));
  EXPECT_TRUE(Shown("OKButton"));
  EXPECT_TRUE(ok_caption());
}

TEST_F(MarketDataView, CancelRestoresTheTicksAndLeavesTheTabs) {
  SetGroups({{u"seta", u"setb"}});
  SetTabs({u"seta"});
  Open(E_MARKET_DATA_VIEW_STATE);
  Click(Row(0));
  Click(Row(1));
  // OK right after Cancel in the same frame must do nothing: the ticks are restored and there is
  // still one tab.
  Click("CancelButton");
  Click("OKButton");
  EXPECT_EQ(app->m_CheckStates["dupseta"], 1);
  EXPECT_EQ(app->m_CheckStates["dupsetb"], 0);
  EXPECT_TRUE(ShowsTicked(Row(0)));
  RunTransitions();
  EXPECT_TRUE(OnTop(E_PLAY_STATE));
  EXPECT_EQ(Entered(E_PLAY_STATE), 0) << "a pop: the play screen only resumes";
  EXPECT_EQ(app->m_DataSetNames.size(), 1u);
}

// Names come from the table of contents: they name no actor, and two that
// narrow alike share the tick the import reads.
TEST_F(MarketDataView, NamesAlikeInTheirLowBytesShareOneTick) {
  SetGroups({{u"\u0141x", u"Logo"}, {u"Ax"}});
  Open(E_MARKET_DATA_VIEW_STATE);
  Click(Row(0));
  // Both names narrow to the key dupAx, so ticking one ticks the other.
  EXPECT_EQ(app->m_CheckStates["dupAx"], 1);
  EXPECT_TRUE(ShowsTicked(Row(2)));
  Click(Row(2));
  EXPECT_FALSE(ShowsTicked(Row(0)));
  // A row named Logo leaves the Logo actor alone.
  EXPECT_TRUE(ActorExists("Logo"));
}

TEST_F(MarketDataView, ListsWithoutADataSetHaveNoScrollBar) {
  // No groups at all, and nine groups with no data sets: neither has a row to scroll.
  for (const auto& groups : {std::vector<std::vector<std::u16string>>{},
                             std::vector<std::vector<std::u16string>>(9, std::vector<std::u16string>{})}) {
    SetGroups(groups);
    Open(E_MARKET_DATA_VIEW_STATE);
    EXPECT_FALSE(ActorExists("Scroller"));
    Send(E_MOUSE_WHEEL_BACK);
    HoldKey(40);
    Send(E_MOUSE_LB_RELEASE);
    Click("CancelButton");
    RunTransitions();
  }
}

// Only the dialog destroys its sprites: one gone before its Exit is a broken
// invariant, not something to skip quietly.
TEST_F(MarketDataView, ASpriteGoneBeforeExitIsAFatalCheck) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the window's threads do not survive a fork
  SetGroups({{u"seta", u"setb"}});
  SetTabs({u"seta"});
  Open(E_MARKET_DATA_VIEW_STATE);
  // The whole block runs in the death-test child; RunTransitions runs the Exit that must stop the
  // process with this message.
  EXPECT_DEATH(
      {
        DestroyActor("MatSeparator0");
        Click("CancelButton");
        RunTransitions();
      },
      "Actor not found");
}

class Import : public MarketDataView {
 protected:
  // Ticks exactly these data sets in the dialog and presses OK.
  void ImportTicked(const std::vector<std::u16string>& ticked) {
    Open(E_MARKET_DATA_VIEW_STATE);
    // Rows are counted across groups in m_GroupMap's order, which the dialog's rows must follow; a
    // row is clicked only when its tick is not the one wanted.
    int row = 0;
    for (const auto& group : app->m_GroupMap) {
      for (const auto& entry : group.second.m_DataSets) {
        const bool want = std::find(ticked.begin(), ticked.end(), entry.second.m_Name) != ticked.end();
        if (ShowsTicked(Row(row)) != want) Click(Row(row));
        ++row;
      }
    }
    Click("OKButton");
    RunTransitions();
  }
  std::vector<std::u16string> TabNames() const {
    return {app->m_DataSetNames.begin(), app->m_DataSetNames.end()};
  }
  bool Highlighted(const std::u16string& data_set) {
    // The lowest v of the tab's quad in atlas pixels tells which picture it has.
    const auto& vertices = FindActor(DataSetTabActor(data_set))->GetMesh()->GetSubMesh("Default")->m_Vertices;
    float bottom = 1e9f;
    for (const CVertex& vertex : vertices) bottom = std::min(bottom, vertex.v * 2048);
    return bottom < 340;  // (0, 301)-(169, 338), the others from 350
  }
};

TEST_F(Import, TabsFollowTheTableOfContentsAndTheCurrentDataSetStays) {
  SetGroups({{u"seta", u"setb"}, {u"setc"}});
  SetTabs({u"seta"});
  app->m_SarvaneStateMap[u"setb"].m_NeedsDownload = 0;
  // The ticked order does not matter: tabs follow the table of contents.
  ImportTicked({u"setc", u"seta", u"setb"});
  EXPECT_EQ(TabNames(), (std::vector<std::u16string>{u"seta", u"setb", u"setc"}));
  // All tabs sit in one row, with seta and setc at the same Y.
  EXPECT_LT(YOf(DataSetTabActor(u"seta")) - YOf(DataSetTabActor(u"setc")), 1e-4);
  EXPECT_LT(FindActor(DataSetTabActor(u"seta"))->GetTransform()->GetX(),
            FindActor(DataSetTabActor(u"setb"))->GetTransform()->GetX());
  EXPECT_TRUE(Highlighted(u"seta"));
  EXPECT_FALSE(Highlighted(u"setb"));
  // seta stays current, so the import enters the play screen and not the data-set switch.
  EXPECT_EQ(Entered(E_PLAY_STATE), 1);
  EXPECT_EQ(Entered(E_SWITCH_DATA_SET_STATE), 0);
  // The import records the check states it applied.
  EXPECT_EQ(app->m_AppliedCheckStates["dupsetc"], 1);
}

TEST_F(Import, ATabLostMarksItsDataSetForReloadAndAKeptOneNot) {
  SetGroups({{u"seta", u"setb", u"setc"}});
  SetTabs({u"seta", u"setb"});
  // Every flag starts at 7, so a reset to 0 or 1 shows.
  for (const char16_t* name : {u"seta", u"setb", u"setc"}) app->m_SarvaneStateMap[name].m_NeedsDownload = 7;
  ImportTicked({u"seta", u"setc"});
  EXPECT_EQ(app->m_SarvaneStateMap[u"seta"].m_NeedsDownload, 0);
  EXPECT_EQ(app->m_SarvaneStateMap[u"setb"].m_NeedsDownload, 1);
  EXPECT_EQ(app->m_SarvaneStateMap[u"setc"].m_NeedsDownload, 7) << "a data set that gains a tab keeps its flag";
}

TEST_F(Import, UntickingTheCurrentDataSetSwitchesToTheFirstTicked) {
  SetGroups({{u"seta", u"setb"}, {u"setc"}});
  SetTabs({u"seta"});
  // seta is unticked, so setb, first in table order, becomes the next data set although setc was
  // listed first.
  ImportTicked({u"setc", u"setb"});
  EXPECT_EQ(app->m_NextDataSet, u"setb");
  EXPECT_TRUE(Highlighted(u"setb"));
  EXPECT_FALSE(Highlighted(u"setc"));
  EXPECT_FALSE(ActorExists(DataSetTabActor(u"seta")));
  EXPECT_EQ(Entered(E_SWITCH_DATA_SET_STATE), 1);
  EXPECT_EQ(Entered(E_PLAY_STATE), 0);
}

TEST_F(Import, ADataSetDifferingOnlyInLetterCaseIsAnotherOne) {
  SetGroups({{u"SETA", u"setb"}});
  SetTabs({u"SETA"});
  // The current data set is seta, not SETA, so ticking only SETA loses the current one and forces
  // a switch.
  ImportTicked({u"SETA"});
  EXPECT_EQ(app->m_NextDataSet, u"SETA");
  EXPECT_EQ(Entered(E_SWITCH_DATA_SET_STATE), 1);
}

TEST_F(Import, ANameListedInTwoGroupsGetsOneTab) {
  SetGroups({{u"seta"}, {u"seta", u"setb"}});
  SetTabs({u"seta"});
  ImportTicked({u"seta"});
  // seta is listed in both groups but gets one tab.
  EXPECT_EQ(TabNames(), (std::vector<std::u16string>{u"seta"}));
}

// OK is hidden while nothing is ticked, so an import without a tick is a
// broken invariant, not a case to mend quietly.
TEST_F(Import, NothingTickedIsAFatalCheck) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the window's threads do not survive a fork
  SetGroups({{u"seta", u"setb"}});
  SetTabs({u"seta"});
  // With the check states cleared nothing is ticked, and the import state, opened directly, must
  // stop the process.
  app->m_CheckStates.clear();
  EXPECT_DEATH(Open(E_IMPORT_MARKET_DATA_STATE), "No data set ticked");
}

}  // namespace
}  // namespace market_test
