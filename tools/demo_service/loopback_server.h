#pragma once
#include <httplib.h>

#include <thread>

namespace demo_service {

// An HTTP server on 127.0.0.1 that serves on a thread of its own.
class LoopbackServer {
 public:
  LoopbackServer() = default;
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  httplib::Server& Http() { return m_Server; }

  // Listens on the port (0: a free one) and returns it; throws std::runtime_error
  // when the port cannot be had.
  int Bind(int port);
  // Serves until Stop; returns once requests are being accepted.
  void Start();
  // Ends serving and waits for the requests in progress.
  void Stop();

 private:
  httplib::Server m_Server;
  std::thread m_Thread;
};

}  // namespace demo_service
