#pragma once
#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace demo_service {

// The query as received with the values of "username", "password" and "token"
// replaced by "***" (the account name is the password's twin, so it is masked too).
std::string MaskQuery(std::string_view rawQuery);

// One request as a log line (no line end):
//   <UTC time with milliseconds> <status> <path> <query or -> <fault mode or ->
// Path and query stay percent-encoded as the client sent them; bytes outside
// printable ASCII are written as %XX, so a line never holds a blank or a control
// character inside a field.
std::string FormatLogLine(std::chrono::system_clock::time_point time, int status, std::string_view rawTarget,
                          std::string_view fault);

// The service's request log, kept in memory for the control address and, when
// a file is given, appended to it line by line.
class RequestLog {
 public:
  // Throws std::runtime_error when the file cannot be opened for appending.
  explicit RequestLog(const std::string& filePath);

  void Record(int status, std::string_view rawTarget, std::string_view fault);
  std::string Text() const;
  void Clear();

 private:
  mutable std::mutex m_Mutex;
  std::vector<std::string> m_Lines;
  std::ofstream m_File;
};

}  // namespace demo_service
