#include "platform/http_client.h"

#include <curl/curl.h>

#include <atomic>

#include "platform/fatal_check.h"

namespace platform {

namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kStallBytesPerSecond = 1;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;

std::atomic<bool> initialised{false};
std::atomic<bool> cancelled{false};

// Progress callback: a non-zero result aborts the transfer.
int AbortWhenCancelled(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return cancelled.load() ? 1 : 0; }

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

}  // namespace

void HttpGlobalInit() {
  if (initialised.exchange(true)) return;
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) FatalCheck("curl_global_init failed");
}

void HttpGlobalCleanup() {
  if (initialised.exchange(false)) curl_global_cleanup();
}

void CancelHttpRequests() { cancelled.store(true); }

HttpAnswer HttpGet(const std::string& address, size_t body_cap) {
  if (!initialised.load()) FatalCheck("HttpGet before HttpGlobalInit");
  HttpAnswer answer;
  if (cancelled.load()) return answer;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return answer;
  Download download{std::string(), body_cap};
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT,
                   body_cap >= kDataSetBodyCap ? kDataSetRequestSeconds : kDocumentRequestSeconds);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelled);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body_cap));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  curl_easy_cleanup(curl);
  if (download.over_cap) return answer;
  answer.body = std::move(download.body);
  answer.ok = result == CURLE_OK && answer.status > 0 && answer.status < 400;
  return answer;
}

}  // namespace platform
