// Wall time from process start to the first splash frame on screen, against
// the same program ending right after SDL and OpenGL start; the median of a
// number of runs of each. Run under Xvfb: tools/bench/start/run.sh.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

// Seconds from spawning the probe to its exit; negative when it failed.
double TimeProbe(const char* mode) {
  char* argv[] = {const_cast<char*>(START_PROBE), const_cast<char*>(mode), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, START_PROBE, nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

double Median(const char* mode, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double seconds = TimeProbe(mode);
    if (seconds < 0) {
      std::fprintf(stderr, "the %s probe failed\n", mode);
      std::exit(1);
    }
    times.push_back(seconds);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 11;
  setenv("KAVLEN_FATAL_NO_DIALOG", "1", 1);
  const double window = Median("window", runs);
  const double splash = Median("splash", runs);
  std::printf("SDL and OpenGL start:         %.3f s (median of %d)\n", window, runs);
  std::printf("start to first splash frame:  %.3f s (goal < 0.5 s), %.3f s more\n", splash, splash - window);
  return 0;
}
