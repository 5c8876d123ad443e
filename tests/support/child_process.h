#pragma once
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// Runs a program as a child process for end-to-end tests, with its stdout and
// stderr captured into files, and ends it if it outlives the test.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra_env = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits up to `seconds` for the child to end; false when it is still running.
  bool WaitForExit(double seconds);
  void Signal(int signal_number);
  bool Exited() const { return m_Finished; }
  // Exit code when it exited normally, -signal when a signal ended it.
  int Status() const { return m_Status; }
  std::string Stdout() const;
  std::string Stderr() const;

 private:
  pid_t m_Pid = -1;
  bool m_Finished = false;
  int m_Status = 0;
  std::string m_Folder;
  std::string m_StdoutPath;
  std::string m_StderrPath;
};

// Runs a shell command and returns its stdout (for xdotool and import).
std::string RunCommand(const std::string& command);
// How long to wait for what a sound program must do (start, draw, end): the
// sanitized programs run many times slower on a loaded 2-core machine, and
// ctest's time-out is what stops a hang.
constexpr double kPatienceSeconds = 300;

// Polls `probe` every 50 ms until it returns true or `seconds` pass.
template <typename Probe>
bool WaitUntil(double seconds, Probe probe);

#include <chrono>
#include <thread>

template <typename Probe>
bool WaitUntil(double seconds, Probe probe) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (probe()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return probe();
}
