/*
 * Fetches the service's version record, reads its JSON members into a VersionRecord, and compares
 * its version texts with the client's three-part version. DecideUpdate checks support before
 * availability, so a client below the supported version is forced even when a newer version also
 * exists.
 */
#include "webservice/version_check.h"

#include <array>
#include <vector>

#include "webservice/constants.h"
#include "webservice/http_requests.h"
#include "webservice/json_parse.h"
#include "webservice/language_object.h"
#include "webservice/leading_integer.h"
#include "webservice/request_address.h"

namespace {

// The first three dot-separated parts as integers; nothing when there are fewer than three.
bool ReadVersion(const std::u16string& text, std::array<int, 3>& version) {
  std::vector<std::u16string_view> parts;
  const std::u16string_view view(text);
  size_t start = 0;
  for (size_t dot = view.find(u'.'); dot != std::u16string_view::npos; dot = view.find(u'.', start)) {
    parts.push_back(view.substr(start, dot - start));
    start = dot + 1;
  }
  parts.push_back(view.substr(start));
  // On failure the array keeps what the caller put in it.
  if (parts.size() < 3) return false;
  for (size_t i = 0; i < 3; ++i) version[i] = ReadLeadingInteger(parts[i]);
  return true;
}

std::array<int, 3> ClientVersion() { return {kClientVersion[0], kClientVersion[1], kClientVersion[2]}; }

}  // namespace

void ReadVersionRecord(JsonValue& root, VersionRecord& record) {
  for (JsonValue* member = root.Begin(); member != root.End(); ++member) {
    const std::u16string name = member->GetName();
    if (name == u"supported_version") record.m_SupportedVersion = member->AsString();
    if (name == u"latest_version") record.m_LatestVersion = member->AsString();
    if (name == u"update_url") record.m_UpdateUrl = member->AsString();
    if (name == u"unsupported_message") ReadLanguageObject(*member, record.m_UnsupportedMessage);
  }
}

void RequestVersionRecord(VersionRecord& record) {
  const std::u16string answer = HttpGetString(DocumentAddress(Constants::PATH_WINDOW_VERSION));
  if (IsFailedAnswer(answer)) return;
  // Exceptions are swallowed, and members already assigned before one stay in the record.
  try {
    JsonValue root;
    ParseJsonText(answer, root);
    ReadVersionRecord(root, record);
  } catch (...) {
  }
}

bool IsVersionSupported(const std::u16string& supported_version) {
  std::array<int, 3> supported{};
  // std::array compares part by part from the left: supported "1.0.10" gives {1,0,10}, and 10 > 4
  // makes this client unsupported.
  return !ReadVersion(supported_version, supported) || supported <= ClientVersion();
}

bool IsUpdateAvailable(const std::u16string& latest_version) {
  std::array<int, 3> latest{};
  // A latest version with fewer than three parts never offers an update.
  return ReadVersion(latest_version, latest) && latest > ClientVersion();
}

UpdateDecision DecideUpdate(const VersionRecord& record) {
  if (!IsVersionSupported(record.m_SupportedVersion)) return UpdateDecision::kForced;
  if (IsUpdateAvailable(record.m_LatestVersion)) return UpdateDecision::kOffer;
  return UpdateDecision::kNone;
}
