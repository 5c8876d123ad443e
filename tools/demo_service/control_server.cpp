/*
 * Maps the control port's GET commands onto the FaultTable and RequestLog it holds by reference,
 * so both must outlive the server. /fault checks every parameter before the table changes at all,
 * while the other paths clear, list or read the faults and the log. A malformed request gets
 * status 400 with an "error:" line, and a success gets "ok".
 */
#include "tools/demo_service/control_server.h"

#include <optional>
#include <string>

#include "tools/demo_service/served_document.h"

namespace demo_service {
namespace {

constexpr char kText[] = "text/plain";
constexpr int kMaxHoldSeconds = 600;
constexpr long long kMaxOversizedBytes = 1LL << 30;
constexpr int kMaxTimes = 1000000;

// A whole decimal number within the bounds, or nothing.
std::optional<long long> ParseCount(const std::string& text, long long low, long long high) {
  // At most 12 digits keeps the value below 10^12, so stoll cannot overflow and needs no try
  // block.
  if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const long long value = std::stoll(text);
  if (value < low || value > high) return std::nullopt;
  return value;
}

void Refuse(httplib::Response& response, const std::string& reason) {
  response.status = 400;
  response.set_content("error: " + reason + "\n", kText);
}

}  // namespace

ControlServer::ControlServer(FaultTable& faults, RequestLog& log) : m_Faults(faults), m_Log(log) {
  httplib::Server& http = m_Http.Http();
  http.Get("/fault", [this](const httplib::Request& request, httplib::Response& response) {
    SetFault(request, response);
  });
  http.Get("/clear", [this](const httplib::Request& request, httplib::Response& response) {
    // Without a path every fault is cleared. With a path, the pattern is normalised the same way
    // SetFault does, so it matches the key the fault was stored under, and an unknown pattern gets
    // 404.
    if (!request.has_param("path")) {
      m_Faults.ClearAll();
    } else if (!m_Faults.Clear(NormaliseFaultPattern(request.get_param_value("path")))) {
      response.status = 404;
      response.set_content("error: no fault for that path\n", kText);
      return;
    }
    response.set_content("ok\n", kText);
  });
  http.Get("/faults", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(m_Faults.Listing(), kText);
  });
  http.Get("/log", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(m_Log.Text(), kText);
  });
  http.Get("/clear-log", [this](const httplib::Request&, httplib::Response& response) {
    m_Log.Clear();
    response.set_content("ok\n", kText);
  });
}

void ControlServer::SetFault(const httplib::Request& request, httplib::Response& response) {
  const std::string pattern = NormaliseFaultPattern(request.get_param_value("path"));
  const std::optional<FaultMode> mode = FaultModeFromName(request.get_param_value("mode"));
  if (!mode) return Refuse(response, "unknown mode \"" + request.get_param_value("mode") + "\"");

  Fault fault;
  fault.mode = *mode;
  // Only modes that hold the answer read seconds, from 1 to 600; other modes ignore a seconds
  // parameter.
  if (HoldsAnswer(fault.mode)) {
    const auto seconds = ParseCount(request.get_param_value("seconds"), 1, kMaxHoldSeconds);
    if (!seconds) return Refuse(response, std::string(FaultModeName(fault.mode)) + " needs seconds=1..600");
    fault.seconds = static_cast<int>(*seconds);
  }
  if (fault.mode == FaultMode::Document) {
    // The document file is read now, when the fault is set, and a file that cannot be read is
    // refused.
    fault.document = ReadServedDocument(request.get_param_value("file"));
    if (!fault.document) return Refuse(response, "document needs file=PATH of a readable file up to 128 MiB");
  }
  // bytes is accepted only with the oversized mode and only from 1 to 2^30. Without it,
  // fault.bytes keeps its default.
  if (request.has_param("bytes")) {
    const auto bytes = ParseCount(request.get_param_value("bytes"), 1, kMaxOversizedBytes);
    if (fault.mode != FaultMode::Oversized || !bytes) return Refuse(response, "bytes=1..1073741824 is for oversized");
    fault.bytes = static_cast<std::size_t>(*bytes);
  }
  if (request.has_param("times")) {
    // times sets how many requests the fault applies to. Without it, remaining keeps the default
    // from Fault.
    const auto times = ParseCount(request.get_param_value("times"), 1, kMaxTimes);
    if (!times) return Refuse(response, "times must be 1..1000000");
    fault.remaining = static_cast<int>(*times);
  }
  // The table itself can still refuse the fault, and its non-empty reason is returned as a 400.
  const std::string refusal = m_Faults.Set(pattern, fault);
  if (!refusal.empty()) return Refuse(response, refusal);
  response.set_content("ok\n", kText);
}

}  // namespace demo_service
