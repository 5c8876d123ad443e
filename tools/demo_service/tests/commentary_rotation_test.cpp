/*
 * Checks that CommentaryRotation's turn counts whole periods since the clock's start, using a
 * hand-set clock: with 30 s periods, 29 s gives turn 0, 30 s gives turn 1 and 3000 s gives turn
 * 100.
 */
#include <gtest/gtest.h>

#include "tools/demo_service/commentary_rotation.h"

namespace demo_service {
namespace {

TEST(CommentaryRotation, MovesOnOncePerPeriodFromTheStart) {
  CommentaryRotation::Clock::time_point now{};
  const CommentaryRotation rotation(30, [&now] { return now; });
  const struct {
    int seconds;
    std::size_t turn;
  } cases[] = {{0, 0}, {29, 0}, {30, 1}, {59, 1}, {60, 2}, {3000, 100}};
  for (const auto& c : cases) {
    now = CommentaryRotation::Clock::time_point{} + std::chrono::seconds(c.seconds);
    EXPECT_EQ(rotation.Turn(), c.turn) << c.seconds << " s";
  }
}

}  // namespace
}  // namespace demo_service
