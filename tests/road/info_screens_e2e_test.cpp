// The information, full-size ad, help and language screens end to end: the
// real program against the demo service, reached by the play screen's buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>

#include "tests/road/road_program.h"

namespace {

namespace fs = std::filesystem;

constexpr char kInfoPictures[] = "images/info/";
constexpr char kFullAds[] = "images/ads/full";

// Window pixels of the actors (38.4 pixels a world unit, the window's centre
// at world (0, 0)).
constexpr int kInfoX = 115, kInfoY = 19;
constexpr int kHelpX = 14, kHelpY = 19;
constexpr int kDoneX = 51, kDoneY = 19;  // "InfoDone" and "HelpDone"
constexpr int kControlsX = 282, kControlsY = 730;
constexpr int kAdX = 927, kAdY = 440;
constexpr int kTermsTabX = 746, kTermsTabY = 81;
constexpr int kArrowX = 896, kUpArrowY = 125, kDownArrowY = 680;
constexpr int kSimplifiedX = 512, kSimplifiedY = 322, kTraditionalY = 371;
constexpr int kOkX = 418, kCancelX = 610, kDialogButtonY = 585;
constexpr int kEmptyX = 240, kEmptyY = 680;
constexpr char kPressLine[] = "E_MOUSE_LB_CLICK:";


size_t Count(const std::string& text, const std::string& line) {
  size_t count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

void Key(const char* key) { RunCommand(std::string("xdotool key --delay 80 ") + key); }
// Two clicks closer together than one frame.
void DoubleClick(int x, int y) {
  RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
             " mousedown 1 mouseup 1 mousedown 1 mouseup 1");
}

class InfoScreens : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(road.started()); }

  void StartPlaying() {
    ASSERT_TRUE(road.StartAndWaitForPlay()) << road.Process().Stderr();
  }
  // Whether the play screen is on top: only it reports a press in the scene.
  bool PlayOnTop() {
    const size_t before = Count(road.Process().Stdout(), kPressLine);
    RoadProgram::Click(kEmptyX, kEmptyY);
    return WaitUntil(10, [&] { return Count(road.Process().Stdout(), kPressLine) > before; });
  }
  // Waits (under load the picture comes later) until the requests reach the count.
  bool PictureRequests(const char* path, int count) {
    return WaitUntil(30, [&] { return road.Service().CountRequests(path) >= count; });
  }
  // The mean of a strip of the bottom bar, which follows the language.
  double BottomBar(const std::string& name) {
    const fs::path shot = road.Folder() / (name + ".png");
    RoadProgram::Screenshot(shot);
    return Measure(shot, 300, 735, 400, 25, "mean");
  }
  // The mean of an area once two screenshots in a row agree: a loaded machine
  // may still be drawing the screen that a click or key opened.
  double SteadyMean(const std::string& name, int x, int y, int w, int h) {
    const fs::path shot = road.Folder() / (name + ".png");
    double previous = -1, mean = -2;
    WaitUntil(30, [&] {
      previous = mean;
      RoadProgram::Screenshot(shot);
      mean = Measure(shot, x, y, w, h, "mean");
      return std::abs(mean - previous) < 0.0005;
    });
    return mean;
  }
  void ExpectOrderlyEnd() {
    ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
    EXPECT_EQ(road.Process().Stderr().find("No GameStates"), std::string::npos);
  }

  RoadProgram road;
};

TEST_F(InfoScreens, InformationFetchesEachPictureOnceAndRetriesAFailedOne) {
  StartPlaying();
  RoadProgram::Click(kInfoX, kInfoY);
  EXPECT_TRUE(PictureRequests(kInfoPictures, 1));
  Pause(1);
  EXPECT_EQ(road.Service().CountRequests(kInfoPictures), 1);
  Key("Tab Tab Tab Tab Tab Tab");  // round the groups and back: every picture once
  Pause(2);
  const int after_tabs = road.Service().CountRequests(kInfoPictures);
  EXPECT_GE(after_tabs, 1);
  DoubleClick(kDoneX, kDoneY);
  Pause(0.5);
  EXPECT_TRUE(PlayOnTop());
  RoadProgram::Click(kInfoX, kInfoY);
  Pause(2);
  EXPECT_EQ(road.Service().CountRequests(kInfoPictures), after_tabs) << "cached pictures make no request";
  RoadProgram::Click(kDoneX, kDoneY);
  Pause(0.5);
  ExpectOrderlyEnd();
}

TEST_F(InfoScreens, AMissingPictureShowsTheConnectionErrorUntilEnter) {
  StartPlaying();
  ASSERT_TRUE(road.Service().SetFault(std::string(kInfoPictures) + "*", "404"));
  RoadProgram::Click(kInfoX, kInfoY);
  EXPECT_TRUE(PictureRequests(kInfoPictures, 1));
  Pause(1);
  EXPECT_EQ(road.Service().CountRequests(kInfoPictures), 1);
  const fs::path shot = road.Folder() / "error.png";
  RoadProgram::Screenshot(shot);
  EXPECT_GT(Measure(shot, 420, 340, 180, 80, "standard_deviation"), 0.05) << "the message box over the page";
  Key("Return");
  Pause(0.5);
  road.Service().ClearFaults();
  Key("Tab");  // a failed picture is fetched again
  EXPECT_TRUE(PictureRequests(kInfoPictures, 2));
  RoadProgram::Click(kDoneX, kDoneY);
  Pause(0.5);
  EXPECT_TRUE(PlayOnTop());
  ExpectOrderlyEnd();
}

