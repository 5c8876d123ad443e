/*
 * Tests a fixed-step frame timer: Advance takes the absolute time in seconds and returns how many
 * 1/60 s steps to run. The first call only sets the start. A stall runs at most four steps and
 * drops the rest, while a smaller gap carries its remainder to the next frame.
 */
#include "engine/frame_timer.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FrameTimer, StepsPerFrame) {
  struct Case {
    const char* name;
    std::vector<double> frame_times;
    std::vector<int> expected_steps;
  };
  // At 1/120 s apart, each frame adds half a step: 0, then 1/60 s in total gives one step, and so
  // on. A gap of 0.02 s gives one step and leaves 0.02 − 0.01667 = 0.00333 s.
  const Case cases[] = {
      {"first frame runs no step", {0.0}, {0}},
      {"a 0.5 s stall runs exactly four steps", {0.0, 0.5}, {0, 4}},
      {"a 0.02 s gap runs one step", {0.0, 0.02}, {0, 1}},
      {"frames 1/120 s apart alternate", {0.0, 1 / 120.0, 2 / 120.0, 3 / 120.0, 4 / 120.0}, {0, 0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    CFrameTimer timer;
    std::vector<int> steps;
    for (double t : c.frame_times) steps.push_back(timer.Advance(t));
    EXPECT_EQ(steps, c.expected_steps) << c.name;
  }
}

TEST(FrameTimer, RemainderCarriesOver) {
  CFrameTimer stall;
  stall.Advance(0.0);
  stall.Advance(0.5);
  EXPECT_NEAR(stall.Remainder(), 0.0, 1e-12) << "the rest of a stall is dropped";

  CFrameTimer gap;
  gap.Advance(0.0);
  gap.Advance(0.02);
  EXPECT_NEAR(gap.Remainder(), 0.02 - 1.0 / 60.0, 1e-12);
}

TEST(FrameTimer, StaysExactAfterDaysOfRunning) {
  // A 32-bit float of the frame time would stutter here; a double does not.
  CFrameTimer timer;
  // Twelve days is 1,036,800 s. At that size a float's spacing is 0.0625 s, wider than a 1/60 s
  // frame.
  const double start = 12 * 24 * 3600.0;
  timer.Advance(start);
  int steps = 0;
  for (int frame = 1; frame <= 600; ++frame) steps += timer.Advance(start + frame / 60.0);
  // The tolerance of one allows for rounding at the first and last frame boundary.
  EXPECT_NEAR(steps, 600, 1);
}
