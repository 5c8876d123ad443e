#pragma once
#include <string>
#include <string_view>

namespace demo_service {

// The client's own version and the one the service can offer in its place.
inline constexpr char kClientVersion[] = "1.0.4";
inline constexpr char kNewerVersion[] = "1.0.5";

// Logon answer: success and the token, or failure without one.
std::string LogonAccepted(std::string_view token);
std::string LogonRefused();

// What the version record tells the client.
enum class VersionOffer { Current, OfferUpdate, ForceUpdate };

// The version record; publicBase is the service's own address ending in "/",
// under which the update page lies.
std::string VersionRecord(VersionOffer offer, std::string_view publicBase);

}  // namespace demo_service
