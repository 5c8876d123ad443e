// A check in a child: its answer comes back, and a child that never ends or
// whose check throws fails the test instead of holding or running the suite.
#include "tests/support/bounded_child.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Tells through a pipe whether the test framework went on in a process other
// than the one that made it, and ends that process there.
class FrameworkInAnotherProcess : public testing::EmptyTestEventListener {
 public:
  explicit FrameworkInAnotherProcess(int pipe_end) : parent_(getpid()), pipe_end_(pipe_end) {}
  void OnTestEnd(const testing::TestInfo&) override { Tell(); }
  void OnTestStart(const testing::TestInfo&) override { Tell(); }

 private:
  void Tell() {
    if (getpid() == parent_) return;
    [[maybe_unused]] const ssize_t told = write(pipe_end_, "!", 1);
    _exit(3);
  }
  const pid_t parent_;
  const int pipe_end_;
};

TEST(BoundedChild, TellsWhetherTheCheckPassed) {
  EXPECT_TRUE(PassesInAChild([] { return true; }));
  EXPECT_FALSE(PassesInAChild([] { return false; }));
}

TEST(BoundedChild, AChildThatNeverEndsIsStoppedAndFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(PassesInAChild([]() -> bool { for (;;) pause(); }, 1)),
                          "the child was stopped");
}

TEST(BoundedChild, ACheckThatThrowsEndsTheChildWithAFailure) {
  int pipe_ends[2];
  ASSERT_EQ(pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK), 0);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  auto* watcher = new FrameworkInAnotherProcess(pipe_ends[1]);
  listeners.Append(watcher);
  EXPECT_FALSE(PassesInAChild([]() -> bool { throw std::runtime_error("the check threw"); }));
  delete listeners.Release(watcher);
  char told = 0;
  EXPECT_LT(read(pipe_ends[0], &told, 1), 0) << "the test framework went on in the child";
  close(pipe_ends[0]);
  close(pipe_ends[1]);
}

}  // namespace
