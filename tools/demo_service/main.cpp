// kavlen-demo-service: the program's web service on 127.0.0.1, with generated
// sample data, fault modes and a request log. Options and control commands: README.md.
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>

#include "tools/demo_service/command_line.h"
#include "tools/demo_service/dataset_document.h"
#include "tools/demo_service/demo_service.h"

namespace {

// Writes one named data set as a document to the path and returns the exit status: 1 when the set
// is unknown or the write fails, else 0.
int Dump(const demo_service::SampleMarket& market, const demo_service::DumpRequest& dump) {
  const demo_service::DataSetRecord* dataSet = market.FindDataSet(dump.dataSet);
  if (!dataSet) {
    std::fprintf(stderr, "kavlen-demo-service: no data set named %s\n", dump.dataSet.c_str());
    return 1;
  }
  // Truncates any existing file; a failed open leaves the stream failed, so the flush check below
  // reports that case too.
  std::ofstream file(dump.path, std::ios::binary | std::ios::trunc);
  file << demo_service::DataSetDocument(*dataSet);
  if (!file.flush()) {
    std::fprintf(stderr, "kavlen-demo-service: cannot write %s\n", dump.path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const demo_service::ParsedCommandLine parsed =
      demo_service::ParseCommandLine({argv + 1, argv + argc}, [](const char* name) { return std::getenv(name); });
  if (!parsed.commandLine) {
    std::fprintf(stderr, "kavlen-demo-service: %s\n%s", parsed.error.c_str(), demo_service::UsageText().c_str());
    // Status 2 marks a command line that could not be parsed, with the usage text after the error.
    return 2;
  }
  const demo_service::CommandLine& line = *parsed.commandLine;
  if (line.help) {
    std::fputs(demo_service::UsageText().c_str(), stdout);
    return 0;
  }

  try {
    const demo_service::SampleMarket market(line.seed, line.extraStocks);
    // A dump needs only the generated market, so it returns before any signal handling or server
    // starts.
    if (line.dump) return Dump(market, *line.dump);

    // SIGINT and SIGTERM are taken by sigwait below; blocked before any thread starts,
    // so that no server thread receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit the mask of the thread that creates them, so this must precede the
    // service's start.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    demo_service::DemoService service(line.config, market);
    const demo_service::ServicePorts ports = service.Start(line.port, line.controlPort);
    std::printf("port %d\ncontrol-port %d\n", ports.service, ports.control);
    // Flushed at once so that a process reading this output learns the ports, including any chosen
    // freely, while the service keeps running.
    std::fflush(stdout);

    int received = 0;
    // Blocks until the first SIGINT or SIGTERM; which of the two arrived is not used.
    sigwait(&stopSignals, &received);
    service.Stop();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kavlen-demo-service: %s\n", error.what());
    return 1;
  }
}