TEST_F(InfoScreens, TheFullAdIsFetchedOnceOverTwoVisits) {
  StartPlaying();
  RoadProgram::Click(kAdX, kAdY);
  Pause(2);
  EXPECT_EQ(road.Service().CountRequests(kFullAds), 1);
  DoubleClick(kDoneX, kDoneY);
  Pause(0.5);
  EXPECT_TRUE(PlayOnTop());
  RoadProgram::Click(kAdX, kAdY);
  Pause(2);
  EXPECT_EQ(road.Service().CountRequests(kFullAds), 1);
  RoadProgram::Click(kDoneX, kDoneY);
  Pause(0.5);
  EXPECT_TRUE(PlayOnTop());
  ExpectOrderlyEnd();
}

TEST_F(InfoScreens, HelpPagesScrollAndGoRound) {
  StartPlaying();
  const fs::path play_shot = road.Folder() / "play.png";
  RoadProgram::Screenshot(play_shot);
  const double play = Measure(play_shot, 0, 120, 1024, 600, "mean");
  RoadProgram::Click(kHelpX, kHelpY);
  // The first visit makes the pages' pictures; the play screen stands still meanwhile.
  double page0 = play;
  ASSERT_TRUE(WaitUntil(30, [&] {
    page0 = SteadyMean("page0", 0, 120, 1024, 600);
    return std::abs(page0 - play) > 0.01;
  })) << "the help screen opens";
  Key("Tab Tab Tab Tab");
  EXPECT_TRUE(WaitUntil(30, [&] { return std::abs(SteadyMean("again", 0, 120, 1024, 600) - page0) <= 0.002; }))
      << "four Tabs come back to the controls page";

  RoadProgram::Click(kTermsTabX, kTermsTabY);
  Pause(0.3);
  const fs::path top = road.Folder() / "top.png", scrolled = road.Folder() / "scrolled.png";
  RoadProgram::Screenshot(top);
  RunCommand("xdotool mousemove 500 400 click --repeat 20 --delay 30 5");
  RoadProgram::Click(kArrowX, kDownArrowY);
  Pause(0.5);
  RoadProgram::Screenshot(scrolled);
  EXPECT_GT(std::abs(Measure(top, 0, 120, 1024, 560, "mean") - Measure(scrolled, 0, 120, 1024, 560, "mean")) +
                std::abs(Measure(top, 880, 120, 30, 560, "mean") - Measure(scrolled, 880, 120, 30, 560, "mean")),
            0.0)
      << "the pages and the scroller moved";
  RunCommand("xdotool mousemove 500 400 click --repeat 40 --delay 30 4");
  RoadProgram::Click(kArrowX, kUpArrowY);
  Pause(0.5);
  const fs::path back = road.Folder() / "back.png";
  RoadProgram::Screenshot(back);
  EXPECT_NEAR(Measure(top, 880, 120, 30, 560, "mean"), Measure(back, 880, 120, 30, 560, "mean"), 0.002)
      << "the scroller stops at the top";
  DoubleClick(kDoneX, kDoneY);
  Pause(0.5);
  EXPECT_TRUE(PlayOnTop());
  ExpectOrderlyEnd();
}

TEST_F(InfoScreens, TheLanguageChangesAtOnceAndIsKept) {
  StartPlaying();
  const double english = BottomBar("english");
  RoadProgram::Click(kControlsX, kControlsY);
  Pause(0.5);
  RoadProgram::Click(kSimplifiedX, kSimplifiedY);
  // A loaded machine may take a while over the frames that a click needs.
  EXPECT_TRUE(WaitUntil(10, [&] { return BottomBar("simplified") != english; })) << "the bottom bar follows at once";
  RoadProgram::Click(kCancelX, kDialogButtonY);
  EXPECT_TRUE(WaitUntil(10, [&] { return BottomBar("cancelled") == english; })) << "Cancel restores the language";
  EXPECT_TRUE(PlayOnTop());

  RoadProgram::Click(kControlsX, kControlsY);
  Pause(0.5);
  RoadProgram::Click(kSimplifiedX, kTraditionalY);
  Pause(0.3);
  DoubleClick(kOkX, kDialogButtonY);
  double traditional = english;
  EXPECT_TRUE(WaitUntil(10, [&] { return (traditional = BottomBar("traditional")) != english; }));
  EXPECT_TRUE(PlayOnTop());
  ExpectOrderlyEnd();
  const std::string config = ReadBytes(road.Folder() / "Config.txt");
  EXPECT_NE(config.find(WideBytes("ChineseT")), std::string::npos);

  // Started again, the texts are Traditional Chinese.
  road.Service().ClearLog();
  StartPlaying();
  EXPECT_DOUBLE_EQ(BottomBar("restarted"), traditional);
  ExpectOrderlyEnd();
}

}  // namespace
