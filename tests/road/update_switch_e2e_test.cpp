// The bottom bar's Update end to end: the "Updating" box is on the window
// while the one data-set request runs, and a failed first attempt is tried
// again after a new logon, its report left in the message box over the play
// screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/road/road_program.h"

namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

constexpr char kDataSet[] = "data/hkmainboard.json";
constexpr char kLogon[] = "service/GenLogonToken";

// Window pixels: the bottom bar's "Update", the waiting box (5 x 1.5 units)
// and the message box (7.1 x 2.5 units), both at the centre.
constexpr int kUpdateX = 102, kUpdateY = 730;
constexpr int kWaitingBoxX = 420, kWaitingBoxY = 356, kWaitingBoxW = 184, kWaitingBoxH = 56;
constexpr int kMessageBoxX = 412, kMessageBoxY = 350, kMessageBoxW = 200, kMessageBoxH = 40;
constexpr int kMessageLineY = 346;  // the first line's row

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
    return WaitUntil(60, [&] { return UpdateRequests().size() >= count; });
  }
  fs::path Shot(const std::string& name) const { return road.Folder() / (name + ".png"); }
  bool MessageBoxShown(const std::string& name) {
    road.Screenshot(Shot(name));
    return Measure(Shot(name), kMessageBoxX, kMessageBoxY, kMessageBoxW, kMessageBoxH, "mean") < 0.8;
  }

  RoadProgram road;
};

TEST_F(UpdateRoad, UpdatingShowsWhileTheOneDataSetRequestRuns) {
  ASSERT_TRUE(road.Service().SetFault(kDataSet, "delay", "&seconds=5&times=1"));
  road.Service().ClearLog();
  RoadProgram::Click(kUpdateX, kUpdateY);
  Pause(2);
  road.Screenshot(Shot("updating"));
  const fs::path updating = Shot("updating");
  EXPECT_LT(Measure(updating, kWaitingBoxX, kWaitingBoxY, kWaitingBoxW, kWaitingBoxH, "mean"), 0.5) << "the box";
  EXPECT_GT(Measure(updating, kWaitingBoxX, kWaitingBoxY + 20, kWaitingBoxW, 30, "maxima"), 0.9) << "its text";

  // The answer comes 5 s after the request.
  const auto box_gone = [&] {
    road.Screenshot(Shot("updated"));
    return Measure(Shot("updated"), kWaitingBoxX, kWaitingBoxY, kWaitingBoxW, kWaitingBoxH, "mean") > 0.5;
  };
  EXPECT_TRUE(WaitUntil(60, box_gone)) << "back on the play screen";
  Pause(1);
  EXPECT_EQ(UpdateRequests(), Paths{kDataSet});
  EXPECT_FALSE(MessageBoxShown("updated"));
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
    Pause(2);
    EXPECT_EQ(UpdateRequests(), (Paths{kDataSet, kDataSet, kLogon, kDataSet}));
    EXPECT_EQ(MessageBoxShown(std::string("after-") + c.mode), c.reported);
    if (c.reported) {
      EXPECT_GT(Measure(Shot(std::string("after-") + c.mode), kMessageBoxX, kMessageLineY, kMessageBoxW, 20, "maxima"),
                0.9)
          << "the report's line inside the box";
    }
    RunCommand("xdotool key Return");
    Pause(0.5);
    EXPECT_FALSE(MessageBoxShown(std::string("closed-") + c.mode));
  }
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

}  // namespace
