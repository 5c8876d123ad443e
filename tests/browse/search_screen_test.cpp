// The stock search over the main scene: keys and pastes into the box, the
// walk through the hits and choosing by row, the press that closes it, a
// planet clicked through it and the buttons that open another screen.
#include <gtest/gtest.h>

#include <optional>

#include "engine/game_state_manager.h"
#include "engine/input.h"
#include "engine/message_data.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"
#include "engine/transform_component.h"
#include "platform/clipboard_test_seam.h"
#include "platform/window_message.h"
#include "screens/browse/search_state.h"
#include "tests/browse/watch_screens_fixture.h"

namespace browse_test {
namespace {

using Texts = std::vector<std::u16string>;
// Windows virtual-key codes: 17 is Ctrl, 40 and 38 are the down and up arrows, 8 is Backspace and
// 13 is Enter.
constexpr int kCtrl = 17, kDown = 40, kUp = 38, kBackspace = 8, kEnter = 13;

// Opens the search over the play screen with twelve added planets. The first eleven are "Xq Stock
// 01" to "Xq Stock 11" with codes 77001 to 77011, and the last is "Xq Other" with code 77099. They
// are kept in xq_ in that order, and the tests index hits by it: hit k of a search for "xq" is
// xq_[k].
class SearchScreen : public WatchScreensTest {
 protected:
  void SetUp() override {
    WatchScreensTest::SetUp();
    // "xq" finds all twelve, "xq s" the eleven "Xq Stock" ones.
    for (int i = 1; i <= 11; ++i) {
      // A two-digit number keeps the names in order. For example, i = 5 gives "05", the code
      // "77005" and the names "Xq Stock 05", "測試05" and "测试05".
      const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
      // Widening byte by byte works here because n holds only ASCII digits.
      const std::u16string wide(n.begin(), n.end());
      xq_.push_back(AddPlanet({"770" + n, {u"Xq Stock " + wide, u"測試" + wide, u"测试" + wide}}));
    }
    xq_.push_back(AddPlanet({"77099", {u"Xq Other", u"測試其他", u"测试其他"}}));
    OpenSearch();
  }
  void TearDown() override {
    // Paste replaces the clipboard with a fake, so each test ends by putting the system clipboard
    // back.
    platform::UseSystemClipboard();
    WatchScreensTest::TearDown();
  }

  void OpenSearch() {
    Open(E_SEARCH_STATE);
    // Checks that the state opened for E_SEARCH_STATE is a CSearchState. On failure the ASSERT
    // returns from this helper only, not from the test.
    search_ = dynamic_cast<CSearchState*>(screen_.get());
    ASSERT_NE(search_, nullptr);
  }
  void Send(int id, int value) {
    // A key event travels as a message whose int parameter is the key code; E_KEY_HELD marks the
    // key as held down.
    screen_->HandleMessage(MakeMessage(id, nullptr, std::make_shared<CIntParameter>(std::make_shared<int>(value))));
  }
  void Hold(int key) { Send(E_KEY_HELD, key); }
  void Type(const std::string& keys) {
    for (char key : keys) Key(key);
  }
  // Sets the fake clipboard text, where nullopt means no text, holds Ctrl and presses V.
  // ReadSearchKey reads that as kPaste.
  void Paste(std::optional<std::u16string> clipboard) {
    platform::FakeClipboardText(std::move(clipboard));
    Hold(kCtrl);
    Key('V');
  }
  void Release() { screen_->HandleMessage(MakeMessage(E_MOUSE_LB_RELEASE)); }
  // A press at a window pixel, where the input last saw the cursor.
  void PressAt(int x, int y) {
    // The cursor position is packed as in a mouse-move window message, x in the low 16 bits and y
    // in the high 16. For example, (774, 102) becomes 774 | 102 << 16. The click message that
    // follows carries no position, so the screen uses the one the input stored.
    CInput::GetInstance().HandleWindowMessage(platform::WM_MOUSEMOVE, 0, x | (y << 16));
    screen_->HandleMessage(MakeMessage(E_MOUSE_LB_CLICK));
  }
  // A click on an actor arrives as its selection, with the hit point as a 2D vector parameter.
  void ClickAt(const ActorPtr& actor, float x, float y) {
    screen_->HandleMessage(MakeMessage(E_ACTOR_SELECTED, actor,
                                       std::make_shared<CVec2fParameter>(std::make_shared<CVector2D<float>>(x, y))));
  }

