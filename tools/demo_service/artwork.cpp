/*
 * Paints the service's pictures into RasterImage canvases. Each canvas is filled with a colour
 * keyed to the language, as a gradient or bars, and then gets labels in the bitmap font, placed by
 * their measured text width. Traditional Chinese is drawn in red, simplified Chinese in green and
 * every other language in blue. Only the stock chart depends on a seed, so the same seed and stock
 * code give the same curve.
 */
#include "tools/demo_service/artwork.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tools/demo_service/seeded_random.h"

namespace demo_service {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{30, 30, 40};

Rgb LanguageColour(Language language) {
  switch (language) {
    case Language::TraditionalChinese: return {170, 40, 40};
    case Language::SimplifiedChinese: return {30, 130, 60};
    default: return {30, 90, 180};
  }
}

// Each channel is divided by three, so the gradient for blue {30, 90, 180} ends at {10, 30, 60}.
Rgb Darker(Rgb colour) {
  return {static_cast<std::uint8_t>(colour.r / 3), static_cast<std::uint8_t>(colour.g / 3),
          static_cast<std::uint8_t>(colour.b / 3)};
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Tag(Language language) { return Upper(LanguageTag(language)); }

// Centres the label by halving the spare width, so a label wider than the image gets a negative x.
void DrawCentred(RasterImage& image, int y, const std::string& text, int scale, Rgb colour) {
  image.DrawText((image.Width() - TextWidth(text, scale)) / 2, y, text, scale, colour);
}

// Four bars of the given thickness run along the edges, and the corners are painted twice.
void DrawFrame(RasterImage& image, int thickness, Rgb colour) {
  image.FillRect(0, 0, image.Width(), thickness, colour);
  image.FillRect(0, image.Height() - thickness, image.Width(), thickness, colour);
  image.FillRect(0, 0, thickness, image.Height(), colour);
  image.FillRect(image.Width() - thickness, 0, thickness, image.Height(), colour);
}

}  // namespace

RasterImage PaintAd(AdSize size, Language language) {
  const bool small = size == AdSize::Small;
  // Small ads are 256 x 160 with text scale 2 and full ads 800 x 600 with scale 6. The frame is
  // twice the scale thick, 4 or 12 pixels, and the language tag is drawn at double scale.
  const int scale = small ? 2 : 6;
  RasterImage image(small ? 256 : 800, small ? 160 : 600, kWhite);
  const Rgb colour = LanguageColour(language);
  image.VerticalGradient(colour, Darker(colour));
  DrawFrame(image, scale * 2, kWhite);
  DrawCentred(image, image.Height() / 6, "KAVLEN-QX", scale + 1, kWhite);
  DrawCentred(image, image.Height() / 2 - 4 * scale, small ? "DEMO AD" : "DEMO AD - FULL SIZE", scale, kWhite);
  DrawCentred(image, image.Height() * 2 / 3, Tag(language), scale * 2, kWhite);
  return image;
}

RasterImage PaintLogo(const CommentaryCompany& company, Language language) {
  RasterImage image(256, 112, kWhite);
  const Rgb colour = LanguageColour(language);
  image.FillRect(0, 0, 24, image.Height(), colour);
  image.DrawText(36, 24, company.logoText, 4, kInk);
  image.DrawText(36, 72, Tag(language), 3, colour);
  return image;
}

RasterImage PaintWatchBanner(Language language) {
  RasterImage image(920, 80, kWhite);
  const Rgb colour = LanguageColour(language);
  image.VerticalGradient(colour, Darker(colour));
  DrawCentred(image, 19, "WATCH PAGE BANNER  " + Tag(language), 6, kWhite);
  return image;
}

RasterImage PaintInfoPicture(const GroupRecord& group, Language language) {
  RasterImage image(784, 500, kWhite);
  const Rgb colour = LanguageColour(language);
  image.VerticalGradient({235, 240, 248}, {200, 210, 225});
  image.FillRect(0, 0, image.Width(), 90, colour);
  image.DrawText(32, 24, Upper(group.title.english), 6, kWhite);
  image.DrawText(image.Width() - 32 - TextWidth(Tag(language), 6), 24, Tag(language), 6, kWhite);
  int y = 130;
  for (const DataSetRecord& dataSet : group.dataSets) {
    image.FillRect(32, y + 4, 16, 16, colour);
    image.DrawText(64, y, Upper(dataSet.title.english) + " - " + std::to_string(dataSet.stocks.size()) + " STOCKS", 4,
                   kInk);
    y += 56;
  }
  return image;
}

RasterImage PaintStockChart(const StockRecord& stock, std::uint64_t seed) {
  constexpr int kSize = 256;
  constexpr int kLeft = 16;
  constexpr int kTop = 40;
  constexpr int kPlotSize = kSize - 2 * kLeft;
  constexpr int kPlotHeight = kSize - kTop - kLeft;
  RasterImage image(kSize, kSize, kWhite);
  const Rgb grid{220, 224, 230};
  // The plot is 224 x 200 pixels, 256 minus twice 16 wide and 256 minus 40 minus 16 high, and five
  // lines each way cut it into quarters.
  for (int i = 0; i <= 4; ++i) {
    image.FillRect(kLeft, kTop + i * kPlotHeight / 4, kPlotSize, 1, grid);
    image.FillRect(kLeft + i * kPlotSize / 4, kTop, 1, kPlotHeight, grid);
  }

  // A walk from the previous close that ends exactly at the price.
  SeededRandom random(DeriveSeed(seed, "chart " + stock.code));
  // The change percent is undone to get the previous close: a price of 105 with a change of 5
  // gives 100.
  const double previousClose = stock.price / (1 + stock.changePercent / 100);
  constexpr int kPoints = 61;
  std::vector<double> prices(kPoints);
  double drift = 0;
  for (int i = 0; i < kPoints; ++i) {
    const double share = static_cast<double>(i) / (kPoints - 1);
    drift += random.Uniform(-0.004, 0.004);
    // Each point lies on the straight line from the previous close to the price, bent by the
    // running drift times min(share, 1 - share) * 4. That weight is 0 at both ends and 2 at share
    // 0.5, so the first point is exactly the previous close and the last point exactly the price.
    prices[i] = (previousClose + (stock.price - previousClose) * share) * (1 + drift * std::min(share, 1 - share) * 4);
  }
  const auto range = std::minmax_element(prices.begin(), prices.end());
  const double lowest = *range.first;
  // The span has a floor of a thousandth of the price, so a nearly flat day does not divide by
  // almost zero. Such a curve then stays near the bottom of the plot.
  const double span = std::max(*range.second - lowest, stock.price * 0.001);
  const auto yOf = [&](double price) {
    // The lowest price maps to row 239, which is kTop + kPlotHeight - 1, and lowest + span maps to
    // row 40, kTop.
    return kTop + kPlotHeight - 1 - static_cast<int>((price - lowest) / span * (kPlotHeight - 1));
  };
  // A change above 0.49 percent draws a red line, one below -0.49 a green line, and anything in
  // between an amber line.
  const Rgb line = stock.changePercent > 0.49 ? Rgb{220, 40, 40}
                   : stock.changePercent < -0.49 ? Rgb{40, 170, 60}
                                                 : Rgb{200, 160, 20};
  for (int i = 1; i < kPoints; ++i) {
    // Point 0 sits at x 16 and point 60 at x 16 + 223 = 239, so the points spread over the plot
    // width.
    image.DrawLine(kLeft + (i - 1) * (kPlotSize - 1) / (kPoints - 1), yOf(prices[i - 1]),
                   kLeft + i * (kPlotSize - 1) / (kPoints - 1), yOf(prices[i]), line, 2);
  }
  image.DrawText(kLeft, 12, stock.code, 2, kInk);
  const std::string price = FormatPrice(stock.price);
  image.DrawText(kSize - kLeft - TextWidth(price, 2), 12, price, 2, line);
  return image;
}

}  // namespace demo_service
