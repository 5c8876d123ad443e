#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "tools/demo_service/raster_image.h"
#include "tools/demo_service/sample_market.h"

namespace demo_service {

// Every picture that an answer names, by its path below the API root, drawn on
// first request and kept as PNG bytes.
class PictureCatalogue {
 public:
  explicit PictureCatalogue(const SampleMarket& market);

  // The PNG of a path, or null when no answer names such a picture.
  std::shared_ptr<const std::string> Find(const std::string& path);

 private:
  std::map<std::string, std::function<RasterImage()>> m_Painters;
  std::mutex m_Mutex;
  std::map<std::string, std::shared_ptr<const std::string>> m_Drawn;
};

}  // namespace demo_service
