#include "platform/http_client.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>

#include "platform/fatal_check.h"
#include "platform/http_client_test_seam.h"
#include "platform/quit_request.h"
#include "platform/web_address.h"

namespace platform {

namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kStallBytesPerSecond = 1;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;

std::atomic<bool> initialised{false};
std::atomic<bool> cancelled{false};
std::atomic<long> stall_seconds{kStallSeconds};

// Progress callback, called at least once a second: a non-zero result aborts
// the transfer.
int AbortWhenCancelledOrQuitting(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return cancelled.load() || QuitRequestedWhileBlocked() ? 1 : 0;
}

std::mutex trusted_file_mutex;
std::string trusted_file;  // empty: the system's certificates

std::string TrustedFile() {
  std::lock_guard<std::mutex> lock(trusted_file_mutex);
  return trusted_file;
}

struct Download {
  std::string body;
  size_t cap;
  bool over_cap = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  Download& download = *static_cast<Download*>(user);
  const size_t bytes = size * count;
  if (download.body.size() + bytes > download.cap) {
    download.over_cap = true;
    return 0;  // ends the transfer with a write error
  }
  download.body.append(data, bytes);
  return bytes;
}

// Sets an option that a safety rule rests on (protocols, certificate checks,
// limits, the body's cap): a library that refuses one must not run requests
// without it.
template <typename Value>
void SetSafetyOption(CURL* curl, CURLoption option, Value value) {
  if (curl_easy_setopt(curl, option, value) != CURLE_OK) FatalCheck("libcurl refused a safety option");
}

}  // namespace

void SetStallSeconds(long seconds) { stall_seconds = seconds > 0 ? seconds : kStallSeconds; }

void TrustOnlyCertificatesOfFile(const std::string& pem_file) {
  std::lock_guard<std::mutex> lock(trusted_file_mutex);
  trusted_file = pem_file;
}

void HttpGlobalInit() {
  if (initialised.exchange(true)) return;
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) FatalCheck("curl_global_init failed");
}

void HttpGlobalCleanup() {
  if (initialised.exchange(false)) curl_global_cleanup();
}

void CancelHttpRequests() { cancelled.store(true); }

HttpAnswer HttpGet(const std::string& address, const HttpLimits& limits) {
  if (!initialised.load()) FatalCheck("HttpGet before HttpGlobalInit");
  HttpAnswer answer;
  if (cancelled.load() || QuitRequested()) return answer;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return answer;
  Download download{std::string(), limits.body_cap};
  // Only a plain-http address may be redirected to http: a redirect must not
  // take the token off the encrypted connection. The scheme is libcurl's own
  // reading, the one the request goes out with, however the address writes it.
  const bool plain_http = WebAddressScheme(address) == "http";
  SetSafetyOption(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  SetSafetyOption(curl, CURLOPT_REDIR_PROTOCOLS_STR, plain_http ? "http,https" : "https");
  SetSafetyOption(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  SetSafetyOption(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  SetSafetyOption(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  const std::string trusted = TrustedFile();
  if (!trusted.empty()) {
    SetSafetyOption(curl, CURLOPT_CAINFO, trusted.c_str());
    SetSafetyOption(curl, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  SetSafetyOption(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  SetSafetyOption(curl, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
  SetSafetyOption(curl, CURLOPT_LOW_SPEED_TIME, stall_seconds.load());
  SetSafetyOption(curl, CURLOPT_TIMEOUT, limits.total_seconds);
  SetSafetyOption(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.body_cap));
  SetSafetyOption(curl, CURLOPT_NOSIGNAL, 1L);
  SetSafetyOption(curl, CURLOPT_WRITEFUNCTION, AppendBody);
  SetSafetyOption(curl, CURLOPT_WRITEDATA, &download);
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  // The progress callback lets the shutdown and a quit request end requests in flight.
  SetSafetyOption(curl, CURLOPT_NOPROGRESS, 0L);
  SetSafetyOption(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelledOrQuitting);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  curl_easy_cleanup(curl);
  if (download.over_cap) return answer;
  answer.body = std::move(download.body);
  answer.ok = result == CURLE_OK && answer.status >= 200 && answer.status < 300;
  return answer;
}

}  // namespace platform
