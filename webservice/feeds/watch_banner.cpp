#include "webservice/feeds/watch_banner.h"

#include "platform/open_url.h"
#include "webservice/constants.h"
#include "webservice/feeds/feed_answer.h"
#include "webservice/http_requests.h"
#include "webservice/request_address.h"
#include "webservice/texture_download.h"

WatchBanner::WatchBanner() {
  for (int language = 0; language < 3; ++language) {
    m_Banners[language] = std::make_shared<Item>();
    m_Banners[language]->m_Language = language;
  }
}

bool WatchBanner::Fetch() {
  return ReadFeedAnswer(HttpGetText(DocumentAddress(Constants::PATH_WATCH_BANNER)),
                        [this](JsonValue& root) { ParseReply(root); });
}

bool WatchBanner::ParseReply(JsonValue& root) {
  ForEachChild(root, [this](JsonValue& member) {
    const std::u16string name = member.GetName();
    if (name == u"banner_url") {
      ReadLanguageStrings(m_Banners[0]->m_BannerUrl, m_Banners[1]->m_BannerUrl, m_Banners[2]->m_BannerUrl, member);
    }
    if (name == u"link") ReadLanguageStrings(m_Banners[0]->m_Link, m_Banners[1]->m_Link, m_Banners[2]->m_Link, member);
  });
  return true;
}

WatchBanner::Item& WatchBanner::Current() { return *m_Banners.at(FeedLanguageIndex(m_Language)); }

bool WatchBanner::DownloadBanner() {
  Item& item = Current();
  unsigned int texture = 0;
  if (item.m_BannerUrl.empty() || !DownloadTexture(item.m_BannerUrl, texture)) return false;
  ReplaceTexture(item.m_Texture, static_cast<int>(texture));
  return true;
}

bool WatchBanner::OpenLink(const UrlOpener& open) {
  const std::string& link = Current().m_Link;
  return platform::IsWebAddress(link) && open(link);
}

bool WatchBanner::OpenLink() { return OpenLink(platform::OpenUrl); }
