#pragma once
#include <map>
#include <memory>
#include <string>

#include "webservice/feeds/ad_box_update.h"
#include "webservice/feeds/fetch_thread_state.h"

// The ad box: a small picture per language on the right panel's sprite
// "AdBoxItem" and a full-size picture per language that the ad-box screen
// shows. Main thread only; a worker refreshes it through its AdBoxUpdate.
// Every operation that depends on the language takes the application's
// current language from its caller.
class AdBoxInfo {
 public:
  struct Item {
    int m_Language = 0;
    int m_Texture = -1;     // -1: no picture
    std::string m_Url;      // below the base address, as the answer gives it
    bool m_Fetched = false; // full items: the picture was obtained (downloaded, or its bytes wait in the updater)
    bool m_Ready = false;   // full items: the texture is made from the picture obtained last
  };
  using ItemPtr = std::shared_ptr<Item>;

  AdBoxInfo();
  virtual ~AdBoxInfo() = default;

  // Reads the ad-box answer into the items' addresses; false (nothing
  // changed) when the answer failed. Blocks while it fetches.
  bool Fetch();
  // Downloads the three small pictures into textures; always true.
  bool DownloadImages();
  // Takes the language and puts its small picture on "AdBoxItem" and shows
  // it, or hides the actor when that picture has no texture.
  void Show(int language);
  // Shows or hides "AdBoxItem"; it is shown only while the language taken
  // last has a small picture, so that it never shows another language's ad
  // or the sprite's own placeholder.
  void SetVisible(bool visible);
  // Whether the small picture of the language has a texture.
  bool HasAd(int language) const;
  // Makes sure the full picture of the language has an up-to-date texture:
  // downloads it when it was never obtained, else makes it from the worker's
  // bytes unless a worker runs (`ad_box_state` RUNNING). Always true.
  bool EnsureFullAd(int language, const FetchFlag& ad_box_state = AdBoxThreadState);
  // Takes over what the last worker fetched (only after it has ended). An
  // answer that failed changes nothing; a full picture counts as obtained
  // only when its bytes arrived.
  void ApplyUpdate();
  std::shared_ptr<AdBoxUpdate> GetUpdater() const { return m_Updater; }
  // Reads an answer's addresses into the items; always true.
  bool ParseReply(JsonValue& root);

  std::map<int, ItemPtr> m_SmallAds;
  std::map<int, ItemPtr> m_FullAds;

 private:
  std::shared_ptr<AdBoxUpdate> m_Updater;
  int m_ShownLanguage = 0;
};
