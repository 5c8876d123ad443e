#pragma once
#include "tools/demo_service/fault_table.h"
#include "tools/demo_service/loopback_server.h"
#include "tools/demo_service/request_log.h"

namespace demo_service {

// The control port, apart from the service's paths, through which tests switch
// fault modes and read the request log (commands in README.md):
//   GET /fault?path=P&mode=M[&seconds=N][&bytes=N][&times=N][&file=PATH]
//   GET /clear[?path=P]    GET /faults    GET /log    GET /clear-log
class ControlServer {
 public:
  ControlServer(FaultTable& faults, RequestLog& log);

  int Bind(int port) { return m_Http.Bind(port); }
  void Start() { m_Http.Start(); }
  void Stop() { m_Http.Stop(); }

 private:
  void SetFault(const httplib::Request& request, httplib::Response& response);

  FaultTable& m_Faults;
  RequestLog& m_Log;
  LoopbackServer m_Http;
};

}  // namespace demo_service
