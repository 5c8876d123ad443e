// The program itself, started as the run script and the end-to-end tests start it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "tools/demo_service/tests/test_support.h"

namespace demo_service {
namespace {

// Used both to log on and to check that the log never holds it.
constexpr char kPassword[] = "Secr3tPass99";

// The program's path comes from the environment; an empty result makes the spawn fail, so Started
// reports false.
std::string ProgramPath() {
  const char* path = std::getenv("KAVLEN_DEMO_SERVICE_BIN");
  return path ? path : "";
}

// Reads the whole file as bytes; a missing file gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// The program run with its own environment and its output on pipes; ended
// with SIGKILL should a test fail before it stops it.
class Program {
 public:
  // Two pipes carry the child's standard output and standard error. The child gets the write ends
  // as its descriptors 1 and 2 and closes the read ends.
  Program(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int out[2];
    int err[2];
    // If a pipe cannot be made, nothing is spawned and m_Pid stays -1.
    if (pipe(out) != 0 || pipe(err) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<std::string> argvText = {ProgramPath()};
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv and envp point into argvText and envText, which must stay alive until posix_spawn
    // returns.
    for (std::string& text : argvText) argv.push_back(text.data());
    argv.push_back(nullptr);
    // The child gets only the given variables and the sanitizer settings below, not the rest of
    // the test's environment.
    std::vector<std::string> envText = environment;
    // The sanitizers' settings of the test run reach the program too.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
      if (const char* value = std::getenv(name)) envText.push_back(std::string(name) + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& text : envText) envp.push_back(text.data());
    envp.push_back(nullptr);
    // posix_spawn does no path search, so argv[0] must be a path to the program.
    if (posix_spawn(&m_Pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) m_Pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its copies of the write ends, so its reads see end of file once the child
    // exits.
    close(out[1]);
    close(err[1]);
    m_Out = out[0];
    m_Err = err[0];
  }

  // A child that is still running is killed and reaped, so none outlives a failed test.
  ~Program() {
    if (m_Pid > 0) {
      kill(m_Pid, SIGKILL);
      waitpid(m_Pid, nullptr, 0);
    }
    close(m_Out);
    close(m_Err);
  }

  bool Started() const { return m_Pid > 0; }

  // One line of standard output, waiting at most 20 s.
  std::string ReadLine() {
    std::string line;
    char c;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd ready{m_Out, POLLIN, 0};
      // Polls in 100 ms steps so the 20 s deadline is checked between waits.
      if (poll(&ready, 1, 100) <= 0) continue;
      // Reads one byte at a time so that nothing past the newline is consumed; end of file or an
      // error ends the line early.
      if (read(m_Out, &c, 1) != 1 || c == '\n') break;
      line.push_back(c);
    }
    return line;
  }

  // The exit status, waiting at most 20 s; -1 when it did not end.
  int Wait() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
        m_Pid = -1;
        // A normal exit gives its code, and death by a signal gives 128 plus the signal number, as
        // shells report it. Clearing m_Pid keeps the destructor from killing a process that has
        // already been reaped.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

  void Signal(int signal) const { kill(m_Pid, signal); }

  // Standard error once the program has ended.
  std::string ErrorText() const {
    std::string text;
    char buffer[512];
    ssize_t count;
    while ((count = read(m_Err, buffer, sizeof buffer)) > 0) text.append(buffer, count);
    return text;
  }

 private:
  pid_t m_Pid = -1;
  int m_Out = -1;
  int m_Err = -1;
};

// The three variables a serving run needs.
const std::vector<std::string> kSettings = {"KAVLEN_USERNAME=demoacct0001", std::string("KAVLEN_PASSWORD=") + kPassword,
                                            "KAVLEN_CONTENT_KEY=0123456789abcdef0123456789abcdef"};

TEST(Program, PrintsItsFreePortsServesAndStopsOnSigterm) {
  // The process id keeps this log file apart from those of other test runs.
  const std::string logPath = "/tmp/demo_service_program_test_" + std::to_string(getpid()) + ".log";
  Program program({"--port", "0", "--control-port", "0", "--log-file", logPath}, kSettings);
  ASSERT_TRUE(program.Started()) << ProgramPath();
  // The program prints the ports it chose as its first two output lines, port first and then
  // control-port.
  const std::string portLine = program.ReadLine();
  const std::string controlLine = program.ReadLine();
  ASSERT_EQ(portLine.rfind("port ", 0), 0u) << portLine;
  ASSERT_EQ(controlLine.rfind("control-port ", 0), 0u) << controlLine;
  // The numbers follow prefixes of 5 and 13 characters.
  const int port = std::stoi(portLine.substr(5));
  const int controlPort = std::stoi(controlLine.substr(13));
  EXPECT_NE(port, controlPort);

  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(20);
  const auto logon = client.Get(std::string("/tavoro-sarvane-api/service/GenLogonToken?username=demoacct0001&password=") +
                                kPassword + "&company=VELTRANO");
  ASSERT_TRUE(logon);
  EXPECT_NE(logon->body.find("\"success\":true"), std::string::npos);
  httplib::Client control("127.0.0.1", controlPort);
  control.set_read_timeout(20);
  const auto log = control.Get("/log");
  ASSERT_TRUE(log);
  // The control log shows the password masked.
  EXPECT_NE(log->body.find("password=***"), std::string::npos);

  program.Signal(SIGTERM);
  // SIGTERM must lead to a clean exit with code 0.
  EXPECT_EQ(program.Wait(), 0);
  const std::string written = ReadFile(logPath);
  std::remove(logPath.c_str());
  // The line in the log file masks both the username and the password but keeps the company.
  EXPECT_NE(written.find(" 200 /tavoro-sarvane-api/service/GenLogonToken username=***&password=***&company=VELTRANO -\n"),
            std::string::npos);
  EXPECT_EQ(written.find(kPassword), std::string::npos);
}

TEST(Program, RefusesToServeWithoutItsSettings) {
  // Without the password variable the program exits with 2 and names the missing variable on
  // standard error.
  Program program({"--port", "0"}, {"KAVLEN_USERNAME=demoacct0001"});
  ASSERT_TRUE(program.Started());
  EXPECT_EQ(program.Wait(), 2);
  EXPECT_NE(program.ErrorText().find("KAVLEN_PASSWORD"), std::string::npos);
}

TEST(Program, DumpsADataSetOfAnySizeAsPlainJson) {
  const std::string path = "/tmp/demo_service_dump_" + std::to_string(getpid()) + ".json";
  // Dumping needs no settings, and the extra set takes its size from --stocks-extra.
  Program program({"--stocks-extra", "75", "--dump-dataset", "extra", path}, {});
  ASSERT_TRUE(program.Started());
  EXPECT_EQ(program.Wait(), 0) << program.ErrorText();
  const rapidjson::Document document = test_support::ParseJson(ReadFile(path));
  std::remove(path.c_str());
  ASSERT_FALSE(document.HasParseError());
  EXPECT_EQ(document["stocks"].Size(), 75u);

  Program unknown({"--dump-dataset", "nosuch", path}, {});
  // An unknown data set name ends with exit code 1 and a message naming it.
  EXPECT_EQ(unknown.Wait(), 1);
  EXPECT_NE(unknown.ErrorText().find("no data set named nosuch"), std::string::npos);
}

}  // namespace
}  // namespace demo_service
