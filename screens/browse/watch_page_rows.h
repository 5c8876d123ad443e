#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math/point.h"
#include "orbitapp/sarvane.h"
#include "screens/base/screen_layout.h"

// The watch page's rows as the page and the screens drawn over it show them.

inline constexpr size_t kWatchPageRows = 3;

// Where row i of the page stands (2-D world units).
struct WatchRowPlace {
  float strip_y;
  float chart_y;
  float delete_y;
};
WatchRowPlace WatchRowPlaceOf(size_t row, const WindowExtent& extent);

// The names of the page's row actors ("WatchPageStrip1").
std::string WatchPageActor(const char* prefix, size_t row);

enum class TurnoverForm { kAbbreviated, kAsStored };

// One row to draw: its planet (empty for a watched stock the data set lacks)
// and, for such a stock, the name to show in its place when there is one.
struct WatchPageRow {
  ActorPtr planet;
  const LocalizedText* missing_name = nullptr;
};

// The name, captions and quote values of each row, row k at the y of
// "WatchPageStrip" + k; a row without a quote shows only its name.
std::vector<OverlayText> WatchRowTexts(const CSarvane& app, const std::vector<WatchPageRow>& rows,
                                       TurnoverForm turnover);

// The rows of the page itself (m_WatchPageList).
std::vector<WatchPageRow> PageRows(const CSarvane& app);

// "Kavlen-qx" under the Done button and the page's title beside its logo.
std::vector<OverlayText> WatchPageHeaderTexts(int language);

// The "Delete" label of each row j whose button `shown`(j) says is shown,
// at the page's delete button of that row.
std::vector<OverlayText> DeleteLabelTexts(int language, const std::function<bool(size_t)>& shown);

// The name of a stock in a language (English for a value other than 1 and 2).
const std::u16string& NameInLanguage(const LocalizedText& names, int language);
// The x and y of an actor's transform.
Point2 ActorPosition(const std::string& actor);

// Draws the texts over what is drawn so far and leaves the texture matrix as
// the renderer wants it, so that sprites can be drawn again after them.
void DrawPageTexts(const std::vector<OverlayText>& texts);

// Draws the actor's geometry once more (over texts drawn before it).
void DrawAgain(const std::string& actor);
// The same, only when its geometry is enabled.
void DrawAgainIfShown(const std::string& actor);
