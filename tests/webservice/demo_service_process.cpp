/*
 * Runs the demo service binary named by KAVLEN_DEMO_SERVICE as a child process and drives it from
 * tests. The constructor forks and execs it with its standard output on a pipe, then parses the
 * "port" and "control-port" lines it prints; both ports must be nonzero for started(). The control
 * methods send plain GETs to the control port, and the request log they fetch is parsed into paths
 * below kApiRoot for counting. The destructor stops and reaps the child.
 */
#include "tests/webservice/demo_service_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "platform/http_client.h"
#include "platform/url_encoding.h"

namespace {

constexpr char kApiRoot[] = "/tavoro-sarvane-api/";

// Reads from the pipe until both port lines arrived, the pipe closed or the time ran out.
std::string ReadPortLines(int fd, std::chrono::seconds limit) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Reading stops once "control-port" has been seen and the text ends in a newline. On the first
  // pass the find fails, so back() is never reached on an empty string.
  while (text.find("control-port") == std::string::npos || text.back() != '\n') {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd poll_fd{fd, POLLIN, 0};
    // Each poll waits only for the time still left, so the overall limit holds; a timeout or a
    // poll error ends reading.
    if (poll(&poll_fd, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[256];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    // A read of 0 means the child closed its standard output, for example by exiting.
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  return text;
}

int PortAfter(const std::string& text, const std::string& label) {
  std::istringstream lines(text);
  std::string name;
  int port = 0;
  // Reads whitespace-separated name/number pairs; the first token not followed by an integer ends
  // the scan, and a missing label gives 0, which makes started() false.
  while (lines >> name >> port) {
    if (name == label) return port;
  }
  return 0;
}

}  // namespace

DemoServiceProcess::DemoServiceProcess() {
  const char* binary = std::getenv("KAVLEN_DEMO_SERVICE");
  if (binary == nullptr) return;
  int out[2];
  if (pipe(out) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    // The service must not outlive a test process that crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The child's standard output becomes the pipe's write end, so its port lines reach the
    // parent.
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(binary, binary, "--port", "0", static_cast<char*>(nullptr));
    // Reached only when execl fails; the parent then reads EOF and both ports stay 0.
    _exit(127);
  }
  // The parent closes its own copy of the write end; otherwise the pipe would never reach EOF and
  // reading would always wait the full 20 s.
  close(out[1]);
  if (pid_ < 0) {
    close(out[0]);
    return;
  }
  const std::string lines = ReadPortLines(out[0], std::chrono::seconds(20));
  close(out[0]);
  service_port_ = PortAfter(lines, "port");
  control_port_ = PortAfter(lines, "control-port");
}

DemoServiceProcess::~DemoServiceProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // At most 500 checks 20 ms apart, 10 s in all, before the SIGKILL.
  for (int waited_ms = 0; waited_ms < 10000; waited_ms += 20) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid_, SIGKILL);
  // The blocking waitpid reaps the killed child.
  waitpid(pid_, nullptr, 0);
}

std::string DemoServiceProcess::BaseAddress() const {
  return "http://127.0.0.1:" + std::to_string(service_port_) + "/";
}

std::string DemoServiceProcess::Control(const std::string& command) const {
  const platform::HttpAnswer answer =
      platform::HttpGet("http://127.0.0.1:" + std::to_string(control_port_) + "/" + command);
  // A failed control request yields an empty string, so SetFault then returns false.
  return answer.ok ? answer.body : std::string();
}

bool DemoServiceProcess::SetFault(const std::string& path, const std::string& mode, const std::string& extra) {
  // Only the path is percent-encoded; mode and extra go in as given, so extra must already be
  // query text beginning with "&".
  return Control("fault?path=" + platform::PercentEncode(path) + "&mode=" + mode + extra) == "ok\n";
}

void DemoServiceProcess::ClearFaults() { Control("clear"); }

std::string DemoServiceProcess::Log() const { return Control("log"); }

void DemoServiceProcess::ClearLog() { Control("clear-log"); }

int DemoServiceProcess::CountRequests(const std::string& path) const {
  int count = 0;
  for (const std::string& requested : RequestedPaths()) {
    // This is a prefix match, so "data/x" also counts "data/x.json" and "data/xy.json".
    if (requested.rfind(path, 0) == 0) ++count;
  }
  return count;
}

std::vector<std::string> DemoServiceProcess::RequestedPaths() const {
  std::istringstream lines(Log());
  std::string time, status, target;
  std::string line;
  std::vector<std::string> paths;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    fields >> time >> status >> target;
    // The third field of each line is the target; sizeof minus one leaves out the terminating NUL,
    // so exactly the kApiRoot prefix is cut off.
    if (target.rfind(kApiRoot, 0) == 0) paths.push_back(target.substr(sizeof kApiRoot - 1));
  }
  return paths;
}