  // The query as the box shows it, without the caret.
  std::u16string BoxText() {
    // The query line is found by an exact float match on x, two units left of the "Search" actor.
    // This offset must equal the x at which the screen draws the query, or BoxText returns an
    // empty string.
    const float query_x = FindActor("Search")->GetTransform()->GetX() - 2.0f;
    for (const OverlayText& text : search_->PanelTexts()) {
      if (text.x != query_x) continue;
      std::u16string shown = text.text;
      // The caret is a trailing '|'. Dropping it lets the result compare equal to the typed query.
      if (!shown.empty() && shown.back() == u'|') shown.pop_back();
      return shown;
    }
    return u"";
  }
  // The texts on the rows, top down, with their fonts.
  std::vector<OverlayText> RowTexts() {
    // Row texts are matched the same way, 3.3 units left of "Search", so the query line is never
    // counted as a row.
    const float row_x = FindActor("Search")->GetTransform()->GetX() - 3.3f;
    std::vector<OverlayText> rows;
    for (const OverlayText& text : search_->PanelTexts()) {
      if (text.x == row_x) rows.push_back(text);
    }
    return rows;
  }
  std::u16string FirstRow() {
    const std::vector<OverlayText> rows = RowTexts();
    return rows.empty() ? u"" : rows.front().text;
  }
  // The row the highlight bar stands on, or -1.
  int BarRow() const {
    // Finds the bar's row by comparing its y with each of the ten SearchSelection row actors.
    const float y = FindActor("HighLightBox")->GetTransform()->GetY();
    for (int row = 0; row < 10; ++row) {
      if (FindActor("SearchSelection" + std::to_string(row))->GetTransform()->GetY() == y) return row;
    }
    return -1;
  }
  std::u16string NameOf(const ActorPtr& planet) const { return PlanetOf(planet)->m_EnglishName; }
  // Builds the line the screen prints to stdout when a hit becomes highlighted. Narrowing char by
  // char holds for these ASCII English names.
  std::string NameLine(size_t hit) const {
    const std::u16string name = NameOf(xq_.at(hit));
    return std::string(name.begin(), name.end()) + "\n";
  }

