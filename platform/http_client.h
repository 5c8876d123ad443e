#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Largest body a request accepts: data sets may be large, everything else is small.
constexpr size_t kDataSetBodyCap = size_t{128} << 20;
constexpr size_t kDocumentBodyCap = size_t{16} << 20;

// The answer to one GET.
struct HttpAnswer {
  // The transfer completed with an HTTP status below 400 and within the body cap.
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

// Whole-request time-outs: data sets may take 300 s, anything else 60 s.
constexpr long kDataSetRequestSeconds = 300;
constexpr long kDocumentRequestSeconds = 60;

// Makes every request in flight end at once and every later one fail, so
// that the program's end need not wait for slow answers. For the shutdown.
void CancelHttpRequests();

// One GET of the address with a client of its own: no connection reuse, no
// cache. Connecting may take 15 s; a transfer that moves under 1 byte/s for
// 30 s is abandoned; the whole request ends after kDataSetRequestSeconds when
// the cap is kDataSetBodyCap, else after kDocumentRequestSeconds. http and https only, certificates checked, redirects
// followed (at most 5, http and https only). Safe on any thread after
// HttpGlobalInit. Prints nothing: addresses carry the token.
HttpAnswer HttpGet(const std::string& address, size_t body_cap = kDocumentBodyCap);

}  // namespace platform
