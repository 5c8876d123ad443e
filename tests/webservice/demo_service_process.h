#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// The demo web service (tools/demo_service) run as a child process on free
// loopback ports, for the tests of the HTTP helpers. Its path comes from the
// environment variable KAVLEN_DEMO_SERVICE; the account and the content key
// from the KAVLEN_ settings of this process, which the child inherits.
class DemoServiceProcess {
 public:
  // Starts the service and waits (at most 20 s) for it to print its ports;
  // started() is false when it could not be started.
  DemoServiceProcess();
  // Stops the service: SIGTERM, then SIGKILL when it has not ended within 10 s.
  ~DemoServiceProcess();
  DemoServiceProcess(const DemoServiceProcess&) = delete;
  DemoServiceProcess& operator=(const DemoServiceProcess&) = delete;

  bool started() const { return service_port_ > 0 && control_port_ > 0; }
  // The service's base address, ending in "/".
  std::string BaseAddress() const;

  // Switches a fault mode on for a path below the API root ("data/x.json", a
  // prefix "data/*"); `extra` adds parameters such as "&seconds=40". True when the service took it.
  bool SetFault(const std::string& path, const std::string& mode, const std::string& extra = "");
  void ClearFaults();
  // The request log (one line per request: time, status, target, fault) and its reset.
  std::string Log() const;
  void ClearLog();
  // The number of logged requests whose target starts with the path below the API root.
  int CountRequests(const std::string& path) const;
  // The paths below the API root of the logged requests, in order, without their queries.
  std::vector<std::string> RequestedPaths() const;

 private:
  std::string Control(const std::string& command) const;

  pid_t pid_ = -1;
  int service_port_ = 0;
  int control_port_ = 0;
};