  std::vector<ActorPtr> xq_;
  // Points into screen_ and is set again by each OpenSearch.
  CSearchState* search_ = nullptr;
};

// Each case reopens the search, holds one key and sends its keys. Code 101 is the keypad's 5, and
// 112 and 122 are F1 and F11, whose codes equal the characters 'p' and 'z'. Codes 187, 189, 37, 16
// and 9 are the plus, minus, left arrow, Shift and Tab keys.
TEST_F(SearchScreen, KeysTypeLowerCaseLettersDigitsAndBlanksUpToTwentyCharacters) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    bool ctrl_held;
    std::u16string query;
  };
  const Case cases[] = {
      {"letters and the keypad's 5", {'A', 'B', 101}, false, u"ab5"},
      {"F1 and F11 are the letters p and z", {112, 122}, false, u"pz"},
      {"space", {'X', 32, 'Q'}, false, u"x q"},
      {"other keys type nothing", {187, 189, 37, 16, 9}, false, u""},
      {"a 21st character is not taken", std::vector<int>(21, 'Q'), false, std::u16string(20, u'q')},
      {"with Ctrl held", {'A', '5'}, true, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenSearch();
    // The cases without Ctrl hold 'A', so a held key other than Ctrl must not stop typing.
    Hold(c.ctrl_held ? kCtrl : 'A');
    for (int key : c.keys) Key(key);
    EXPECT_EQ(BoxText(), c.query);
  }
}

TEST_F(SearchScreen, APasteIsTrimmedLowerCasedAndCutToTwentyCharacters) {
  struct Case {
    const char* what;
    std::optional<std::u16string> clipboard;
    std::u16string query;
  };
  const Case cases[] = {
      {"blanks around, capitals", u"  Xq STOCK 05 \t\n", u"xq stock 05"},
      {"blanks inside stay", u"XQ  Stock", u"xq  stock"},
      {"thirty characters", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", u"abcdefghijklmnopqrst"},
      {"blanks only", u"   ", u""},
      {"no text", std::nullopt, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenSearch();
    Paste(c.clipboard);
    EXPECT_EQ(BoxText(), c.query);
    // After the paste, Z types a 'z' only while the query is under twenty characters. For example,
    // "xq stock 05" (11 characters) becomes "xq stock 05z", while the thirty-character case stays
    // at its twenty.
    Key('Z');  // the paste let Ctrl go; a full query takes no more
    EXPECT_EQ(BoxText(), c.query.size() < 20 ? c.query + u"z" : c.query);
  }

  OpenSearch();
  // Enter after pasting a full name picks that single planet, xq_[4] ("Xq Stock 05"), leaves it
  // pending and closes the search.
  Paste(u"  Xq Stock 05  ");
  Key(kEnter);
  EXPECT_EQ(app->m_PickCandidates, (std::list<ActorPtr>{xq_[4]}));
  EXPECT_EQ(app->m_PickPending, 1);
  EXPECT_TRUE(TransitionQueued());
}

// Ctrl's press and release count at once, not only from the next frame's
// held message: a Ctrl+V within one frame pastes, and a letter right after
// Ctrl's release is typed.
TEST_F(SearchScreen, CtrlCountsFromItsPressToItsRelease) {
  platform::FakeClipboardText(u"Xq Stock 05");
  Key(kCtrl);
  Key('V');
  EXPECT_EQ(BoxText(), u"xq stock 05");
  // A second Ctrl press, a held message and the key-up end the Ctrl state, so the 'A' right after
  // is appended as "a".
  Key(kCtrl);
  Hold(kCtrl);
  Send(E_KEY_UP, kCtrl);
  Key('A');
  EXPECT_EQ(BoxText(), u"xq stock 05a");
}

TEST_F(SearchScreen, ChineseHitsShowTheInterfacesChineseName) {
  struct Case {
    int language;
    std::u16string name;
    int font;
  };
  // Language 1 shows the traditional name in font 15; languages 0 and 2 show the simplified name
  // in font 25.
  for (const Case& c : {Case{0, u"测试01", 25}, Case{1, u"測試01", 15}, Case{2, u"测试01", 25}}) {
    SCOPED_TRACE(c.language);
    app->m_Language = c.language;
    OpenSearch();
    // The pasted text matches at least ten planets, filling all ten rows.
    Paste(u"測試");
    ASSERT_EQ(RowTexts().size(), 10u);
    EXPECT_EQ(RowTexts().front().text, c.name);
    EXPECT_EQ(RowTexts().front().font, c.font);
  }
}

// "XQ S" gives eleven hits, one more than the ten rows, so the scroll bar shows. Downs 1 to 9 move
// the bar to rows 1 to 9. The tenth down keeps the bar on row 9 and scrolls, so hit 1 is on top
// and hit 10 shows. Another down changes nothing. Up then scrolls back to hit 0 on top, leaving
// the bar on row 9 over hit 9.
TEST_F(SearchScreen, ElevenHitsShowTheScrollBarAndScrollAtTheTenthDown) {
  Type("XQ S");
  EXPECT_TRUE(Shown("Scroller"));
  EXPECT_TRUE(Shown("ScrollUpArrow"));
  struct Step {
    int key;
    size_t highlighted;
    int bar_row;
    size_t first_row;
  };
  std::vector<Step> walk;
  for (int row = 1; row <= 9; ++row) walk.push_back({kDown, static_cast<size_t>(row), row, 0});
  walk.push_back({kDown, 10, 9, 1});  // scrolls
  walk.push_back({kDown, 10, 9, 1});  // the last hit is shown: nothing moves
  walk.push_back({kUp, 9, 9, 0});     // scrolls back
  walk.push_back({kUp, 8, 8, 0});
  for (size_t i = 0; i < walk.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    // Each key press prints the highlighted hit's name first; rfind(..., 0) == 0 checks that the
    // output starts with it.
    testing::internal::CaptureStdout();
    Key(walk[i].key);
    const std::string lines = testing::internal::GetCapturedStdout();
    EXPECT_EQ(lines.rfind(NameLine(walk[i].highlighted), 0), 0u) << lines;
    EXPECT_EQ(BarRow(), walk[i].bar_row);
    EXPECT_EQ(FirstRow(), NameOf(xq_[walk[i].first_row]));
  }
  // Enter picks the highlighted hit, which after the walk is hit 8.
  Key(kEnter);
  EXPECT_EQ(app->m_PickCandidates, (std::list<ActorPtr>{xq_[8]}));

  OpenSearch();
  // "XQ STOCK 0" matches 01 to 09, nine hits, fewer than the rows. There is no scroll bar, and the
  // bar stops on row 8.
  Type("XQ STOCK 0");  // nine hits
  EXPECT_FALSE(Shown("Scroller"));
  EXPECT_FALSE(Shown("ScrollDownArrow"));
  for (int i = 0; i < 12; ++i) Key(kDown);
  EXPECT_EQ(BarRow(), 8) << "the bar stops at the last hit";
  EXPECT_EQ(FirstRow(), NameOf(xq_[0]));
}

// Row k chooses the hit k places below the first one shown. Twelve hits and eleven downs scroll
// the list by two, so row 3 is hit 5 and row 9 is hit 11, "Xq Other". "XQ STOCK 1" matches only 10
// and 11, so row 2 has no hit.
TEST_F(SearchScreen, AReleaseOnRowKChoosesTheHitKRowsBelowTheFirstShown) {
  struct Case {
    const char* typed;
    int downs;
    int row;
    std::optional<size_t> hit;
  };
  const Case cases[] = {
      {"XQ", 0, 0, 0},
      {"XQ", 0, 9, 9},
      {"XQ", 11, 3, 5},            // scrolled by two
      {"XQ", 11, 9, 11},
      {"XQ STOCK 1", 0, 2, std::nullopt},  // a row without a hit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + ", " + std::to_string(c.downs) + " downs, row " + std::to_string(c.row));
    OpenSearch();
    // The first release after opening belongs to the opening click. Sending it here leaves the
    // release after ClickAt as the one under test.
    Release();  // the opening click's
    app->m_PickCandidates.clear();
    app->m_PickPending = 0;
    Type(c.typed);
    for (int i = 0; i < c.downs; ++i) Key(kDown);
    ClickAt(FindActor("SearchSelection" + std::to_string(c.row)), 10, 0);
    Release();
    EXPECT_EQ(app->m_PickCandidates, c.hit ? std::list<ActorPtr>{xq_[*c.hit]} : std::list<ActorPtr>{});
    EXPECT_EQ(app->m_PickPending, c.hit ? 1 : 0);
    EXPECT_TRUE(TransitionQueued()) << "the release closes the search";
  }
}

// Press positions are window pixels. The panel covers x 774 to 1023 and y 102 to 410 inclusive;
// one pixel past any edge, or far away, closes. Each press prints its position, and a closing one
// also prints "Popped".
TEST_F(SearchScreen, APressClosesTheSearchOnlyOutsideThePanel) {
  struct Case {
    int x, y;
    bool closes;
  };
  const Case cases[] = {
      {774, 102, false}, {1023, 410, false}, {900, 250, false}, {773, 250, true},
      {900, 101, true},  {900, 411, true},   {100, 700, true},
  };
  for (const Case& c : cases) {
    const std::string at = std::to_string(c.x) + ", " + std::to_string(c.y);
    SCOPED_TRACE(at);
    OpenSearch();
    testing::internal::CaptureStdout();
    PressAt(c.x, c.y);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), at + "\n" + (c.closes ? "Popped\n" : ""));
    EXPECT_EQ(TransitionQueued(), c.closes);
  }
}

TEST_F(SearchScreen, AFilteredHitIsReportedAndNotPicked) {
  // With its geometry component disabled, xq_[0], the first hit for "xq", counts as filtered.
  // Enter on it shows the two-line message, picks nothing and still closes.
  xq_[0]->DisableComponent(COMPONENT_GEOMETRY);
  Type("XQ");
  Key(kEnter);
  EXPECT_EQ(app->m_MessageBoxShown, 1);
  EXPECT_EQ(app->m_MessageLine1, u"Stock found but is filtered,");
  EXPECT_EQ(app->m_MessageLine2, u"please remove filter to see stock");
  EXPECT_TRUE(app->m_PickCandidates.empty());
  EXPECT_EQ(app->m_PickPending, 0);
  EXPECT_TRUE(TransitionQueued());
}

// Backspace erases one character. Once the query is empty, the box, the bar and the row texts all
// hide.
TEST_F(SearchScreen, BackspaceOnTheLastCharacterHidesThePanel) {
  Type("XQ");
  EXPECT_TRUE(Shown("SearchBox"));
  EXPECT_TRUE(Shown("HighLightBox"));
  Key(kBackspace);
  EXPECT_EQ(BoxText(), u"x");
  Key(kBackspace);
  EXPECT_EQ(BoxText(), u"");
  EXPECT_FALSE(Shown("SearchBox"));
  EXPECT_FALSE(Shown("HighLightBox"));
  EXPECT_TRUE(RowTexts().empty());
}

// The pick is left pending, as a chosen hit's is, so that the play screen
// resolves it on its return and no candidate stays behind for a later pick.
TEST_F(SearchScreen, AShownPlanetClickedOnTheSceneBecomesThePendingPick) {
  struct Case {
    float x, y;
    int left, right, bottom;  // folded
    bool counts;
  };
  // The cases map where a scene click counts. With the panels unfolded, x 7.29 counts but 7.3 does
  // not, and y -8 does not. Folding the left panel lets x -9 count, the right lets x 9 count, and
  // the bottom lets y -9 count. x 7.3 counts with all three folded but not with the bottom one
  // open.
  const Case cases[] = {
      {0, 0, 0, 0, 0, true},     {7.29f, 5, 0, 0, 0, true},  {7.3f, 0, 0, 0, 0, false},
      {0, -8, 0, 0, 0, false},   {-9, 0, 1, 0, 0, true},     {9, 0, 1, 0, 0, false},
      {9, 0, 0, 1, 0, true},     {0, -9, 0, 0, 1, true},     {7.3f, 0, 1, 1, 1, true},
      {7.3f, 0, 1, 1, 0, false},
  };
  // xq_[2] is selected before each case so the test can see whether a counting click clears its
  // ring.
  Select(xq_[2]);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + " folded " + std::to_string(c.left) +
                 std::to_string(c.right) + std::to_string(c.bottom));
    OpenSearch();
    app->m_LeftPanelFolded = c.left;
    app->m_RightPanelFolded = c.right;
    app->m_BottomPanelFolded = c.bottom;
    // A counting click must replace the stale candidate xq_[1]; a click that does not count leaves
    // it.
    app->m_PickCandidates = {xq_[1]};  // a stale candidate
    app->m_PickPending = 0;
    ClickAt(xq_[0], c.x, c.y);
    EXPECT_EQ(app->m_PickCandidates, (std::list<ActorPtr>{c.counts ? xq_[0] : xq_[1]}));
    EXPECT_EQ(app->m_PickPending, c.counts ? 1 : 0);
    EXPECT_EQ(IsRingVisible(*xq_[2]->GetMesh()), c.counts ? 0 : 1) << "the selected planet's ring";
    Select(xq_[2]);
  }

  OpenSearch();
  app->m_PickPending = 0;
  // A planet with its geometry disabled gives no pending pick when clicked.
  xq_[0]->DisableComponent(COMPONENT_GEOMETRY);
  ClickAt(xq_[0], 0, 0);
  EXPECT_EQ(app->m_PickPending, 0) << "a hidden planet";
}

