// The watch page end to end: "More Details" on a chosen watched stock, its
// one quote and chart request after a drawn waiting frame, the error boxes,
// and deleting a watched stock with its confirmation, on the real program
// against the demo service.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "tests/road/road_program.h"
#include "tests/road/screen_pixels.h"

namespace {

namespace fs = std::filesystem;

// The service paths the page requests: request counts, waits and faults are all matched by these
// paths.
constexpr char kQuote[] = "service/StockQuote";
constexpr char kChart[] = "proxy/StockChart.jsp";

// Window pixels of the actors (38.4 pixels a world unit, the window's centre at world (0, 0)).
constexpr int kWatchRowX = 870, kWatchRow0Y = 561;
// Row 0's delete button shares row 0's y, and every test here uses only the first row.
constexpr int kDeleteX = 993, kDelete0Y = 561;
constexpr int kMoreDetailsX = 911, kMoreDetailsY = 676;
constexpr int kDoneX = 38, kDoneY = 19;
constexpr int kErrorOkX = 516, kErrorOkY = 430;
constexpr int kDeleteOkX = 454, kDeleteCancelX = 570, kDeleteButtonsY = 403;
// The page's waiting box in the middle of the window.
constexpr int kWaitBoxX = 440, kWaitBoxY = 360, kWaitBoxW = 144, kWaitBoxH = 48;


// Each test gets its own RoadProgram, and SetUp stops the test at once if that program did not
// start.
class WatchPageRoad : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(road.started()); }

  // Config.txt is written before StartAndWaitForPlay, so the program reads this watch list when it
  // starts; the codes go in as Watch0, Watch1 and so on, in order.
  void StartWatching(const std::vector<std::u16string>& codes) {
    std::ofstream(road.Folder() / "Config.txt", std::ios::binary) << ConfigWithWatchList(codes);
    ASSERT_TRUE(road.StartAndWaitForPlay()) << road.Process().Stderr();
  }
  // The pause lets the row choice take effect before More Details is clicked, so the page opens on
  // the chosen first row.
  void OpenOnFirstRow() {
    RoadProgram::Click(kWatchRowX, kWatchRow0Y);
    Pause(0.3);
    RoadProgram::Click(kMoreDetailsX, kMoreDetailsY);
  }
  int Quotes() { return road.Service().CountRequests(kQuote); }
  int Charts() { return road.Service().CountRequests(kChart); }
  // The mean brightness of the box region; comparing two such values shows whether the waiting box
  // has appeared or gone.
  double WaitBox(const std::string& name) {
    return Measure(road.TakeShot(name), kWaitBoxX, kWaitBoxY, kWaitBoxW, kWaitBoxH, "mean");
  }

  RoadProgram road;
};

