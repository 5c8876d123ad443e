/*
 * Formats each request as one log line with a UTC timestamp, a masked query and printable-only
 * fields, keeping the lines in memory and, optionally, in a file opened for appending. MaskQuery
 * hides a value when its name, percent-decoded and lowercased, is on a fixed list. RequestLog
 * serialises Record, Text and Clear on one mutex.
 */
#include "tools/demo_service/request_log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace demo_service {
namespace {

constexpr std::string_view kMaskedNames[] = {"username", "password", "token"};

// A '+' becomes a blank as in form encoding, and a '%' without two hex digits after it stays as it
// is; the lowercasing lets "PassWord" match "password".
std::string PercentDecodedLower(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i] == '+' ? ' ' : text[i]);
    }
  }
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Only an exact name matches, so "user" or "tokens" stay visible.
bool IsMaskedName(std::string_view rawName) {
  const std::string name = PercentDecodedLower(rawName);
  for (std::string_view masked : kMaskedNames) {
    if (name == masked) return true;
  }
  return false;
}

// Keeps printable ASCII but the blank; everything else becomes %XX.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The blank 0x20 falls outside the kept range, so it becomes "%20" and can never split a
    // field.
    if (byte > 0x20 && byte < 0x7F) {
      out.push_back(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      out += escaped;
    }
  }
  return out;
}

std::string UtcTime(std::chrono::system_clock::time_point time) {
  const auto sinceEpoch = time.time_since_epoch();
  const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
  const long milliseconds =
      static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, milliseconds);
  return text;
}

}  // namespace

std::string MaskQuery(std::string_view rawQuery) {
  std::string out;
  std::size_t start = 0;
  // The "<=" still yields one empty pair for an empty query, and a trailing '&' keeps its empty
  // pair, so "a=1&" comes back as "a=1&".
  while (start <= rawQuery.size()) {
    const std::size_t end = std::min(rawQuery.find('&', start), rawQuery.size());
    const std::string_view pair = rawQuery.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    const std::string_view name = pair.substr(0, equals);
    if (start > 0) out.push_back('&');
    if (IsMaskedName(name)) {
      // The name is written back as it was sent, encoding included, and every repeat of it is
      // masked; a masked name without '=' gains one, so "token" becomes "token=***".
      out += std::string(name) + "=***";
    } else {
      out += std::string(pair);
    }
    start = end + 1;
  }
  return out;
}

std::string FormatLogLine(std::chrono::system_clock::time_point time, int status, std::string_view rawTarget,
                          std::string_view fault) {
  const std::size_t question = rawTarget.find('?');
  const std::string_view path = rawTarget.substr(0, question);
  // An empty query, whether or not a '?' is present, is written as "-".
  const std::string query = question == std::string_view::npos ? std::string() : MaskQuery(rawTarget.substr(question + 1));
  return UtcTime(time) + " " + std::to_string(status) + " " + Printable(path) + " " +
         (query.empty() ? "-" : Printable(query)) + " " + (fault.empty() ? "-" : Printable(fault));
}

RequestLog::RequestLog(const std::string& filePath) {
  // An empty path keeps the log in memory only.
  if (filePath.empty()) return;
  m_File.open(filePath, std::ios::app);
  if (!m_File) throw std::runtime_error("cannot open the log file " + filePath);
}

void RequestLog::Record(int status, std::string_view rawTarget, std::string_view fault) {
  // The line is formatted before locking, so the lock covers only the write and the append;
  // flushing after each line puts every recorded line in the file at once.
  std::string line = FormatLogLine(std::chrono::system_clock::now(), status, rawTarget, fault);
  std::lock_guard<std::mutex> lock(m_Mutex);
  if (m_File.is_open()) m_File << line << '\n' << std::flush;
  m_Lines.push_back(std::move(line));
}

std::string RequestLog::Text() const {
  std::lock_guard<std::mutex> lock(m_Mutex);
  std::string text;
  for (const std::string& line : m_Lines) text += line + "\n";
  return text;
}

void RequestLog::Clear() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  // Clears only the in-memory lines; the file keeps them.
  m_Lines.clear();
}

}  // namespace demo_service