TEST_F(SearchScreen, ABarButtonClosesTheSearchAndOpensOneScreenOverThePlayScreen) {
  // Each button arrives as the selection of a fresh actor carrying only the name, so the screen
  // must go by the name.
  const auto button = [this](const char* name) { ClickAt(std::make_shared<CActor>(name), 0, 0); };
  // The press at (14, 19) lies outside the panel. After it and three button selections, only one
  // screen is pushed, the logout screen.
  PressAt(14, 19);
  button("LogOut");
  button("Help");
  button("LogOut");
  RunTransitions();
  EXPECT_TRUE(OnTopIs(E_LOGOUT_STATE));
  const auto& stack = CGameStateManager::GetInstance().Stack();
  ASSERT_EQ(stack.size(), 2u) << "the search gone, one screen pushed";
  EXPECT_EQ(stack.front(), CGameStateManager::GetInstance().FindRegistered(E_EMPTY_STATE));
}

TEST_F(SearchScreen, PanelArrowsAndFilterButtonsActAsOnThePlayScreen) {
  // All three panels are unfolded first. The left arrow folds the left panel, Close folds the
  // bottom and the bottom arrow unfolds it. The search does not handle the right arrow, so the
  // right panel stays open, and a filter button flips its check state.
  for (int panel : {PANEL_LEFT, PANEL_RIGHT, PANEL_BOTTOM}) app->UnfoldPanel(panel);
  Click("LeftPanelArrow");
  EXPECT_EQ(app->m_LeftPanelFolded, 1);
  Click("Close");
  EXPECT_EQ(app->m_BottomPanelFolded, 1);
  Click("BottomPanelArrow");
  EXPECT_EQ(app->m_BottomPanelFolded, 0);
  Click("RightPanelArrow");
  EXPECT_EQ(app->m_RightPanelFolded, 0) << "not one of the search's buttons";
  const int red_core = app->m_CheckStates["RedCore"];
  Click("RedCore");
  EXPECT_NE(app->m_CheckStates["RedCore"], red_core);
}

