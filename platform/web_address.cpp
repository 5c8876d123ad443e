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

}  // namespace

std::string WebAddressRefusal(const std::string& address) {
  const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (url == nullptr) return "Out of memory";
  // The same parser the requests go through: what it refuses here, no request could use.
  const CURLUcode parsed = curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0);
  if (parsed != CURLUE_OK) return curl_url_strerror(parsed);
  char* scheme_part = nullptr;
  if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme_part, 0) != CURLUE_OK) return "No scheme";
  const std::unique_ptr<char, PartDeleter> scheme(scheme_part);
  const std::string lower_case_scheme = scheme.get();  // libcurl gives it in lower case
  if (lower_case_scheme != "http" && lower_case_scheme != "https") return "Scheme is not http or https";
  return std::string();
}

}  // namespace platform
