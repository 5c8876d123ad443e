#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Largest body a request accepts: data sets may be large, everything else is small.
constexpr size_t kDataSetBodyCap = size_t{128} << 20;
constexpr size_t kDocumentBodyCap = size_t{16} << 20;

// What one request may take: the largest body and the longest time in all
// (a server that trickles a byte now and then is not a stall, yet must end).
struct HttpLimits {
  size_t body_cap;
  long total_seconds;
};
constexpr HttpLimits kDataSetLimits{kDataSetBodyCap, 300};
constexpr HttpLimits kDocumentLimits{kDocumentBodyCap, 60};

// The answer to one GET.
struct HttpAnswer {
  // The transfer completed with an HTTP status from 200 to 299 (so a final
  // redirect that could not be followed fails) and within the limits.
  bool ok = false;
  // The HTTP status (0 when no answer arrived).
  long status = 0;
  // The body as far as it arrived (empty when it broke the cap).
  std::string body;
};

// Sets up the HTTP library; call once on the main thread before any thread
// makes a request.
void HttpGlobalInit();
// Releases the HTTP library at the end of the run, on the main thread, once no
// thread makes a request any more.
void HttpGlobalCleanup();

// Makes every request in flight end at once and every later one fail, so
// that the program's end need not wait for slow answers. For the shutdown.
void CancelHttpRequests();

// One GET of the address with a client of its own: no connection reuse, no
// cache. Connecting may take 15 s; a transfer that moves under 1 byte/s for
// 30 s is abandoned, and so is one that runs past the total time of its
// limits. http and https only, certificates checked, redirects followed (at
// most 5, http and https only, never from https to http). A quit request
// ends it at once and fails every later one. Safe on any thread after
// HttpGlobalInit. Prints nothing: addresses carry the token.
HttpAnswer HttpGet(const std::string& address, const HttpLimits& limits = kDocumentLimits);

}  // namespace platform
