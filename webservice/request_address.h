#pragma once
#include <optional>
#include <string>
#include <string_view>

// The addresses of the web service's requests: URL_BASE, a path constant and
// the request's own parts. Every value is percent-encoded, so a name or code
// holding "&", "#", "?" or "/" stays one value. Addresses carry the token
// (the logon's the password): never print them.

// The base address and the token as they were when copied: what a feed worker
// builds its addresses from, so that it never reads the settings or the token
// while the main thread may change them.
struct ServiceAccess {
  std::string base;
  std::string token;
};
// Copies the base address and, under the token's lock, the token. Main thread.
ServiceAccess CurrentServiceAccess();

// The logon request, with the account name, password and company of the settings.
std::string LogonAddress();
// A document whose path constant ends in "?token=" (table of contents, feeds, version record).
std::string DocumentAddress(std::string_view path_constant);
std::string DocumentAddress(const ServiceAccess& access, std::string_view path_constant);
// A data set, its name sent as one path segment: each unit cut to its low
// byte, as the service expects, then percent-encoded.
std::string DataSetAddress(const std::u16string& data_set_name);
// A stock's quote or chart.
std::string StockQuoteAddress(const std::string& stock_code);
std::string StockChartAddress(const std::string& stock_code);
// An image at a relative path taken from an answer; nothing when the path is
// refused (a "..", a scheme, "?", "#", a backslash or a control character).
std::optional<std::string> ImageAddress(const std::string& relative_path);
std::optional<std::string> ImageAddress(const ServiceAccess& access, const std::string& relative_path);
