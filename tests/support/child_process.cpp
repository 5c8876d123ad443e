/*
 * Starts a program in a forked child whose stdout and stderr go to two files in a new temporary
 * folder, so a test can read them at any point. WaitForExit polls waitpid without blocking through
 * WaitUntil and records the status once, and Exited and Status read that state. The destructor
 * kills and reaps a child not yet seen to end, then removes both files and the folder. RunCommand
 * gathers all a shell command prints, through popen.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// A new folder of the child's own holds its captured output, so that nothing
// of it stays behind once the files are removed.
std::string TempFolder() {
  // mkdtemp fills in the six X in place, so the array then holds the new folder's path.
  char pattern[] = "/tmp/kavlen-child-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  return pattern;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra_env)
    : m_Folder(TempFolder()), m_StdoutPath(m_Folder + "/out"), m_StderrPath(m_Folder + "/err") {
  // The child sets the extra variables before execv so the program inherits them, and execv takes
  // argv[0] as a path without searching PATH; on failure perror writes into the captured stderr
  // and _exit(127) ends the child without running the test's exit handlers.
  m_Pid = fork();
  if (m_Pid == 0) {
    for (const auto& [name, value] : extra_env) setenv(name.c_str(), value.c_str(), 1);
    const int out = open(m_StdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(m_StderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    std::perror("execv");
    _exit(127);
  }
}

ChildProcess::~ChildProcess() {
  if (m_Pid > 0 && !m_Finished) {
    kill(m_Pid, SIGKILL);
    // Reaping after SIGKILL leaves no zombie behind.
    waitpid(m_Pid, nullptr, 0);
  }
  std::remove(m_StdoutPath.c_str());
  std::remove(m_StderrPath.c_str());
  rmdir(m_Folder.c_str());
}

bool ChildProcess::WaitForExit(double seconds) {
  if (m_Finished) return true;
  return WaitUntil(seconds, [this] {
    int status = 0;
    if (waitpid(m_Pid, &status, WNOHANG) != m_Pid) return false;
    m_Finished = true;
    // A child ended by SIGKILL gives -9; one that called exit(2) gives 2.
    m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return true;
  });
}

void ChildProcess::Signal(int signal_number) {
  if (!m_Finished) kill(m_Pid, signal_number);
}

std::string ChildProcess::Stdout() const { return ReadFile(m_StdoutPath); }
std::string ChildProcess::Stderr() const { return ReadFile(m_StderrPath); }

std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  size_t read = 0;
  while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
  pclose(pipe);
  return output;
}
