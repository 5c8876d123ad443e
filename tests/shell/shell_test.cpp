/*
 * Runs the shell test application as a child process and checks its stdout, stderr and exit
 * status. Environment settings make it quit after a given number of steps, raise SIGTERM during a
 * given step, or fail a fatal check in Init. Other cases point it at a display that cannot be
 * reached, or check the window's size and title with xdotool. Order is checked through the
 * position of printed lines: the application's destructor line must come before the input
 * manager's.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include "tests/support/child_process.h"

namespace {

// The application's path is fixed when the test is built.
const std::string kTestApplication = KAVLEN_SHELL_TEST_APP;

TEST(Shell, WindowOpensRunsFramesAndClosesInOrder) {
  ChildProcess app({kTestApplication}, {{"KAVLEN_TEST_QUIT_AFTER_STEPS", "30"}});
  ASSERT_TRUE(app.WaitForExit(kPatienceSeconds)) << app.Stdout() << app.Stderr();
  EXPECT_EQ(app.Status(), 0) << app.Stderr();
  const std::string out = app.Stdout();
  for (const char* line : {"test application started\n", "first frame\n", "test application stopped after 30 steps\n",
                           "~IApplication\n", "~CInput\n"}) {
    EXPECT_NE(out.find(line), std::string::npos) << "missing: " << line << "in:\n" << out;
  }
  // Comparing find positions checks the order of the lines: the application is destroyed before
  // the input manager.
  EXPECT_LT(out.find("~IApplication"), out.find("~CInput")) << "the application goes before the managers";
}

TEST(Shell, WindowHasTheFixedClientSizeAndTitle) {
  ChildProcess app({kTestApplication});
  std::string geometry;
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, [&] {
    // The window opens some time after the process starts, so the title search is retried until
    // xdotool prints a geometry.
    geometry = RunCommand("xdotool search --name '^Kavlen-qx$' getwindowgeometry 2>/dev/null");
    return geometry.find("Geometry") != std::string::npos;
  })) << app.Stderr();
  EXPECT_NE(geometry.find("Geometry: 1024x768"), std::string::npos) << geometry;
  app.Signal(SIGTERM);
  ASSERT_TRUE(app.WaitForExit(kPatienceSeconds));
  EXPECT_EQ(app.Status(), 0) << "SIGTERM takes the orderly shutdown";
  EXPECT_NE(app.Stdout().find("~IApplication\n"), std::string::npos);
}

// A quit that comes during an update step (a request it ended) ends the
// frame there: no further step, and nothing the step led to is drawn.
TEST(Shell, SigtermDuringAStepEndsTheLoopBeforeAnotherStepOrFrame) {
  // SIGTERM is raised during step 20, and the application prints how many steps and frames ran
  // after it.
  ChildProcess app({kTestApplication}, {{"KAVLEN_TEST_SIGTERM_IN_STEP", "20"}});
  ASSERT_TRUE(app.WaitForExit(kPatienceSeconds)) << app.Stdout() << app.Stderr();
  EXPECT_EQ(app.Status(), 0) << app.Stderr();
  const std::string out = app.Stdout();
  EXPECT_NE(out.find("after SIGTERM: 0 steps, 0 frames\n"), std::string::npos) << out;
  EXPECT_NE(out.find("~IApplication\n"), std::string::npos) << out;
}

TEST(Shell, FatalCheckEndsTheProcessWithoutADialog) {
  ChildProcess app({kTestApplication}, {{"KAVLEN_TEST_FATAL_IN_INIT", "1"}});
  ASSERT_TRUE(app.WaitForExit(kPatienceSeconds)) << "a fatal check must never wait on a dialog";
  // Death by the abort signal is expected, reported by Status as the negative signal number.
  EXPECT_EQ(app.Status(), -SIGABRT);
  EXPECT_NE(app.Stderr().find("Assertion Failed: test check in Init"), std::string::npos) << app.Stderr();
}

TEST(Shell, ADisplayThatCannotBeReachedEndsTheStartInsteadOfRunningWithoutAWindow) {
  // No server answers on display :999, so the start fails before any window or frame exists.
  ChildProcess app({kTestApplication}, {{"DISPLAY", ":999"}, {"KAVLEN_TEST_QUIT_AFTER_STEPS", "30"}});
  ASSERT_TRUE(app.WaitForExit(kPatienceSeconds));
  EXPECT_EQ(app.Status(), 1) << app.Stdout();
  EXPECT_NE(app.Stderr().find("could not start the video system"), std::string::npos) << app.Stderr();
  EXPECT_NE(app.Stderr().find("set DISPLAY"), std::string::npos) << "says what to do: " << app.Stderr();
  EXPECT_NE(app.Stderr().find("(:999)"), std::string::npos) << "names the display: " << app.Stderr();
  EXPECT_EQ(app.Stdout().find("first frame"), std::string::npos) << "no frame is drawn off screen";
}

}  // namespace
