/*
 * Maps every picture path an answer can name to a painter, all set up at construction, and encodes
 * a picture to PNG only when it is first asked for, keeping the bytes for later requests.
 */
#include "tools/demo_service/picture_catalogue.h"

#include "tools/demo_service/artwork.h"
#include "tools/demo_service/asset_paths.h"
#include "tools/demo_service/png_encoder.h"

namespace demo_service {

PictureCatalogue::PictureCatalogue(const SampleMarket& market) {
  for (Language language : kAllLanguages) {
    for (AdSize size : {AdSize::Small, AdSize::Full}) {
      m_Painters[AdPicturePath(size, language)] = [size, language] { return PaintAd(size, language); };
    }
    for (const CommentaryCompany& company : CommentaryCompanies()) {
      // The company and the group are captured by reference, so the company list and the market
      // must outlive the catalogue.
      m_Painters[LogoPath(company.id, language)] = [&company, language] { return PaintLogo(company, language); };
    }
    m_Painters[WatchBannerPath(language)] = [language] { return PaintWatchBanner(language); };
    for (const GroupRecord& group : market.Groups()) {
      m_Painters[InfoPicturePath(group.key, language)] = [&group, language] {
        return PaintInfoPicture(group, language);
      };
    }
  }
}

std::shared_ptr<const std::string> PictureCatalogue::Find(const std::string& path) {
  const auto painter = m_Painters.find(path);
  if (painter == m_Painters.end()) return nullptr;
  // The painter map is only read after construction; the lock guards the cache, and painting under
  // it draws each picture once even when requests race.
  std::lock_guard<std::mutex> lock(m_Mutex);
  auto& drawn = m_Drawn[path];
  if (!drawn) drawn = std::make_shared<const std::string>(EncodePng(painter->second()));
  return drawn;
}

}  // namespace demo_service
