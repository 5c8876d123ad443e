/*
 * Runs a check in a forked child so that a hang or runaway memory cannot take the test process
 * with it. The parent polls the child every 10 ms without blocking. It kills the child once the
 * deadline passes or its resident memory tops 1 GiB, and fails the test. The check passes only if
 * the child exits normally with status 0.
 */
#include "tests/support/bounded_child.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <thread>

namespace {

// The child's whole life: whatever the check does, the child ends here. An
// exception let out would have the test framework run the suite's later
// tests in the child, beside the parent.
[[noreturn]] void RunCheckAndEnd(const std::function<bool()>& check) {
  bool passed = false;
  try {
    passed = check();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the check threw: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "the check threw\n");
  }
  // _exit ends the child without atexit handlers or flushing the stdio buffers it copied from the
  // parent; stderr is unbuffered, so the messages above are not lost.
  _exit(passed ? 0 : 1);
}

}  // namespace

bool PassesInAChild(const std::function<bool()>& check, double seconds) {
  const pid_t child = fork();
  if (child == 0) RunCheckAndEnd(check);
  if (child < 0) {
    ADD_FAILURE() << "no child process";
    return false;
  }
  // 1 << 30 is 1,073,741,824 bytes, or 1 GiB.
  constexpr long long kMaxChildBytes = 1LL << 30;
  const auto resident_bytes = [child] {
    long long pages = 0, resident = 0;
    // The second field of statm is the resident page count; if the file cannot be read, both
    // values stay 0 and the size check passes.
    std::ifstream("/proc/" + std::to_string(child) + "/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline || resident_bytes() > kMaxChildBytes) {
      kill(child, SIGKILL);
      // The killed child is waited for so that no zombie process is left behind.
      waitpid(child, &status, 0);
      ADD_FAILURE() << "the child was stopped: it ran too long or grew too large";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(WIFEXITED(status)) << status;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