// Where the watch search differs from the search: the thumb and the release
// after a paste.
TEST_F(SearchScreen, ARowStepMovesTheThumbOnlyInTheSearch) {
  // Both searches get the same eleven hits, and a "scroll: " line on stdout marks a thumb move. A
  // down that only moves the bar moves the thumb in the search alone.
  for (const GameStateID id : {E_SEARCH_STATE, E_WATCH_SEARCH_STATE}) {
    SCOPED_TRACE(id == E_SEARCH_STATE ? "search" : "watch search");
    const bool row_step_moves_thumb = id == E_SEARCH_STATE;
    Open(id);
    Type("XQ S");  // eleven hits
    testing::internal::CaptureStdout();
    Key(kDown);
    const std::string row_step = testing::internal::GetCapturedStdout();
    EXPECT_EQ(row_step.find("scroll: ") != std::string::npos, row_step_moves_thumb) << row_step;

    // Eight more downs bring the bar to row 9, so the next down scrolls the list.
    for (int i = 0; i < 8; ++i) Key(kDown);  // the bar on the last row
    testing::internal::CaptureStdout();
    Key(kDown);
    const std::string scroll_step = testing::internal::GetCapturedStdout();
    EXPECT_NE(scroll_step.find("scroll: "), std::string::npos) << "a scroll step moves it in both";
  }
}

