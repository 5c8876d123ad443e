#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

// A loopback HTTP server in the test process that answers each path with a
// fixed status and body, byte for byte: for the bodies the demo service has no
// reason to send (cut byte-order marks, ill-formed UTF-8, Latin-1 text).
class FixedAnswerServer {
 public:
  struct Answer {
    int status;
    std::string body;
  };

  explicit FixedAnswerServer(std::map<std::string, Answer> answers) : answers_(std::move(answers)) {
    // Counters of the known paths only, made before the server's threads run.
    for (const auto& entry : answers_) requests_[entry.first] = 0;
    server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      if (const auto counter = requests_.find(request.path); counter != requests_.end()) ++counter->second;
      const auto found = answers_.find(request.path);
      response.status = found == answers_.end() ? 404 : found->second.status;
      if (found != answers_.end()) response.set_content(found->second.body, "application/octet-stream");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only ends a server that is already running.
    for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~FixedAnswerServer() {
    server_.stop();
    thread_.join();
  }

  std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // How many requests asked for the path so far.
  int Requests(const std::string& path) const {
    const auto found = requests_.find(path);
    return found == requests_.end() ? 0 : found->second.load();
  }

 private:
  std::map<std::string, Answer> answers_;
  std::map<std::string, std::atomic<int>> requests_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};
