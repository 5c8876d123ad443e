#include "tools/demo_service/loopback_server.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace demo_service {

namespace {
constexpr char kLoopback[] = "127.0.0.1";
}

LoopbackServer::~LoopbackServer() { Stop(); }

int LoopbackServer::Bind(int port) {
  // For port 0 the library picks a free port and returns it, or a negative value on failure; a
  // fixed port is returned unchanged once it binds.
  const int bound = port == 0 ? m_Server.bind_to_any_port(kLoopback)
                              : (m_Server.bind_to_port(kLoopback, port) ? port : -1);
  if (bound <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
  return bound;
}

void LoopbackServer::Start() {
  m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
  // Stop only takes effect once the server runs, so Start waits for that.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!m_Server.is_running()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the HTTP server did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void LoopbackServer::Stop() {
  if (!m_Thread.joinable()) return;
  m_Server.stop();
  m_Thread.join();
}

}  // namespace demo_service
