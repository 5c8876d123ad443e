/*
 * Builds request addresses by joining the base address, a path constant and percent-encoded parts.
 * Single-argument forms read the token under its lock through LogonToken. The forms taking a
 * ServiceAccess use only that earlier copy of the base address and the token.
 */
#include "webservice/request_address.h"

#include "platform/settings.h"
#include "platform/unicode.h"
#include "platform/url_encoding.h"
#include "webservice/constants.h"
#include "webservice/logon_token.h"

using platform::PercentEncode;

namespace {

const platform::RequiredSetting kUsernameSetting("KAVLEN_USERNAME");
const platform::RequiredSetting kPasswordSetting("KAVLEN_PASSWORD");

std::string TokenQuery() { return PercentEncode(LogonToken()); }

std::string WithBase(std::string_view path) {
  std::string address = Constants::URL_BASE();
  address += path;
  return address;
}

}  // namespace

std::string LogonAddress() {
  const platform::Settings& settings = platform::ProcessSettings();
  // Username and password come through Require; the company falls back to a fixed default when its
  // setting is absent.
  return WithBase(Constants::PATH_GEN_LOGON_TOKEN) + "username=" + PercentEncode(settings.Require(kUsernameSetting.name)) +
         "&password=" + PercentEncode(settings.Require(kPasswordSetting.name)) +
         "&company=" + PercentEncode(settings.Get("KAVLEN_COMPANY").value_or("VELTRANO"));
}

ServiceAccess CurrentServiceAccess() { return ServiceAccess{Constants::URL_BASE(), LogonToken()}; }

std::string DocumentAddress(std::string_view path_constant) {
  return DocumentAddress(CurrentServiceAccess(), path_constant);
}

std::string DocumentAddress(const ServiceAccess& access, std::string_view path_constant) {
  // The path constant ends in "?token=", so the encoded token is appended as the constant's last
  // value: base, path, then token.
  return access.base + std::string(path_constant) + PercentEncode(access.token);
}

std::string DataSetAddress(const std::u16string& data_set_name) {
  return WithBase(Constants::PATH_DATA) + PercentEncode(platform::NarrowLowBytes(data_set_name)) +
         ".json?token=" + TokenQuery();
}

std::string StockQuoteAddress(const std::string& stock_code) {
  // The code follows the path constant directly and the token is joined with "&", so the constant
  // must already open the query.
  return WithBase(Constants::PATH_STOCK_QUOTE) + PercentEncode(stock_code) + "&token=" + TokenQuery();
}

std::string StockChartAddress(const std::string& stock_code) {
  return WithBase(Constants::PATH_STOCK_CHART) + PercentEncode(stock_code) + "&token=" + TokenQuery();
}

std::optional<std::string> ImageAddress(const std::string& relative_path) {
  return ImageAddress(CurrentServiceAccess(), relative_path);
}

std::optional<std::string> ImageAddress(const ServiceAccess& access, const std::string& relative_path) {
  // The path is checked before the address is built; a refused path yields nothing, and no request
  // is made.
  const std::optional<std::string> path = platform::CheckedRelativePath(relative_path);
  if (!path) return std::nullopt;
  // The token is joined with "?" because a checked path cannot hold one.
  return access.base + *path + "?token=" + PercentEncode(access.token);
}
