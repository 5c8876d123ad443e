/*
 * Reads per-language banner addresses and links from the watch-banner answer, downloads the
 * current language's picture into a texture and opens its link. Every member reads through
 * Current, so each follows m_Language.
 */
#include "webservice/feeds/watch_banner.h"

#include "platform/unicode.h"
#include "platform/web_opener.h"
#include "webservice/constants.h"
#include "webservice/feeds/feed_answer.h"
#include "webservice/texture_download.h"

WatchBanner::WatchBanner() : m_Banners(LanguageItems<Item>()) {}

bool WatchBanner::Fetch() {
  return ReadServiceDocument(Constants::PATH_WATCH_BANNER, [this](JsonValue& root) { ParseReply(root); });
}

bool WatchBanner::ParseReply(JsonValue& root) {
  ForEachChild(root, [this](JsonValue& member) {
    const std::u16string name = member.GetName();
    // The object's three language members fill the three items in one pass; an absent member
    // leaves that item's text as it was.
    if (name == u"banner_url") ReadLanguageStrings(m_Banners, &Item::m_BannerUrl, member);
    if (name == u"link") ReadLanguageStrings(m_Banners, &Item::m_Link, member);
  });
  return true;
}

// The constructor creates items 0, 1 and 2, and FeedLanguageIndex returns only those, so at()
// finds the item.
WatchBanner::Item& WatchBanner::Current() { return *m_Banners.at(FeedLanguageIndex(m_Language)); }

bool WatchBanner::DownloadBanner() {
  Item& item = Current();
  unsigned int texture = 0;
  // A failed download returns before ReplaceTexture, so the item keeps its earlier texture.
  if (item.m_BannerUrl.empty() || !DownloadTexture(item.m_BannerUrl, texture)) return false;
  ReplaceTexture(item.m_Texture, static_cast<int>(texture));
  return true;
}

bool WatchBanner::OpenLink(const UrlOpener& open) {
  // The link was narrowed to Latin-1 bytes; the opener takes UTF-8.
  const std::string link = platform::Utf16ToUtf8(platform::WidenBytes(Current().m_Link));
  return platform::IsWebAddress(link) && open(link);
}

bool WatchBanner::OpenLink() { return OpenLink(platform::OpenWebAddress); }