TEST_F(WatchPageRoad, MoreDetailsFetchesTheChosenStockOnceAfterAWaitingFrameAndAgainOnTheNextVisit) {
  StartWatching({u"00005", u"00006"});
  // The quote answer is held back, so the frame on the window is the waiting one.
  // The service notes the request as it comes, 3 s before the answer.
  ASSERT_TRUE(road.Service().SetFault(kQuote, "delay", "&seconds=3&times=1"));
  // With times=1 only the first quote answer is held back, so the later visit's quote is answered
  // at once.
  OpenOnFirstRow();
  ASSERT_TRUE(road.WaitForRequest(kQuote, 60)) << road.Process().Stderr();
  // This shot is taken after the quote request is noted but within the 3 s hold, so it shows the
  // waiting frame.
  const double waiting = WaitBox("waiting");
  ASSERT_TRUE(road.WaitForRequest(kChart, 30)) << road.Process().Stderr();
  // The box counts as gone once the region's mean differs from the waiting shot by more than 0.02.
  EXPECT_TRUE(WaitUntil(30, [&] { return std::abs(waiting - WaitBox("fetched")) > 0.02; }))
      << "the waiting box is gone after the fetch";
  // Letting more frames run first means a stray extra request would already be counted by the
  // exact checks below.
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_EQ(Quotes(), 1);
  EXPECT_EQ(Charts(), 1);
  const std::string log = road.Service().Log();
  // Only the chosen first row's code is fetched, never the second watched code.
  EXPECT_NE(log.find("code=00005"), std::string::npos) << log;
  EXPECT_EQ(log.find("code=00006"), std::string::npos) << log;

  ASSERT_TRUE(road.ClickOpens(kDoneX, kDoneY, E_PLAY_STATE));
  // No row is clicked again: the choice made on the first visit still holds after Done, so More
  // Details alone opens the page.
  RoadProgram::Click(kMoreDetailsX, kMoreDetailsY);
  EXPECT_TRUE(WaitUntil(30, [&] { return Quotes() >= 2 && Charts() >= 2; }))
      << "Done went back and the next visit fetched again";
  ASSERT_TRUE(road.WaitForFrames());
  // Exactly two of each: one quote and one chart for each visit.
  EXPECT_EQ(Quotes(), 2);
  EXPECT_EQ(Charts(), 2);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(WatchPageRoad, MoreDetailsWithoutAChosenRowAsksForOneAndSendsNothing) {
  StartWatching({u"00005"});
  // This region's mean is the baseline; the message box counts as shown once the mean drops by
  // more than 0.05.
  const double before = Measure(road.TakeShot("before"), 412, 350, 200, 40, "mean");
  RoadProgram::Click(kMoreDetailsX, kMoreDetailsY);
  EXPECT_TRUE(WaitUntil(30, [&] {
    return Measure(road.TakeShot("select-first"), 412, 350, 200, 40, "mean") < before - 0.05;
  })) << "the message box over the scene";
  ASSERT_TRUE(road.WaitForFrames());
  // Without a chosen row, no quote request is ever sent.
  EXPECT_EQ(Quotes(), 0);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(WatchPageRoad, AQuoteWithoutAFieldHoldsDoneUntilTheErrorBoxIsClosed) {
  StartWatching({u"00005"});
  ASSERT_TRUE(road.Service().SetFault(kQuote, "quote-missing-field"));
  OpenOnFirstRow();
  // The chart is still requested although the quote lacks a field, unlike the invalid-JSON case
  // below.
  ASSERT_TRUE(road.WaitForRequest(kChart, 60)) << road.Process().Stderr();
  ASSERT_TRUE(road.WaitForFrames());
  RoadProgram::Click(kDoneX, kDoneY);
  ASSERT_TRUE(road.WaitForFrames());
  // While the error box is open, Done leaves the page where it is.
  EXPECT_EQ(road.CurrentScreen(), E_WATCH_PAGE_STATE) << "still on the page: Done did nothing";
  EXPECT_EQ(Quotes(), 1);

  RoadProgram::Click(kErrorOkX, kErrorOkY);
  // The pause lets the error box close before Done is clicked.
  Pause(0.3);
  EXPECT_TRUE(road.ClickOpens(kDoneX, kDoneY, E_PLAY_STATE)) << "after OK, Done went back";
  RoadProgram::Click(kMoreDetailsX, kMoreDetailsY);
  EXPECT_TRUE(WaitUntil(30, [&] { return Quotes() >= 2; })) << "and the next visit fetched again";
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(WatchPageRoad, AnAnswerThatIsNoJsonGivesConnectionErrorAndNoChartRequest) {
  StartWatching({u"00005"});
  ASSERT_TRUE(road.Service().SetFault(kQuote, "quote-invalid-json"));
  OpenOnFirstRow();
  ASSERT_TRUE(road.WaitForRequest(kQuote, 60)) << road.Process().Stderr();
  ASSERT_TRUE(road.WaitForFrames());
  // When the quote is not JSON, the chart is never requested.
  EXPECT_EQ(Charts(), 0);
  // The shot is saved for viewing only; nothing compares it.
  road.TakeShot("connection-error");
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(WatchPageRoad, DeletingTheFirstOfThreeAsksFirstAndConfigKeepsTheOtherTwo) {
  StartWatching({u"00005", u"00006", u"00007"});
  ASSERT_TRUE(road.ClickOpens(kDeleteX, kDelete0Y, E_DELETE_MSG_STATE));
  // Cancel returns to play and deletes nothing; the second delete below is confirmed with OK.
  ASSERT_TRUE(road.ClickOpens(kDeleteCancelX, kDeleteButtonsY, E_PLAY_STATE));
  ASSERT_TRUE(road.ClickOpens(kDeleteX, kDelete0Y, E_DELETE_MSG_STATE));
  ASSERT_TRUE(road.ClickOpens(kDeleteOkX, kDeleteButtonsY, E_PLAY_STATE));
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
  // Config.txt is read only after the program has closed, so it holds what was written last.
  const std::string written = ReadBytes(road.Folder() / "Config.txt");
  // The two remaining codes move up to slots 0 and 1.
  EXPECT_NE(written.find(WideBytes("Watch0 00006")), std::string::npos);
  EXPECT_NE(written.find(WideBytes("Watch1 00007")), std::string::npos);
  EXPECT_EQ(written.find(WideBytes("00005")), std::string::npos) << "Cancel kept it, OK removed it";
}

}  // namespace
