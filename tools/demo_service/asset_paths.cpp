/*
 * Builds the service paths below the API root by joining a folder and stem, a language tag and an
 * extension. It also tests for, or strips, the prefixes that mark public pages and the API root.
 */
#include "tools/demo_service/asset_paths.h"

namespace demo_service {
namespace {

constexpr std::string_view kPublicPages = "www/";

// For example, "images/ads/small" with ".png" gives "images/ads/small_" followed by the language
// tag and ".png".
std::string Tagged(std::string_view folderAndStem, Language language, std::string_view extension) {
  return std::string(folderAndStem) + "_" + LanguageTag(language) + std::string(extension);
}

}  // namespace

std::string AdPicturePath(AdSize size, Language language) {
  return Tagged(size == AdSize::Small ? "images/ads/small" : "images/ads/full", language, ".png");
}

std::string LogoPath(std::string_view companyId, Language language) {
  return Tagged("images/logos/" + std::string(companyId), language, ".png");
}

std::string WatchBannerPath(Language language) { return Tagged("images/banner/watch", language, ".png"); }

std::string InfoPicturePath(std::string_view groupKey, Language language) {
  return Tagged("images/info/" + std::string(groupKey), language, ".png");
}

std::string UpdatePagePath() { return std::string(kPublicPages) + "update.html"; }

std::string WatchLinkPagePath(Language language) {
  return Tagged(std::string(kPublicPages) + "watch", language, ".html");
}

// A path shorter than the prefix compares only itself against "www/", so it fails.
bool IsPublicPagePath(std::string_view path) { return path.substr(0, kPublicPages.size()) == kPublicPages; }

// Both "/tavoro-sarvane-api/x" and "tavoro-sarvane-api/x" give "x". The root alone gives an empty
// path and true. When the answer is false, servicePath is left as it was.
bool StripApiRoot(std::string_view requestPath, std::string& servicePath) {
  if (!requestPath.empty() && requestPath.front() == '/') requestPath.remove_prefix(1);
  const std::string_view root = kApiRoot;
  if (requestPath.substr(0, root.size()) != root) return false;
  servicePath = std::string(requestPath.substr(root.size()));
  return true;
}

}  // namespace demo_service
