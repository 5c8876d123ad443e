/*
 * Runs the drawing program as a child process, drives its window with xdotool mouse input, and
 * checks the lines the program prints. SetUp waits for "ready". TearDown sends SIGTERM and then
 * expects exit status 0 and a "stopped" line. Events keeps, in printed order, only the lines after
 * "ready" that match the given prefixes, so each test compares whole event sequences.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace {

// The program's window lies at the screen's top-left corner, so screen and
// window pixels agree. Button "PushButton" centre: (282, 230); slider handle
// "Slider": (512, 538); nothing at (900, 700).
class DrawingProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<ChildProcess>(std::vector<std::string>{KAVLEN_DRAWING_TEST_APP});
    // Input sent before "ready" could reach the program before its first screen exists; if the
    // line never comes, the output so far goes into the failure message.
    ASSERT_TRUE(WaitUntil(kPatienceSeconds, [&] { return HasLine("ready"); })) << app->Stdout() << app->Stderr();
  }
  void TearDown() override {
    app->Signal(SIGTERM);
    ASSERT_TRUE(app->WaitForExit(kPatienceSeconds));
    EXPECT_EQ(app->Status(), 0) << app->Stderr();
    EXPECT_TRUE(HasLine("stopped"));
  }

  // Reads the child's whole stdout again on each call, so the polling predicates see lines printed
  // since the last check.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream out(app->Stdout());
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
  }
  bool HasLine(const std::string& wanted) const {
    for (const auto& line : Lines()) {
      if (line == wanted) return true;
    }
    return false;
  }
  // The lines after "ready" that start with one of the prefixes.
  std::vector<std::string> Events(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> events;
    bool ready = false;
    for (const auto& line : Lines()) {
      if (line == "ready") ready = true;
      for (const auto& prefix : prefixes) {
        if (ready && line.compare(0, prefix.size(), prefix) == 0) events.push_back(line);
      }
    }
    return events;
  }
  // Runs xdotool; "press" and "release" leave two frames' time around them.
  static void Xdotool(const std::string& arguments) { RunCommand("xdotool " + arguments + " 2>&1"); }
  static void Press(int x, int y) {
    Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.05 mousedown 1 sleep 0.05");
  }
  static void Release() { Xdotool("mouseup 1 sleep 0.05"); }

  std::unique_ptr<ChildProcess> app;
};

TEST_F(DrawingProgram, ClickOnAnOverlayButtonPushesAScreen) {
  // At 38.4 pixels per overlay unit (768 rows over a half-height of 10), overlay (-6, 4) lands at
  // x 512 - 230.4 = 281.6 and 537.6 rows up, which is about row 230 from the top.
  Press(282, 230);
  Release();
  // Both conditions are polled together, since the screen line and the release line can arrive at
  // different times.
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, [&] { return HasLine("screen Pushed") && !Events({"release"}).empty(); }))
      << app->Stdout();
  EXPECT_EQ(Events({"click", "selected", "release"}),
            (std::vector<std::string>{"click 282 230", "selected PushButton", "release 282 230"}))
      << "the application sees the raw click before the selection";
}

TEST_F(DrawingProgram, DoubleClickArrivesAsClickReleaseDoubleClickRelease) {
  // Two clicks 80 ms apart over empty window space at (900, 700).
  Xdotool("mousemove 900 700 sleep 0.05 click --repeat 2 --delay 80 1 sleep 0.05");
  // The second release is the last line this input should produce.
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, [&] { return Events({"release"}).size() == 2; })) << app->Stdout();
  EXPECT_EQ(Events({"click", "release", "double-click"}),
            (std::vector<std::string>{"click 900 700", "release 900 700", "double-click", "release 900 700"}));
  EXPECT_FALSE(HasLine("screen Pushed"));
}

TEST_F(DrawingProgram, SliderDragPublishesValuesStrictlyInsideTheRange) {
  Press(512, 538);
  // The handle's range ends at overlay x 5, which is pixel 512 + 192 = 704, so the moves to 560,
  // 640 and 700 stay inside while 760 and 1000 overshoot.
  for (const int x : {560, 640, 700, 760, 1000}) Xdotool("mousemove " + std::to_string(x) + " 538 sleep 0.05");
  Release();
  // Any value printed for this move would break the count of three below.
  Xdotool("mousemove 300 538 sleep 0.1");  // after the release: no more values
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, [&] { return Events({"release"}).size() == 1; })) << app->Stdout();
  const auto values = Events({"slider"});
  ASSERT_EQ(values.size(), 3u) << app->Stdout() << "560, 640 and 700 lie in the range; 760 and 1000 beyond it";
  for (const auto& line : values) {
    // Skips the seven characters of "slider ".
    const double value = std::atof(line.c_str() + 7);
    EXPECT_GT(value, 0.0) << line;
    EXPECT_LT(value, 1.0) << line;
  }
}

}  // namespace
