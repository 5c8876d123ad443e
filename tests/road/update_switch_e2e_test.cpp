// The bottom bar's Update end to end: the "Updating" box is on the window
// while the one data-set request runs, and a failed first attempt is tried
// again after a new logon, its report left in the message box over the play
// screen. The title tabs: a data set not shown yet is asked for once, and one
// already seen is shown again from its saved view.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "tests/road/input_drivers.h"
#include "tests/road/market_dialogs.h"
#include "tests/road/road_program.h"
#include "tests/road/screen_pixels.h"

namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

constexpr char kDataSet[] = "data/hkmainboard.json";
constexpr char kLogon[] = "service/GenLogonToken";

// Window pixels: the bottom bar's "Update", the waiting box (5 x 1.5 units at
// the centre), a strip at the left edge of the message box (7.1 x 2.5 units,
// reaching beyond the waiting box) and the row of the message's first line.
constexpr int kUpdateX = 102, kUpdateY = 730;
constexpr int kWaitingBoxX = 420, kWaitingBoxY = 356, kWaitingBoxW = 184, kWaitingBoxH = 56;
constexpr int kMessageEdgeX = 382, kMessageEdgeY = 345, kMessageEdgeW = 28, kMessageEdgeH = 80;
constexpr int kMessageLineY = 346, kMessageLineH = 20;

class UpdateRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(road.started());
    ASSERT_TRUE(road.StartAndWaitForPlay()) << road.Process().Stderr();
  }

  // The data-set requests and logons since the log was last cleared.
  Paths UpdateRequests() {
    Paths paths;
    for (const std::string& path : road.Service().RequestedPaths()) {
      if (path == kDataSet || path.rfind(kLogon, 0) == 0) paths.push_back(path);
    }
    return paths;
  }
  bool WaitForUpdateRequests(size_t count) {
    return WaitUntil(120, [&] { return UpdateRequests().size() >= count; });
  }

  static bool Dark(const fs::path& shot, int x, int y, int w, int h) { return Measure(shot, x, y, w, h, "mean") < 0.5; }
  static bool WaitingBoxIn(const fs::path& shot) {
    return Dark(shot, kWaitingBoxX, kWaitingBoxY, kWaitingBoxW, kWaitingBoxH);
  }
  static bool MessageBoxIn(const fs::path& shot) {
    return Dark(shot, kMessageEdgeX, kMessageEdgeY, kMessageEdgeW, kMessageEdgeH);
  }
  // Waits until the update is over: the waiting box gone, or the message box
  // over the play screen; the screenshot that showed it.
  fs::path WaitForTheEnd(const std::string& name) {
    fs::path shot;
    WaitUntil(120, [&] {
      shot = road.TakeShot(name);
      return MessageBoxIn(shot) || !WaitingBoxIn(shot);
    });
    return shot;
  }

  RoadProgram road;
};

