#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "webservice/json_value.h"

// The watch page's banner: per language a picture and the address a click on
// it opens in the browser. The watch page owns one and uses it on the main thread.
class WatchBanner {
 public:
  struct Item {
    int m_Language = 0;
    std::string m_Link;       // the address to open
    std::string m_BannerUrl;  // the picture, below the base address
    int m_Texture = -1;       // -1: no picture
  };
  using ItemPtr = std::shared_ptr<Item>;
  // Opens a UTF-8 address in the browser; true when it was asked to.
  using UrlOpener = std::function<bool(const std::string& address)>;

  WatchBanner();
  virtual ~WatchBanner() = default;

  // Reads the watch-banner answer into the items; false (nothing changed)
  // when the answer failed. Blocks while it fetches.
  bool Fetch();
  // Reads an answer's "banner_url" and "link"; always true.
  bool ParseReply(JsonValue& root);
  // Downloads the picture of the banner's language into that item's texture;
  // the download's result (an empty address is not requested).
  bool DownloadBanner();
  // Opens the link of the banner's language when it is an http or https
  // address; true when it was opened.
  bool OpenLink(const UrlOpener& open);
  bool OpenLink();

  // The item of the banner's language.
  Item& Current();

  // The banner's own copy of the language (1, 2; any other value English).
  int m_Language = 0;
  std::map<int, ItemPtr> m_Banners;
};
