#include "platform/web_address.h"

#include <curl/curl.h>

#include <memory>

namespace platform {

namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct PartDeleter {
  void operator()(char* part) const { curl_free(part); }
};

using ParsedUrl = std::unique_ptr<CURLU, UrlDeleter>;

// The flags libcurl itself reads a request's address with (CURLOPT_URL).
constexpr unsigned int kRequestReading = CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME;

// The parsed address's scheme, in lower case as libcurl gives it; empty when it has none.
std::string SchemeOf(const ParsedUrl& url) {
  char* scheme_part = nullptr;
  if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme_part, 0) != CURLUE_OK) return std::string();
  const std::unique_ptr<char, PartDeleter> scheme(scheme_part);
  return scheme.get();
}

}  // namespace

std::string WebAddressRefusal(const std::string& address) {
  const ParsedUrl url(curl_url());
  if (url == nullptr) return "Out of memory";
  // The same parser the requests go through: what it refuses here, no request could use.
  const CURLUcode parsed = curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0);
  if (parsed != CURLUE_OK) return curl_url_strerror(parsed);
  const std::string scheme = SchemeOf(url);
  if (scheme.empty()) return "No scheme";
  if (scheme != "http" && scheme != "https") return "Scheme is not http or https";
  return std::string();
}

std::string WebAddressScheme(const std::string& address) {
  const ParsedUrl url(curl_url());
  if (url == nullptr || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), kRequestReading) != CURLUE_OK) {
    return std::string();
  }
  return SchemeOf(url);
}

}  // namespace platform
