#pragma once
#include "tools/demo_service/control_server.h"
#include "tools/demo_service/fault_table.h"
#include "tools/demo_service/request_log.h"
#include "tools/demo_service/sample_market.h"
#include "tools/demo_service/service_config.h"
#include "tools/demo_service/service_server.h"

namespace demo_service {

struct ServicePorts {
  int service = 0;
  int control = 0;
};

// The whole demo service: the service port, the control port, the fault modes
// and the request log they share.
class DemoService {
 public:
  // The market must outlive the service. Throws std::runtime_error when the log
  // file cannot be opened.
  DemoService(const ServiceConfig& config, const SampleMarket& market);
  ~DemoService();

  // Port 0 picks a free port; the ports in use are returned. Throws
  // std::runtime_error when a port cannot be had.
  ServicePorts Start(int servicePort, int controlPort);
  void Stop();

  FaultTable& Faults() { return m_Faults; }
  RequestLog& Log() { return m_Log; }

 private:
  FaultTable m_Faults;
  RequestLog m_Log;
  ServiceServer m_Service;
  ControlServer m_Control;
};

}  // namespace demo_service