TEST_F(SearchScreen, APasteWithoutHitsLetsTheReleaseCloseOnlyTheWatchSearch) {
  struct Case {
    GameStateID id;
    const char16_t* clipboard;
    bool closes;
  };
  // In the search, the release closes only when the paste found hits; the watch search closes
  // every time and prints "Popgame" instead of "Popped".
  const Case cases[] = {
      {E_SEARCH_STATE, u"zz", false},          {E_SEARCH_STATE, u" \t ", false},
      {E_SEARCH_STATE, u"xq", true},           {E_WATCH_SEARCH_STATE, u"zz", true},
      {E_WATCH_SEARCH_STATE, u" \t ", true},   {E_WATCH_SEARCH_STATE, u"xq", true},
  };
  for (const Case& c : cases) {
    const bool search = c.id == E_SEARCH_STATE;
    // &c - cases is the case's index in the table.
    SCOPED_TRACE(std::string(search ? "search" : "watch search") + ", " + std::to_string(&c - cases));
    Open(c.id);
    Paste(c.clipboard);
    testing::internal::CaptureStdout();
    Release();  // the opening click's, unless the paste took it
    const std::string lines = testing::internal::GetCapturedStdout();
    EXPECT_EQ(TransitionQueued(), c.closes);
    EXPECT_EQ(lines, c.closes ? (search ? "Popped\n" : "Popgame\n") : "");
  }
}

}  // namespace
}  // namespace browse_test
