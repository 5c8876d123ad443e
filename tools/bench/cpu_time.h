#pragma once
// The process's CPU time in seconds (the renderer's threads included), so that
// other work on the machine does not count in a benchmark's figures.
#include <ctime>

inline double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The process CPU time that `work` takes, in milliseconds.
template <typename Work>
double CpuMillisecondsOf(Work&& work) {
  const double start = CpuSeconds();
  work();
  return 1000.0 * (CpuSeconds() - start);
}
