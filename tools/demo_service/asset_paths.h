#pragma once
#include <string>
#include <string_view>

#include "tools/demo_service/localized_text.h"

namespace demo_service {

// Every address of the service lies under this root; answers name pictures by
// their path from the base address, root included.
inline constexpr char kApiRoot[] = "tavoro-sarvane-api/";

// Paths below the root. Pictures are named in lower case without blanks, the
// form the client normalises them to before it asks.
enum class AdSize { Small, Full };
std::string AdPicturePath(AdSize size, Language language);
std::string LogoPath(std::string_view companyId, Language language);
std::string WatchBannerPath(Language language);
std::string InfoPicturePath(std::string_view groupKey, Language language);

// Pages that the client opens in the browser, which sends no token.
std::string UpdatePagePath();
std::string WatchLinkPagePath(Language language);
bool IsPublicPagePath(std::string_view path);

// The path as the answers write it: from the base address.
inline std::string FromBase(const std::string& path) { return kApiRoot + path; }

// A request path with its leading "/" and the API root removed; false when it lies outside the root.
bool StripApiRoot(std::string_view requestPath, std::string& servicePath);

}  // namespace demo_service
