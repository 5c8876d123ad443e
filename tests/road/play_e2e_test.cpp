// The play screen end to end: the scene area, picking and the delayed
// deselect, dragging and keys, the message box's modality, the watch list
// and the feed refresh, on the real program against the demo service.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/road/road_program.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char kCommentary[] = "tmpjson/getCommentary.json";
constexpr char kAdBox[] = "tmpjson/getAdBox.json";

// Window pixels of the main scene's actors (38.4 pixels a world unit, the
// window's centre at world (0, 0)).
constexpr int kLeftArrowX = 217, kLeftArrowY = 422;
constexpr int kInfoX = 115, kInfoY = 19;
constexpr int kWatchRowX = 870, kWatchRow0Y = 561, kWatchRow1Y = 603;
// Empty scene: inside the scene area, beyond the widest orbit.
constexpr int kEmptyX = 240, kEmptyY = 680;

constexpr char kPressLine[] = "E_MOUSE_LB_CLICK:";
constexpr char kDeselectLine[] = "Planet removed";
constexpr char kMoveLeftLine[] = "MoveLeft x:";

size_t Count(const std::string& text, const std::string& line) {
  size_t count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}


void HoldKey(const char* key) { RunCommand(std::string("xdotool keydown ") + key + " sleep 0.3 keyup " + key); }

class PlayScreen : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(road.started()); }

  // Starts the program and waits until the play screen runs.
  void StartPlaying() {
    ASSERT_TRUE(road.StartAndWaitForPlay()) << road.Process().Stderr();
  }
  size_t Lines(const std::string& line) { return Count(road.Process().Stdout(), line); }
  // Waits a few frames after an action for its lines.
  size_t LinesAfter(const std::string& line) {
    Pause(0.3);
    return Lines(line);
  }
  fs::path Shot(const std::string& name) const { return road.Folder() / (name + ".png"); }

  RoadProgram road;
};

struct ScenePress {
  int x, y;
  bool inside;
};

TEST_F(PlayScreen, APressCountsOnlyInsideTheSceneArea) {
  StartPlaying();
  // All three panels open. Consecutive presses lie far apart, or the second
  // would arrive as a double click.
  const ScenePress presses[] = {
      {500, 139, false}, {225, 300, true}, {500, 140, true}, {224, 300, false},
      {800, 300, true},  {500, 690, true}, {801, 300, false}, {500, 691, false},
  };
  for (const ScenePress& press : presses) {
    SCOPED_TRACE(std::to_string(press.x) + ", " + std::to_string(press.y));
    const size_t before = Lines(kPressLine);
    RoadProgram::Click(press.x, press.y);
    EXPECT_EQ(LinesAfter(kPressLine), before + (press.inside ? 1 : 0));
  }
  RoadProgram::Click(kLeftArrowX, kLeftArrowY);  // folds the left panel
  Pause(0.3);
  const size_t before = Lines(kPressLine);
  RoadProgram::Click(10, 300);
  EXPECT_EQ(LinesAfter(kPressLine), before + 1) << "the folded panel leaves the scene to the window's edge";
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(PlayScreen, DraggingAndHeldKeysMoveTheCamera) {
  StartPlaying();
  RunCommand("xdotool mousemove 500 400 mousedown 1 sleep 0.05 mousemove 505 402 sleep 0.05 "
             "mousemove 530 400 sleep 0.05 mousemove 560 400 sleep 0.05 mouseup 1");
  EXPECT_GE(LinesAfter("MoveLeft x:") + Lines("MoveRight x:"), 1u) << "a drag beyond 10 pixels steps the camera";
  const size_t before = Lines(kMoveLeftLine);
  HoldKey("Left");
  EXPECT_GT(LinesAfter(kMoveLeftLine), before);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(PlayScreen, AWatchedStockIsPickedAndAPlainClickDeselectsItLater) {
  std::ofstream(road.Folder() / "Config.txt", std::ios::binary) << ConfigWithWatchList({u"00005"});
  StartPlaying();
  RoadProgram::Click(kEmptyX, kEmptyY);
  Pause(0.6);
  EXPECT_EQ(Lines(kDeselectLine), 0u) << "nothing selected, nothing to deselect";

  RoadProgram::Click(kWatchRowX, kWatchRow0Y);
  Pause(0.3);
  RoadProgram::Click(kEmptyX, kEmptyY);
  const auto released = Clock::now();
  ASSERT_TRUE(WaitUntil(5, [&] { return Lines(kDeselectLine) == 1; })) << road.Process().Stdout();
  EXPECT_GE(Clock::now() - released, std::chrono::milliseconds(200));

  // A double click cancels its first click's deselect.
  RoadProgram::Click(kWatchRowX, kWatchRow0Y);
  Pause(0.3);
  RunCommand("xdotool mousemove " + std::to_string(kEmptyX) + " " + std::to_string(kEmptyY) +
             " click --repeat 2 --delay 80 1");
  Pause(0.8);
  EXPECT_EQ(Lines(kDeselectLine), 1u);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(PlayScreen, TheMessageBoxHoldsBackKeysAndButtonsUntilEnterClosesIt) {
  std::ofstream(road.Folder() / "Config.txt", std::ios::binary) << ConfigWithWatchList({u"00005", u"99999"});
  StartPlaying();
  RoadProgram::Click(kWatchRowX, kWatchRow1Y);  // a stock the data set lacks: "Stock not found"
  Pause(0.3);
  road.Screenshot(Shot("message-box"));
  EXPECT_LT(Measure(Shot("message-box"), 412, 350, 200, 40, "mean"), 0.8) << "the box over the scene";

  const size_t moves = Lines(kMoveLeftLine);
  HoldKey("Left");
  EXPECT_EQ(LinesAfter(kMoveLeftLine), moves) << "held keys wait for the box";
  RoadProgram::Click(kInfoX, kInfoY);
  Pause(0.5);
  road.Screenshot(Shot("info-refused"));
  EXPECT_LT(Measure(Shot("info-refused"), 850, 120, 150, 500, "mean"), 0.9) << "still the main scene";

  RunCommand("xdotool key Return");
  Pause(0.3);
  HoldKey("Left");
  EXPECT_GT(LinesAfter(kMoveLeftLine), moves);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
  const std::string written = ReadBytes(road.Folder() / "Config.txt");
  EXPECT_NE(written.find(WideBytes("Watch0 00005")), std::string::npos);
  EXPECT_NE(written.find(WideBytes("Watch1 99999")), std::string::npos);
}

// The feeds refresh on their periods while the play screen is current and
// not while a screen pushed over it covers it.
TEST_F(PlayScreen, FeedsRefreshOnTheirPeriodsOnlyWhileThePlayScreenShows) {
  StartPlaying();
  const int commentary = road.Service().CountRequests(kCommentary);
  const int ad_box = road.Service().CountRequests(kAdBox);
  ASSERT_TRUE(WaitUntil(45, [&] { return road.Service().CountRequests(kAdBox) > ad_box; }));
  EXPECT_GT(road.Service().CountRequests(kCommentary), commentary) << road.Service().Log();

  RoadProgram::Click(kInfoX, kInfoY);  // the information screen covers the play screen
  Pause(1);
  const int covered_commentary = road.Service().CountRequests(kCommentary);
  const int covered_ad_box = road.Service().CountRequests(kAdBox);
  Pause(38);
  EXPECT_EQ(road.Service().CountRequests(kCommentary), covered_commentary);
  EXPECT_EQ(road.Service().CountRequests(kAdBox), covered_ad_box);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

}  // namespace
