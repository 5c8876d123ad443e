#pragma once
#include <string>

#include "webservice/document_records.h"
#include "webservice/json_value.h"

// The version record of the service and what it means for this client.

// The client's own version, 1.0.4.
inline constexpr int kClientVersion[3] = {1, 0, 4};

// The texts of the version record (all empty until a record has been read).
struct VersionRecord {
  std::u16string m_SupportedVersion;  // oldest client version the service still serves
  std::u16string m_LatestVersion;     // newest client version
  std::u16string m_UpdateUrl;         // the update's address, opened in the browser
  LocalizedText m_UnsupportedMessage; // the service's message shown in the update dialog
};

// Fills the record from the members "supported_version", "latest_version",
// "update_url" and "unsupported_message" ("english", "tchinese", "schinese");
// names compared exactly, a later member wins, absent members keep their texts.
void ReadVersionRecord(JsonValue& root, VersionRecord& record);

// Requests the version record (with the logon token) and reads it into
// `record`. A failed answer or a text that is not JSON leaves the record as it
// was, which keeps the client supported with no update offered.
void RequestVersionRecord(VersionRecord& record);

// Whether the client may still be used: a supported version of fewer than
// three parts, or at most 1.0.4 (parts read as leading integers).
bool IsVersionSupported(const std::u16string& supported_version);
// Whether a newer client exists: a latest version of three or more parts above 1.0.4.
bool IsUpdateAvailable(const std::u16string& latest_version);

enum class UpdateDecision {
  kNone,    // go on
  kOffer,   // a newer version exists: ask; OK opens the update and ends the program, Cancel goes on
  kForced,  // this version is no longer served: open the update and end the program, whatever the answer
};
UpdateDecision DecideUpdate(const VersionRecord& record);