TEST_F(UpdateRoad, UpdatingShowsWhileTheOneDataSetRequestRuns) {
  ASSERT_TRUE(road.Service().SetFault(kDataSet, "delay", "&seconds=8&times=1"));
  road.Service().ClearLog();
  RoadProgram::Click(kUpdateX, kUpdateY);
  // The answer comes 8 s after the request: the box stays meanwhile.
  ASSERT_TRUE(WaitForUpdateRequests(1)) << road.Service().Log();
  const fs::path updating = road.TakeShot("updating");
  EXPECT_TRUE(WaitingBoxIn(updating));
  EXPECT_GT(Measure(updating, kWaitingBoxX, kWaitingBoxY + 20, kWaitingBoxW, 30, "maxima"), 0.9) << "its text";
  EXPECT_FALSE(MessageBoxIn(updating));

  const fs::path updated = WaitForTheEnd("updated");
  EXPECT_FALSE(WaitingBoxIn(updated)) << "back on the play screen";
  EXPECT_FALSE(MessageBoxIn(updated));
  ASSERT_TRUE(road.WaitForScreen(E_PLAY_STATE));
  EXPECT_EQ(UpdateRequests(), Paths{kDataSet});
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

// A failed attempt asks twice (the document, then the same address as plain
// text). Only a proxy's page is reported; the report stays when the second
// attempt succeeds.
TEST_F(UpdateRoad, AFailedFirstAttemptIsFollowedByALogonAndOneMoreAttempt) {
  struct Case {
    const char* mode;
    bool reported;
  };
  for (const Case& c : {Case{"500", false}, Case{"proxy-not-retrieved", true}}) {
    SCOPED_TRACE(c.mode);
    ASSERT_TRUE(road.Service().SetFault(kDataSet, c.mode, "&times=2"));
    road.Service().ClearLog();
    RoadProgram::Click(kUpdateX, kUpdateY);
    ASSERT_TRUE(WaitForUpdateRequests(4)) << road.Service().Log();
    const fs::path after = WaitForTheEnd(std::string("after-") + c.mode);
    EXPECT_EQ(MessageBoxIn(after), c.reported);
    if (c.reported) {
      EXPECT_GT(Measure(after, kWaitingBoxX, kMessageLineY, kWaitingBoxW, kMessageLineH, "maxima"), 0.9)
          << "the report's line inside the box";
    }
    ASSERT_TRUE(road.WaitForScreen(E_PLAY_STATE));
    EXPECT_EQ(UpdateRequests(), (Paths{kDataSet, kDataSet, kLogon, kDataSet}));
    Keys("Return");
    EXPECT_TRUE(WaitUntil(30, [&] { return !MessageBoxIn(road.TakeShot(std::string("closed-") + c.mode)); }));
  }
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

// SIGTERM while the update's answer is held ends the request and the
// program within seconds, with no logon or second attempt after it; the
// watch lists, read by the load, are written to Config.txt as on any quit.
TEST_F(UpdateRoad, SigtermDuringTheUpdateEndsTheProgramWithinSecondsAndWritesConfig) {
  ASSERT_TRUE(road.Service().SetFault(kDataSet, kHoldingFault, kHeldAnswer));
  road.Service().ClearLog();
  RoadProgram::Click(kUpdateX, kUpdateY);
  ASSERT_TRUE(WaitForUpdateRequests(1)) << road.Service().Log();
  Pause(1);
  road.Process().Signal(SIGTERM);
  ASSERT_TRUE(road.Process().WaitForExit(kQuitEndSeconds)) << "still running after SIGTERM";
  EXPECT_EQ(road.Process().Status(), 0) << road.Process().Stderr();
  EXPECT_EQ(UpdateRequests(), Paths{kDataSet}) << road.Service().Log();
  EXPECT_NE(ReadBytes(road.Folder() / "Config.txt").find(WideBytes("Dataset hkmainboard")), std::string::npos);
}

// The first data set keeps its tab through the import, and with it the view
// the load made: a switch back to it asks for nothing, as for a data set that
// a switch has downloaded.
TEST_F(UpdateRoad, OnlyATabOfADataSetNotSeenYetSendsARequest) {
  using namespace market_dialogs;
  ASSERT_TRUE(WaitUntilPlayTakesPresses(road)) << road.Process().Stdout();
  ASSERT_TRUE(ImportSecondDataSet(road)) << road.Process().Stdout();
  const auto data_set_requests = [&] {
    Paths paths;
    for (const std::string& path : road.Service().RequestedPaths()) {
      if (path.rfind("data/", 0) == 0 && path.rfind("data/toc", 0) != 0) paths.push_back(path);
    }
    return paths;
  };
  const auto switches = [](const std::string& output) {
    return Count(output, "Downloading Item: ") + Count(output, "Cached Item: ");
  };
  struct Step {
    int tab;
    const char* line;  // what the switch writes; none for the current tab
    Paths requests;
  };
  const Step steps[] = {
      {0, nullptr, {}},
      {1, "Downloading Item: hkgrowth\n", {"data/hkgrowth.json"}},
      {0, "Cached Item: hkmainboard\n", {}},
      {1, "Cached Item: hkgrowth\n", {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string("tab ") + std::to_string(step.tab));
    road.Service().ClearLog();
    const std::string before = road.Process().Stdout();
    RoadProgram::Click(TabCentreX(step.tab), kTabCentreY);
    if (step.line) {
      ASSERT_TRUE(WaitUntil(120, [&] { return Count(road.Process().Stdout(), step.line) > Count(before, step.line); }))
          << road.Process().Stdout();
    }
    // A press the play screen answers comes after the switch is over.
    ASSERT_TRUE(WaitUntilPlayTakesPresses(road)) << road.Process().Stdout();
    const std::string output = road.Process().Stdout();
    EXPECT_EQ(switches(output), switches(before) + (step.line ? 1 : 0)) << output;
    EXPECT_EQ(data_set_requests(), step.requests) << road.Service().Log();
  }
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

}  // namespace
