/*
 * Builds the JSON bodies of the logon answers and of the version record, each with one chained
 * JsonWriter that escapes non-ASCII text and hands over the finished text with Take.
 */
#include "tools/demo_service/account_documents.h"

#include "tools/demo_service/asset_paths.h"
#include "tools/demo_service/json_writer.h"

namespace demo_service {

std::string LogonAccepted(std::string_view token) {
  return JsonWriter(JsonCharset::AsciiEscaped).BeginObject().Key("success").Bool(true).Member("token", token)
      .EndObject().Take();
}

std::string LogonRefused() {
  return JsonWriter(JsonCharset::AsciiEscaped).BeginObject().Key("success").Bool(false)
      .Member("message", "Wrong username, password or company").EndObject().Take();
}

std::string VersionRecord(VersionOffer offer, std::string_view publicBase) {
  // The offer picks both versions: Current names 1.0.4 as supported and latest, OfferUpdate keeps
  // 1.0.4 supported but names 1.0.5 as latest, and ForceUpdate names 1.0.5 for both, which puts
  // the client's own version below the supported one.
  const char* supported = offer == VersionOffer::ForceUpdate ? kNewerVersion : kClientVersion;
  const char* latest = offer == VersionOffer::Current ? kClientVersion : kNewerVersion;
  const LocalizedText message{"Version 1.0.5 of the demo client is available from the demo service.",
                              "示範服務提供示範客戶端1.0.5版。", "示范服务提供示范客户端1.0.5版。"};
  // The update_url is publicBase followed by the API root and "www/update.html".
  return JsonWriter(JsonCharset::AsciiEscaped, true)
      .BeginObject()
      .Member("supported_version", supported)
      .Member("latest_version", latest)
      .Member("update_url", std::string(publicBase) + FromBase(UpdatePagePath()))
      .Localized("unsupported_message", message)
      .EndObject()
      .Take();
}

}  // namespace demo_service
