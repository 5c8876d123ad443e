/*
 * Records one worker pass over the ad box: Run empties the record, reads the ad-box answer into
 * six addresses and downloads each named picture into the matching buffer, and the main thread
 * later reads the addresses and builds textures through the getters. Index i of m_Urls and m_Bytes
 * belong together: 0 to 2 are small and 3 to 5 full, each in the order English, Traditional,
 * Simplified.
 */
#include "webservice/feeds/ad_box_update.h"

#include "platform/image_texture.h"
#include "webservice/constants.h"

void AdBoxUpdate::Run(const ServiceAccess& access, const TextFetch& fetch_text, const BytesFetch& fetch_bytes) {
  Reset();
  Fetch(DocumentAddress(access, Constants::PATH_AD_BOX), fetch_text);
  for (size_t i = 0; i < m_Urls.size(); ++i) {
    if (m_Urls[i].empty()) continue;
    const std::optional<std::string> address = ImageAddress(access, m_Urls[i]);
    // An address that cannot be formed, or a download that fails, leaves the buffer empty, which
    // reads as no picture.
    if (!address) continue;
    std::optional<std::string> bytes = fetch_bytes(*address);
    if (bytes) m_Bytes[i] = std::move(*bytes);
  }
}

void AdBoxUpdate::Reset() {
  for (std::string& url : m_Urls) url.clear();
  // Swapping with an empty string releases the buffer's storage, which clear alone need not do.
  for (std::string& bytes : m_Bytes) std::string().swap(bytes);
  m_AnswerRead = false;
}

void AdBoxUpdate::Fetch(const std::string& address, const TextFetch& fetch_text) {
  m_AnswerRead = ReadFeedAnswer(fetch_text(address), [this](JsonValue& root) { ParseReply(root); });
}

bool AdBoxUpdate::ParseReply(JsonValue& root) {
  ForEachChild(root, [this](JsonValue& member) {
    const std::u16string name = member.GetName();
    if (name == u"small_ad_url") ReadLanguageStrings(m_Urls[0], m_Urls[1], m_Urls[2], member);
    if (name == u"full_ad_url") ReadLanguageStrings(m_Urls[3], m_Urls[4], m_Urls[5], member);
  });
  return true;
}

std::string AdBoxUpdate::GetSmallAdUrl(int language) const { return m_Urls[FeedLanguageIndex(language)]; }

std::string AdBoxUpdate::GetFullAdUrl(int language) const {
  return m_Urls[kFullOffset + FeedLanguageIndex(language)];
}

bool AdBoxUpdate::HasFullAdBytes(int language) const {
  return !m_Bytes[kFullOffset + FeedLanguageIndex(language)].empty();
}

bool AdBoxUpdate::BuildSmallAdTexture(int language, int& texture) const {
  return BuildTexture(m_Bytes[FeedLanguageIndex(language)], texture);
}

bool AdBoxUpdate::BuildFullAdTexture(int language, int& texture) const {
  return BuildTexture(m_Bytes[kFullOffset + FeedLanguageIndex(language)], texture);
}

bool AdBoxUpdate::BuildTexture(const std::string& bytes, int& texture) {
  if (bytes.empty()) return false;
  const unsigned int created = platform::CreateTextureFromImage(bytes);
  // Zero is the failure value; `texture` is written only on success.
  if (created == 0) return false;
  texture = static_cast<int>(created);
  return true;
}
