#pragma once
#include <cstdint>

#include "tools/demo_service/asset_paths.h"
#include "tools/demo_service/feed_documents.h"
#include "tools/demo_service/raster_image.h"
#include "tools/demo_service/sample_market.h"

namespace demo_service {

// The service's pictures, drawn in code. Each carries its language tag in
// large letters, so that a screenshot shows which version the client chose.
RasterImage PaintAd(AdSize size, Language language);
RasterImage PaintLogo(const CommentaryCompany& company, Language language);
RasterImage PaintWatchBanner(Language language);
RasterImage PaintInfoPicture(const GroupRecord& group, Language language);
// The stock's price over the trading day, from the previous close to its price.
RasterImage PaintStockChart(const StockRecord& stock, std::uint64_t seed);

}  // namespace demo_service
