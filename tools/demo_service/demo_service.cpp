#include "tools/demo_service/demo_service.h"

#include <csignal>

namespace demo_service {

DemoService::DemoService(const ServiceConfig& config, const SampleMarket& market)
    : m_Log(config.logFile), m_Service(config, market, m_Faults, m_Log), m_Control(m_Faults, m_Log) {}

DemoService::~DemoService() { Stop(); }

ServicePorts DemoService::Start(int servicePort, int controlPort) {
  // The HTTP library writes without MSG_NOSIGNAL: a client that hangs up (or a
  // cut answer) must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  ServicePorts ports;
  ports.service = m_Service.Bind(servicePort);
  ports.control = m_Control.Bind(controlPort);
  m_Service.Start();
  m_Control.Start();
  return ports;
}

void DemoService::Stop() {
  m_Control.Stop();
  m_Service.Stop();
}

}  // namespace demo_service
