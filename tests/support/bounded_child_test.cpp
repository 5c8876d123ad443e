// A check in a child: its answer comes back, and a child that never ends
// fails the test within its deadline instead of holding the suite.
#include "tests/support/bounded_child.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(BoundedChild, TellsWhetherTheCheckPassed) {
  EXPECT_TRUE(PassesInAChild([] { return true; }));
  EXPECT_FALSE(PassesInAChild([] { return false; }));
}

TEST(BoundedChild, AChildThatNeverEndsIsStoppedAndFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(PassesInAChild([]() -> bool { for (;;) pause(); }, 1)),
                          "the child was stopped");
}

}  // namespace
