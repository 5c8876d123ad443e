#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/demo_service/service_config.h"

namespace demo_service {

// Writes a data set's plain JSON to a file instead of serving.
struct DumpRequest {
  std::string dataSet;
  std::string path;
};

struct CommandLine {
  ServiceConfig config;
  int port = 0;
  int controlPort = 0;
  std::uint64_t seed = 1;
  int extraStocks = 0;
  std::optional<DumpRequest> dump;
  bool help = false;
};

struct ParsedCommandLine {
  std::optional<CommandLine> commandLine;
  std::string error;  // set when commandLine is not
};

// Environment look-up, null for an unset variable.
using Environment = std::function<const char*(const char*)>;

// Options and the client's settings variables. The password and the content key
// come from the environment only (KAVLEN_PASSWORD, KAVLEN_CONTENT_KEY), never
// from the command line, which other users of the machine can read.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments, const Environment& environment);

std::string UsageText();

}  // namespace demo_service
