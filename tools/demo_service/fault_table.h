#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace demo_service {

enum class FaultMode {
  NotFound,                // HTTP 404
  ServerError,             // HTTP 500
  EmptyBody,               // 200 without a body
  ProxyNotRetrieved,       // 200, a proxy page holding "The requested URL could not be retrieved"
  ProxyConnectionRefused,  // ... "Connection refused"
  ProxyTryAgain,           // ... "Please try the request again"
  Garbage,                 // 200, bytes that are no document
  PlainDataSet,            // a data set sent as plain JSON instead of encrypted
  Delay,                   // the regular answer after a number of seconds
  Trickle,                 // the regular head at once, its body a few bytes a second for a number of seconds
  CutBody,                 // the regular answer's head and half its body, then the connection closes
  Oversized,               // the regular answer padded with blanks beyond the client's size cap
  OfferUpdate,             // a version record that offers a newer version
  ForceUpdate,             // a version record that no longer supports the client's version
  RefuseLogon,             // a logon answer that refuses even the right account
  MissingLanguage,         // feed answers without their "schinese" members
  BadTime,                 // a commentary whose "last_update" holds the date alone
  Accented,                // a commentary whose English text has accented letters
  EmptyLink,               // a watch banner whose links are empty
  Document,                // 200 with the bytes of a file chosen with the command (file=PATH)
  // The quote answer in another form (quote_forms.h); service/StockQuote only.
  QuoteNumbers,
  QuoteBlanks,
  QuoteSeveralStocks,
  QuoteNoTime,
  QuoteMissingField,
  QuoteProxyText,
  QuoteInvalidJson,
};

// Mode names as the control address takes them, such as "404" or "cut".
std::optional<FaultMode> FaultModeFromName(std::string_view name);
const char* FaultModeName(FaultMode mode);

// Whether the mode answers in place of the service: no token check, no routing.
bool ReplacesAnswer(FaultMode mode);

// Whether the mode holds the answer for the fault's seconds.
bool HoldsAnswer(FaultMode mode);

struct Fault {
  FaultMode mode = FaultMode::NotFound;
  int seconds = 0;         // Delay, Trickle: how long the answer is held
  std::size_t bytes = 0;   // Oversized: body size; 0 picks the client's cap plus 1 MiB
  int remaining = -1;      // requests it still applies to; -1 until cleared
  std::shared_ptr<const std::string> document;  // Document: the bytes to send
};

// Body size of an oversized answer: the fault's own size, else 1 MiB beyond the
// client's cap for the path (128 MiB for data sets, 16 MiB for everything else).
std::size_t OversizedBodyBytes(const Fault& fault, const std::string& path);

// "seconds=N bytes=N times=N" for the fields that apply, for listings and the log.
std::string DescribeFault(const Fault& fault);

// The fault modes switched on, by path below the API root. A pattern ending in
// "*" matches every path that begins with the rest; an exact pattern wins over
// a prefix, a longer prefix over a shorter one.
class FaultTable {
 public:
  // Empty result: installed, replacing any fault of the same pattern. Otherwise
  // the reason it was refused (a mode that cannot apply to the pattern).
  std::string Set(const std::string& pattern, const Fault& fault);
  void ClearAll();
  bool Clear(const std::string& pattern);

  // The fault for a request, counting one use of it.
  std::optional<Fault> Take(const std::string& path);

  // One line per fault: pattern, mode name and its parameters.
  std::string Listing() const;

 private:
  mutable std::mutex m_Mutex;
  std::map<std::string, Fault> m_Faults;
};

// A path as the control address takes it, with a leading "/" and the API root
// removed when present.
std::string NormaliseFaultPattern(std::string_view pattern);

}  // namespace demo_service
