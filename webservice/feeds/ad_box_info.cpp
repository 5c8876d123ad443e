/*
 * Keeps the ad box's small and full pictures per language. Fetch and ParseReply read the answer's
 * addresses into the items. DownloadImages and EnsureFullAd turn those addresses into textures on
 * the main thread, and Show and SetVisible put the small picture on the "AdBoxItem" actor. A
 * worker fills the shared AdBoxUpdate; ApplyUpdate copies its addresses in and builds the small
 * textures from its bytes. A full picture whose bytes arrived is only marked obtained, and
 * EnsureFullAd builds it once no worker runs. The language taken by Show decides what SetVisible
 * may show.
 */
#include "webservice/feeds/ad_box_info.h"

#include "engine/actor.h"
#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "webservice/constants.h"
#include "webservice/texture_download.h"

namespace {

constexpr char kAdBoxActor[] = "AdBoxItem";

// Downloads an item's picture into a new texture; an empty address is not requested.
bool DownloadItemTexture(AdBoxInfo::Item& item) {
  // Returns false without a request, so the item's texture stays as it was.
  if (item.m_Url.empty()) return false;
  unsigned int texture = 0;
  if (!DownloadTexture(item.m_Url, texture)) return false;
  ReplaceTexture(item.m_Texture, static_cast<int>(texture));
  return true;
}

}  // namespace

AdBoxInfo::AdBoxInfo()
    : m_SmallAds(LanguageItems<Item>()),
      m_FullAds(LanguageItems<Item>()),
      m_Updater(std::make_shared<AdBoxUpdate>()) {}

bool AdBoxInfo::Fetch() {
  return ReadServiceDocument(Constants::PATH_AD_BOX, [this](JsonValue& root) { ParseReply(root); });
}

bool AdBoxInfo::ParseReply(JsonValue& root) {
  ForEachChild(root, [this](JsonValue& member) {
    const std::u16string name = member.GetName();
    if (name == u"small_ad_url") ReadLanguageStrings(m_SmallAds, &Item::m_Url, member);
    if (name == u"full_ad_url") ReadLanguageStrings(m_FullAds, &Item::m_Url, member);
  });
  return true;
}

bool AdBoxInfo::DownloadImages() {
  // Only the small pictures; the full ones are downloaded on demand by EnsureFullAd.
  for (int language = 0; language < 3; ++language) DownloadItemTexture(*m_SmallAds[language]);
  return true;
}

void AdBoxInfo::Show(int language) {
  m_ShownLanguage = FeedLanguageIndex(language);
  const ActorPtr actor = FindActor(kAdBoxActor);
  const int texture = m_SmallAds.at(m_ShownLanguage)->m_Texture;
  // -1 means no texture: the actor is hidden instead of showing a stale or placeholder picture.
  if (texture == -1) {
    actor->DisableAllComponents();
    return;
  }
  const std::string sub_mesh(Constants::SUBMESH_DEFAULT);
  actor->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY)->SetTexture(sub_mesh, texture);
  actor->GetMesh()->SetWholePictureUV(sub_mesh);
  actor->EnableAllComponents();
}

void AdBoxInfo::SetVisible(bool visible) {
  const ActorPtr actor = FindActor(kAdBoxActor);
  if (visible && HasAd(m_ShownLanguage)) {
    actor->EnableAllComponents();
  } else {
    actor->DisableAllComponents();
  }
}

bool AdBoxInfo::HasAd(int language) const { return m_SmallAds.at(FeedLanguageIndex(language))->m_Texture != -1; }

bool AdBoxInfo::EnsureFullAd(int language, const FetchFlag& ad_box_state) {
  const int index = FeedLanguageIndex(language);
  Item& item = *m_FullAds.at(index);
  // Both flags take the download's result: a picture that downloaded is already in its texture,
  // and a failed one stays unfetched so the next call tries again.
  if (!item.m_Fetched) item.m_Fetched = item.m_Ready = DownloadItemTexture(item);
  // The updater's bytes may be read only while no worker fills them.
  if (item.m_Fetched && !item.m_Ready && ad_box_state.load() != FETCH_RUNNING) {
    int texture = -1;
    item.m_Ready = m_Updater->BuildFullAdTexture(index, texture);
    if (item.m_Ready) ReplaceTexture(item.m_Texture, texture);
  }
  return true;
}

void AdBoxInfo::ApplyUpdate() {
  if (!m_Updater->AnswerRead()) return;
  for (int language = 0; language < 3; ++language) {
    Item& small = *m_SmallAds[language];
    Item& full = *m_FullAds[language];
    small.m_Url = m_Updater->GetSmallAdUrl(language);
    full.m_Url = m_Updater->GetFullAdUrl(language);
    int texture = -1;
    if (m_Updater->BuildSmallAdTexture(language, texture)) ReplaceTexture(small.m_Texture, texture);
    // New bytes wait in the updater: clearing m_Ready makes the next EnsureFullAd build the
    // texture from them once no worker runs.
    if (m_Updater->HasFullAdBytes(language)) {
      full.m_Fetched = true;
      full.m_Ready = false;
    } else if (!full.m_Ready) {
      // The bytes it waited for are gone with the new update: download it when it is shown.
      full.m_Fetched = false;
    }
  }
}
