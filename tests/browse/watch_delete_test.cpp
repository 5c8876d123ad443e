// The two delete questions: the entry removed, the missing-stock lists kept
// in step, Config.txt after saving; and the watch search over the page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/mesh_component.h"
#include "orbitapp/config_file.h"
#include "engine/message_data.h"
#include "engine/message_ids.h"
#include "tests/browse/watch_screens_fixture.h"

namespace browse_test {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using Codes = std::vector<std::u16string>;

// Runs each test in its own temporary folder, named by the process id, because SavedCodes saves
// and reads Config.txt by a relative name. TearDown changes back to the previous folder before
// removing this one.
class DeleteQuestion : public WatchScreensTest {
 protected:
  void SetUp() override {
    WatchScreensTest::SetUp();
    previous_ = fs::current_path();
    folder_ = fs::temp_directory_path() / ("kavlen-watch-delete-" + std::to_string(getpid()));
    // Removing first clears anything left by an earlier run that had the same process id.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
  }
  void TearDown() override {
    WatchScreensTest::TearDown();
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  // The view state of the data set "test.json"; the map's operator[] creates it on first use.
  DataSetViewState& View() { return app->m_SarvaneStateMap[u"test.json"]; }
  // Sets missing codes and names together, one name per code, so both lists start the same length.
  void Missing(const Codes& codes) {
    View().m_MissingWatchCodes = codes;
    View().m_MissingWatchNames.clear();
    for (const auto& code : codes) View().m_MissingWatchNames.push_back({u"name " + code, u"", u""});
  }
  std::u16string WideCode(int n) const {
    const std::string code = CodeOf(n);
    return std::u16string(code.begin(), code.end());
  }
  // What Config.txt holds for the data set after the watch list is stored and saved.
  Codes SavedCodes() {
    // Stores the watch list into the view, saves the config and parses the file back. operator[]
    // yields an empty list if the file holds no entry for the data set.
    app->StoreWatchList(View(), "");
    app->m_ConfigRead = 1;
    app->SaveConfig();
    std::vector<std::u16string> words;
    ReadConfigWords(kConfigFileName, words);
    std::map<std::u16string, DataSetViewState> views;
    ReadWatchLists(words, views);
    return views[u"test.json"].m_WatchCodes;
  }

  fs::path previous_;
  fs::path folder_;
};

TEST_F(DeleteQuestion, OkRemovesEntryNAndKeepsTheMissingListsInStep) {
  // An empty slot is nullptr. In saved, n stands for planet n's code and -k for the k-th missing
  // code. For example, with {a, empty, empty}, missing X and Y, and button 1, the first empty slot
  // goes together with X. X is removed, and the save holds planet 1's code, then Y.
  const ActorPtr a = Planet(1), b = Planet(2), c = Planet(3);
  struct Case {
    std::list<ActorPtr> list;
    Codes missing;
    const char* button;
    Strings entries;
    Codes missing_after;
    std::vector<int> saved;  // planets, or -k for the k-th missing code before (from 1)
  };
  const Case cases[] = {
      {{a, b, c}, {}, "WatchedDeleteBtn0", {"Planet2", "Planet3"}, {}, {2, 3}},
      {{a, b, c}, {}, "WatchedDeleteBtn1", {"Planet1", "Planet3"}, {}, {1, 3}},
      {{a, b, c}, {}, "WatchedDeleteBtn2", {"Planet1", "Planet2"}, {}, {1, 2}},
      {{a, nullptr, nullptr}, {u"X", u"Y"}, "WatchedDeleteBtn0", {"empty", "empty"}, {u"X", u"Y"}, {-1, -2}},
      {{a, nullptr, nullptr}, {u"X", u"Y"}, "WatchedDeleteBtn1", {"Planet1", "empty"}, {u"Y"}, {1, -2}},
      {{a, nullptr, nullptr}, {u"X", u"Y"}, "WatchedDeleteBtn2", {"Planet1", "empty"}, {u"X"}, {1, -1}},
      {{nullptr}, {u"Z"}, "WatchedDeleteBtn0", {}, {}, {}},
      // Positions the list does not have, and names without a digit: nothing removed.
      {{nullptr}, {u"Z"}, "WatchedDeleteBtn1", {"empty"}, {u"Z"}, {-1}},
      {{a, b, c}, {}, "WatchedDeleteBtn", {"Planet1", "Planet2", "Planet3"}, {}, {1, 2, 3}},
      {{a, b, c}, {}, "WatchedDeleteBtn9", {"Planet1", "Planet2", "Planet3"}, {}, {1, 2, 3}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.button + (" over " + std::to_string(test.list.size())) + " entries");
    app->m_WatchList = test.list;
    Missing(test.missing);
    const size_t count = test.list.size();
    for (size_t row = 0; row < 3; ++row) {
      // All three delete buttons and the details header are shown first. The last entry's button
      // must then hide only if an entry was removed, and the header only if the list ends empty.
      FindActor("WatchedDeleteBtn" + std::to_string(row))->EnableAllComponents();
    }
    FindActor("MoreDetailsHeader")->EnableAllComponents();
    app->m_PendingDeleteButton = test.button;
    Open(E_DELETE_MSG_STATE);
    screen_->Render();
    Click("DeleteOKBtn");
    // A second OK click must neither remove another entry nor queue a second pop, as the checks
    // below confirm.
    Click("DeleteOKBtn");
    EXPECT_EQ(Entries(), test.entries);
    EXPECT_EQ(View().m_MissingWatchCodes, test.missing_after);
    EXPECT_EQ(View().m_MissingWatchNames.size(), test.missing_after.size());
    const bool removed = test.entries.size() < count;
    EXPECT_EQ(Shown("WatchedDeleteBtn" + std::to_string(count - 1)), !removed) << "the last button goes";
    EXPECT_EQ(Shown("MoreDetailsHeader"), !test.entries.empty());
    EXPECT_TRUE(TransitionQueued());
    RunTransitions();
    EXPECT_FALSE(TransitionQueued()) << "two clicks, one pop";

    Codes expected;
    // Turns the saved column into codes. For example, 1 becomes planet 1's code and -2 becomes
    // missing.at(1).
    for (int entry : test.saved) expected.push_back(entry > 0 ? WideCode(entry) : test.missing.at(-entry - 1));
    EXPECT_EQ(SavedCodes(), expected);
    Close();
  }
}

// Deleting the entry of the chosen stock clears the chosen code and the selected planet and hides
// its ring.
TEST_F(DeleteQuestion, TheChosenAndTheSelectedStockAreLetGoWithTheirEntry) {
  app->m_WatchList = {Planet(1), Planet(2)};
  app->m_SelectedWatchCode = CodeOf(1);
  Select(Planet(1));
  app->m_PendingDeleteButton = "WatchedDeleteBtn0";
  Open(E_DELETE_MSG_STATE);
  Click("DeleteOKBtn");
  EXPECT_EQ(app->m_SelectedWatchCode, "");
  EXPECT_EQ(app->m_SelectedPlanet, nullptr);
  EXPECT_FALSE(IsRingVisible(*Planet(1)->GetMesh()));
  Close();

  // Deleting entry 0 while planet 2 is chosen keeps the choice.
  app->m_SelectedWatchCode = CodeOf(2);
  app->m_WatchList = {Planet(1), Planet(2)};
  Open(E_DELETE_MSG_STATE);
  Click("DeleteOKBtn");
  EXPECT_EQ(app->m_SelectedWatchCode, CodeOf(2)) << "another stock keeps the choice";
}

TEST_F(DeleteQuestion, CancelChangesNothing) {
  app->m_WatchList = {Planet(1), Planet(2), Planet(3)};
  app->m_SelectedWatchCode = CodeOf(1);
  app->m_PendingDeleteButton = "WatchedDeleteBtn0";
  Open(E_DELETE_MSG_STATE);
  // After Cancel, the OK click changes nothing, and only one transition is run.
  Click("CancelBtn");
  Click("DeleteOKBtn");
  EXPECT_EQ(Entries(), (Strings{"Planet1", "Planet2", "Planet3"}));
  EXPECT_EQ(app->m_SelectedWatchCode, CodeOf(1));
  RunTransitions();
  EXPECT_FALSE(TransitionQueued());
}

// With stock 2 chosen, the page's row 0 is planet 2, so its delete button removes Planet2, not the
// list's first entry. The question sets m_WatchListEdited, and the page's resume after the pop
// clears it.
TEST_F(DeleteQuestion, OnTheWatchPageOkRemovesTheRowsStockAndTellsThePage) {
  app->m_WatchList = {Planet(1), Planet(2), Planet(3)};
  app->m_SelectedWatchCode = CodeOf(2);
  Open(E_WATCH_PAGE_STATE);
  screen_->Render();
  screen_->Render();
  FindActor("WPWatchedDeleteBtn0")->EnableAllComponents();
  Click("WPWatchedDeleteBtn0");
  RunTransitions();
  screen_->Render();

  Click("WPDeleteOKBtn");
  Click("WPDeleteOKBtn");
  EXPECT_EQ(Entries(), (Strings{"Planet1", "Planet3"})) << "the page's row 0 is B, not A";
  EXPECT_EQ(app->m_SelectedWatchCode, CodeOf(2));
  EXPECT_EQ(app->m_WatchListEdited, 1);
  for (const char* hidden : {"WatchedDeleteBtn2", "WPWatchedDeleteBtn2", "StockImage2"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  RunTransitions();
  EXPECT_TRUE(OnTopIs(E_WATCH_PAGE_STATE));
  EXPECT_EQ(app->m_WatchListEdited, 0) << "the page's resume takes the flag";
  EXPECT_FALSE(TransitionQueued()) << "two clicks, one pop";
}

// Cancel on the page's question neither removes the entry nor sets the edited flag.
TEST_F(DeleteQuestion, OnTheWatchPageCancelLeavesTheFlag) {
  app->m_WatchList = {Planet(1)};
  app->m_SelectedWatchCode = CodeOf(1);
  Open(E_WATCH_PAGE_STATE);
  FindActor("WPWatchedDeleteBtn0")->EnableAllComponents();
  Click("WPWatchedDeleteBtn0");
  RunTransitions();
  Click("WPCancelBtn");
  EXPECT_EQ(app->m_WatchListEdited, 0);
  EXPECT_EQ(Entries(), (Strings{"Planet1"}));
}

class WatchSearch : public WatchScreensTest {
 protected:
  // Types the stock's code as the keyboard sends it (without its leading zeros).
  void TypeCodeOf(int n) {
    const std::string code = CodeOf(n);
    // Skips the code's leading zeros, as the keys are typed; a code "0042" would type 4 then 2.
    for (char digit : code.substr(code.find_first_not_of('0'))) Key(digit);
  }
};

// Typing planet 3's code and pressing Enter adds it to the list, selects it with its ring, makes
// it the pending pick and shows a third delete button and strip 2. The search then closes back to
// the page.
TEST_F(WatchSearch, ChoosingAddsTheStockAndShowsItsStripAndTheDeleteButtons) {
  app->m_WatchList = {Planet(1), Planet(2)};
  app->m_SelectedWatchCode = CodeOf(1);
  Open(E_WATCH_PAGE_STATE);
  Push(E_WATCH_SEARCH_STATE);
  TypeCodeOf(3);
  screen_->Render();
  Key(13);
  EXPECT_EQ(Entries(), (Strings{"Planet1", "Planet2", "Planet3"}));
  EXPECT_EQ(app->m_SelectedPlanet, Planet(3));
  EXPECT_TRUE(IsRingVisible(*Planet(3)->GetMesh()));
  EXPECT_EQ(app->m_PickCandidates, (std::list<ActorPtr>{Planet(3)}));
  EXPECT_EQ(app->m_PickPending, 1);
  for (const char* shown : {"WPWatchedDeleteBtn0", "WPWatchedDeleteBtn1", "WPWatchedDeleteBtn2", "WatchPageStrip2"}) {
    EXPECT_TRUE(Shown(shown)) << shown;
  }
  RunTransitions();
  EXPECT_TRUE(OnTopIs(E_WATCH_PAGE_STATE)) << "it closes";
}

// A stock already on the list shows the message box and adds no row.
TEST_F(WatchSearch, AStockAlreadyWatchedShowsTheMessageAndNoNewStrip) {
  app->m_WatchList = {Planet(1), Planet(2)};
  Open(E_WATCH_PAGE_STATE);
  Push(E_WATCH_SEARCH_STATE);
  TypeCodeOf(2);
  Key(13);
  EXPECT_EQ(Entries(), (Strings{"Planet1", "Planet2"}));
  EXPECT_EQ(app->m_MessageBoxShown, 1);
  EXPECT_TRUE(Shown("WPWatchedDeleteBtn1"));
  EXPECT_FALSE(Shown("WPWatchedDeleteBtn2"));
  EXPECT_FALSE(Shown("WatchPageStrip2"));
}

// The opening click's release does not close the watch search. "QQ" and a Backspace leave "q",
// which matches nothing, so Enter shows "Stock not found" and closes.
TEST_F(WatchSearch, TheReleaseOfTheOpeningClickStaysAndEnterWithoutHitsSaysNotFound) {
  Open(E_WATCH_PAGE_STATE);
  Push(E_WATCH_SEARCH_STATE);
  const auto release = [this] { screen_->HandleMessage(MakeMessage(E_MOUSE_LB_RELEASE)); };
  release();
  EXPECT_FALSE(TransitionQueued());
  Key('Q');
  Key('Q');
  screen_->Render();
  Key(8);
  Key(13);
  EXPECT_EQ(app->m_MessageLine1, u"Stock not found");
  EXPECT_TRUE(TransitionQueued());
}

}  // namespace
}  // namespace browse_test
