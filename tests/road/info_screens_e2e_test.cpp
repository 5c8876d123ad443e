// The information, full-size ad, help and language screens end to end: the
// real program against the demo service, reached by the play screen's buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "tests/road/input_drivers.h"
#include "tests/road/road_program.h"
#include "tests/road/screen_pixels.h"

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
constexpr int kBottomBarX = 300, kBottomBarY = 735, kBottomBarW = 400, kBottomBarH = 25;

// Two clicks closer together than one frame.
void DoubleClick(int x, int y) { RoadProgram::Press(x, y, "mouseup 1 mousedown 1 mouseup 1"); }

class InfoScreens : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(road.started()); }

  void StartPlaying() {
    ASSERT_TRUE(road.StartAndWaitForPlay()) << road.Process().Stderr();
  }
  // Waits (under load the picture comes later) until the requests reach the count.
  bool PictureRequests(const char* path, int count) {
    return WaitUntil(30, [&] { return road.Service().CountRequests(path) >= count; });
  }
  // The mean of a strip of the bottom bar, which follows the language, once
  // it meets `wanted`, or after 30 s the last one: a loaded machine may take a
  // while over a click.
  double BottomBarOnce(const std::string& name, const std::function<bool(double)>& wanted) {
    double mean = 0;
    WaitUntil(30, [&] {
      mean = Measure(road.TakeShot(name), kBottomBarX, kBottomBarY, kBottomBarW, kBottomBarH, "mean");
      return wanted(mean);
    });
    return mean;
  }
  // The mean of an area once two screenshots in a row agree: a loaded machine
  // may still be drawing the screen that a click or key opened.
  double SteadyMean(const std::string& name, int x, int y, int w, int h) {
    double previous = -1, mean = -2;
    WaitUntil(30, [&] {
      previous = mean;
      mean = Measure(road.TakeShot(name), x, y, w, h, "mean");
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
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_EQ(road.Service().CountRequests(kInfoPictures), 1);
  Keys("Tab Tab Tab Tab Tab Tab");  // round the groups and back: every picture once
  ASSERT_TRUE(road.WaitForFrames());
  const int after_tabs = road.Service().CountRequests(kInfoPictures);
  EXPECT_GE(after_tabs, 1);
  DoubleClick(kDoneX, kDoneY);
  EXPECT_TRUE(road.PlayOnTop(30));
  ASSERT_TRUE(road.ClickOpens(kInfoX, kInfoY, E_INFO_STATE));
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_EQ(road.Service().CountRequests(kInfoPictures), after_tabs) << "cached pictures make no request";
  RoadProgram::Click(kDoneX, kDoneY);
  EXPECT_TRUE(road.PlayOnTop(30));
  ExpectOrderlyEnd();
}

TEST_F(InfoScreens, AMissingPictureShowsTheConnectionErrorUntilEnter) {
  StartPlaying();
  ASSERT_TRUE(road.Service().SetFault(std::string(kInfoPictures) + "*", "404"));
  RoadProgram::Click(kInfoX, kInfoY);
  EXPECT_TRUE(PictureRequests(kInfoPictures, 1));
  EXPECT_TRUE(WaitUntil(30, [&] {
    return Measure(road.TakeShot("error"), 420, 340, 180, 80, "standard_deviation") > 0.05;
  })) << "the message box over the page";
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_EQ(road.Service().CountRequests(kInfoPictures), 1);
  Keys("Return");
  road.Service().ClearFaults();
  Keys("Tab");  // a failed picture is fetched again
  EXPECT_TRUE(PictureRequests(kInfoPictures, 2));
  RoadProgram::Click(kDoneX, kDoneY);
  EXPECT_TRUE(road.PlayOnTop(30));
  ExpectOrderlyEnd();
}

TEST_F(InfoScreens, TheFullAdIsFetchedOnceOverTwoVisits) {
  StartPlaying();
  RoadProgram::Click(kAdX, kAdY);
  EXPECT_TRUE(PictureRequests(kFullAds, 1));
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_EQ(road.Service().CountRequests(kFullAds), 1);
  DoubleClick(kDoneX, kDoneY);
  EXPECT_TRUE(road.PlayOnTop(30));
  ASSERT_TRUE(road.ClickOpens(kAdX, kAdY, E_AD_BOX_STATE));
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_EQ(road.Service().CountRequests(kFullAds), 1);
  RoadProgram::Click(kDoneX, kDoneY);
  EXPECT_TRUE(road.PlayOnTop(30));
  ExpectOrderlyEnd();
}

TEST_F(InfoScreens, HelpPagesScrollAndGoRound) {
  StartPlaying();
  ASSERT_TRUE(road.ClickOpens(kHelpX, kHelpY, E_HELP_STATE));
  const double page0 = SteadyMean("page0", 0, 120, 1024, 600);
  Keys("Tab Tab Tab Tab");
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_TRUE(WaitUntil(30, [&] { return std::abs(SteadyMean("again", 0, 120, 1024, 600) - page0) <= 0.002; }))
      << "four Tabs come back to the controls page";

  RoadProgram::Click(kTermsTabX, kTermsTabY);
  ASSERT_TRUE(WaitUntil(30, [&] { return std::abs(SteadyMean("top", 0, 120, 1024, 600) - page0) > 0.002; }))
      << "the terms page";
  const fs::path top = road.Folder() / "top.png";
  const auto moved = [&](const fs::path& shot, int x, int width) {
    return std::abs(Measure(top, x, 120, width, 560, "mean") - Measure(shot, x, 120, width, 560, "mean"));
  };
  Wheel(kWheelBack, 20, {500, 400});
  RoadProgram::Click(kArrowX, kDownArrowY);
  EXPECT_TRUE(WaitUntil(30, [&] {
    const fs::path scrolled = road.TakeShot("scrolled");
    return moved(scrolled, 0, 1024) + moved(scrolled, 880, 30) > 0.0;
  })) << "the pages and the scroller moved";
  Wheel(kWheelForward, 40, {500, 400});
  RoadProgram::Click(kArrowX, kUpArrowY);
  EXPECT_TRUE(WaitUntil(30, [&] {
    return moved(road.TakeShot("back"), 880, 30) <= 0.002;
  })) << "the scroller stops at the top";
  DoubleClick(kDoneX, kDoneY);
  EXPECT_TRUE(road.PlayOnTop(30));
  ExpectOrderlyEnd();
}

TEST_F(InfoScreens, TheLanguageChangesAtOnceAndIsKept) {
  StartPlaying();
  const double english = SteadyMean("english", kBottomBarX, kBottomBarY, kBottomBarW, kBottomBarH);
  const auto is_english = [english](double mean) { return mean == english; };
  const auto is_not_english = [english](double mean) { return mean != english; };
  ASSERT_TRUE(road.ClickOpens(kControlsX, kControlsY, E_CONTROLS_VIEW_STATE));
  RoadProgram::Click(kSimplifiedX, kSimplifiedY);
  EXPECT_NE(BottomBarOnce("simplified", is_not_english), english) << "the bottom bar follows at once";
  RoadProgram::Click(kCancelX, kDialogButtonY);
  EXPECT_DOUBLE_EQ(BottomBarOnce("cancelled", is_english), english);
  EXPECT_TRUE(road.PlayOnTop(30));

  ASSERT_TRUE(road.ClickOpens(kControlsX, kControlsY, E_CONTROLS_VIEW_STATE));
  RoadProgram::Click(kSimplifiedX, kTraditionalY);
  Pause(0.3);
  DoubleClick(kOkX, kDialogButtonY);
  const double traditional = BottomBarOnce("traditional", is_not_english);
  EXPECT_NE(traditional, english);
  EXPECT_TRUE(road.PlayOnTop(30));
  ExpectOrderlyEnd();
  const std::string config = ReadBytes(road.Folder() / "Config.txt");
  EXPECT_NE(config.find(WideBytes("ChineseT")), std::string::npos);

  // Started again, the texts are Traditional Chinese.
  road.Service().ClearLog();
  StartPlaying();
  EXPECT_DOUBLE_EQ(BottomBarOnce("restarted", [traditional](double mean) { return mean == traditional; }),
                   traditional);
  ExpectOrderlyEnd();
}

}  // namespace
