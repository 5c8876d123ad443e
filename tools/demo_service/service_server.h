#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "tools/demo_service/fault_table.h"
#include "tools/demo_service/loopback_server.h"
#include "tools/demo_service/request_log.h"
#include "tools/demo_service/sample_market.h"
#include "tools/demo_service/service_config.h"
#include "tools/demo_service/service_router.h"

namespace demo_service {

// The service's own HTTP port: logs every request, applies the fault switched
// on for its path, and otherwise answers through the router.
class ServiceServer {
 public:
  ServiceServer(const ServiceConfig& config, const SampleMarket& market, FaultTable& faults, RequestLog& log);
  ~ServiceServer();

  int Bind(int port);
  void Start();
  // Also cuts short every delay and trickle in progress.
  void Stop();

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);
  void SendTrickle(const Answer& answer, int seconds, httplib::Response& response);
  bool WaitUnlessStopping(std::chrono::milliseconds time);

  ServiceConfig m_Config;
  const SampleMarket& m_Market;
  FaultTable& m_Faults;
  RequestLog& m_Log;
  std::unique_ptr<ServiceRouter> m_Router;  // made once the port, part of its links, is known
  LoopbackServer m_Http;
  std::mutex m_StopMutex;
  std::condition_variable m_StopSignal;
  bool m_Stopping = false;
};

}  // namespace demo_service
