// The stock search end to end: typing lists the hits, the keys walk them and
// Enter selects one; the reports of a stock not found or filtered out; the
// press that closes the search; help opened from it; and a pasted name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/road/input_drivers.h"
#include "tests/road/road_program.h"
#include "tests/road/screen_pixels.h"
#include "tools/demo_service/sample_market.h"

namespace {

namespace fs = std::filesystem;

// Window pixels of the main scene's actors (38.4 pixels a world unit, the
// window's centre at world (0, 0)).
constexpr int kSearchX = 921, kSearchY = 19;
constexpr int kHelpX = 14, kHelpY = 19, kHelpDoneX = 51, kHelpDoneY = 19;
constexpr int kRedCoreX = 26, kRedCoreY = 186;
constexpr int kAddToWatchListX = 911, kAddToWatchListY = 365;

// The result panel (below the commentary, above the ad), the stock details of
// the right panel and the message box.
constexpr Area kPanel = {790, 150, 220, 220};
constexpr Area kDetails = {800, 195, 215, 150};
constexpr Area kMessageBox = {412, 350, 200, 40};
// The magnifier beside the "Search" box, hidden while the search is open.
constexpr Area kSearchIcon = {837, 12, 17, 15};
constexpr Area kScene = {0, 120, 1024, 560};
// The orbits, which all lie between the open panels.
constexpr Area kOrbits = {226, 150, 573, 538};
constexpr int kSpeedKnobX = 115, kSpeedKnobY = 652, kSpeedSliderLeftX = 27;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The stocks of the data set the program shows first, in the service's order.
const std::vector<demo_service::StockRecord>& FirstDataSet() {
  static const demo_service::SampleMarket market(1, 0);
  return market.Groups().at(0).dataSets.at(0).stocks;
}

// The stocks whose English name begins with the query (lower case), in order.
std::vector<const demo_service::StockRecord*> Hits(const std::string& query) {
  std::vector<const demo_service::StockRecord*> hits;
  for (const auto& stock : FirstDataSet()) {
    if (StartsWith(Lower(stock.name.english), query)) hits.push_back(&stock);
  }
  return hits;
}

// The first word most names begin with: it lists the most hits.
std::string CommonestFirstWord() {
  std::map<std::string, int> counts;
  for (const auto& stock : FirstDataSet()) {
    const std::string name = Lower(stock.name.english);
    ++counts[name.substr(0, name.find(' '))];
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// A stock that is the first hit of its own full name, which fits the box's
// 20 characters, and that `also` accepts.
template <typename Accept>
const demo_service::StockRecord* FirstHitOfItsName(Accept also) {
  for (const auto& stock : FirstDataSet()) {
    const std::string name = Lower(stock.name.english);
    if (name.size() <= 20 && also(stock) && Hits(name).front() == &stock) return &stock;
  }
  return nullptr;
}

// The y of each "scroll: y, inVal: v" line.
std::vector<double> ThumbYs(const std::string& lines) {
  std::vector<double> ys;
  const std::string tag = "scroll: ";
  for (size_t at = lines.find(tag); at != std::string::npos; at = lines.find(tag, at + 1)) {
    ys.push_back(std::atof(lines.c_str() + at + tag.size()));
  }
  return ys;
}

class SearchScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(road.started());
    ASSERT_TRUE(road.StartAndWaitForPlay()) << road.Process().Stderr();
    // The play screen has drawn itself once it takes a press.
    ASSERT_TRUE(road.PlayOnTop());
    play_ = road.TakeShot("play");
  }

  std::string Stdout() { return road.Process().Stdout(); }
  static double Mean(const fs::path& shot, const Area& area) {
    return Measure(shot, area.x, area.y, area.w, area.h, "mean");
  }
  static double Spread(const fs::path& shot, const Area& area) {
    return Measure(shot, area.x, area.y, area.w, area.h, "standard_deviation");
  }
  // Waits, with room for a loaded machine, until an area of the window looks
  // as `looks` tells from the mean of the area there and in the play
  // screen's first shot.
  template <typename Looks>
  bool AreaBecomes(const Area& area, Looks looks) {
    const double play = Mean(play_, area);
    return WaitUntil(60, [&] { return looks(Mean(road.TakeShot("now"), area), play); });
  }
  bool AreaDiffers(const Area& area) {
    return AreaBecomes(area, [](double now, double play) { return std::abs(now - play) > 0.03; });
  }
  bool AreaAsInPlay(const Area& area) {
    return AreaBecomes(area, [](double now, double play) { return std::abs(now - play) < 0.02; });
  }
  bool MessageBoxShown() {
    return AreaBecomes(kMessageBox, [](double now, double play) { return now < play - 0.1; });
  }
  bool MessageBoxGone() {
    return AreaBecomes(kMessageBox, [](double now, double play) { return now > play - 0.05; });
  }
  bool SearchOpen() { return AreaDiffers(kSearchIcon); }
  bool SearchClosed() { return AreaAsInPlay(kSearchIcon); }
  // Clicks the "Search" box and waits until the search is on top, so that
  // no key goes to the play screen.
  bool OpenSearch() {
    RoadProgram::Click(kSearchX, kSearchY);
    return SearchOpen();
  }
  bool StockDetailsShown() {
    const double play = Spread(play_, kDetails);
    return WaitUntil(60, [&] { return Spread(road.TakeShot("details"), kDetails) > play + 0.02; });
  }
  // Waits until the program has written `count` more lines holding `text`
  // than it had at `from` (an offset into its output).
  bool LinesSince(size_t from, const std::string& text, size_t count) {
    return WaitUntil(60, [&] { return Count(Stdout().substr(from), text) >= count; });
  }
  // Drags the speed knob to the left end, which stops the orbits, and waits
  // until the scene stands still; the still shot is `still`.
  bool StopTheOrbits(const fs::path& still) {
    const std::string y = " " + std::to_string(kSpeedKnobY);
    RoadProgram::Press(kSpeedKnobX, kSpeedKnobY,
                       "sleep 0.3 mousemove " + std::to_string((kSpeedKnobX + kSpeedSliderLeftX) / 2) + y +
                           " sleep 0.3 mousemove " + std::to_string(kSpeedSliderLeftX) + y);
    // The knob follows the cursor frame by frame: the button stays down until it is there.
    const bool moved = AreaDiffers({kSpeedSliderLeftX - 8, kSpeedKnobY - 8, 16, 16});
    RunCommand("xdotool mouseup 1");
    return moved && WaitUntil(60, [&] {
      const fs::path earlier = road.TakeShot("earlier");
      Pause(0.5);
      road.WaitForFrames();
      RoadProgram::Screenshot(still);
      return PixelsOfOtherBrightness(earlier, still, kOrbits) == 0;
    });
  }
  // Adds the selected stock to the watch list, closes the program and tells
  // whether Config.txt keeps the code as the first watched stock.
  bool SelectedStockIs(const std::string& code) {
    if (!road.WaitForScreen(E_PLAY_STATE)) return false;
    RoadProgram::Click(kAddToWatchListX, kAddToWatchListY);
    if (!road.CloseAndWait()) return false;
    return ReadBytes(road.Folder() / "Config.txt").find(WideBytes("Watch0 " + code)) != std::string::npos;
  }

  RoadProgram road;
  fs::path play_;
};

TEST_F(SearchScreen, TypingListsTheHitsTheKeysWalkThemAndEnterSelectsOne) {
  const std::string word = CommonestFirstWord();
  const auto hits = Hits(word);
  ASSERT_GE(hits.size(), 11u) << word;
  const fs::path still = road.Folder() / "still.png";
  ASSERT_TRUE(StopTheOrbits(still));

  ASSERT_TRUE(OpenSearch());
  Type(word);
  EXPECT_TRUE(AreaDiffers(kPanel)) << "the hit panel over the right panel";

  const size_t walked_from = Stdout().size();
  Keys("Down Down Down Down Down Down Down Down Down");
  ASSERT_TRUE(LinesSince(walked_from, "scroll: ", 9));
  const size_t scrolled_from = Stdout().size();
  Keys("Down");
  ASSERT_TRUE(LinesSince(scrolled_from, "scroll: ", 1));
  const std::string walk = "\n" + Stdout().substr(walked_from, scrolled_from - walked_from);
  const std::string scroll = "\n" + Stdout().substr(scrolled_from);
  const auto line = [&](size_t hit) { return "\n" + hits[hit]->name.english + "\n"; };
  size_t at = 0;
  for (size_t hit = 1; hit <= 9; ++hit) {
    at = walk.find(line(hit), at);
    ASSERT_NE(at, std::string::npos) << "hit " << hit << " highlighted in turn\n" << walk;
  }
  EXPECT_NE(scroll.find(line(10)), std::string::npos) << scroll;
  const std::vector<double> walk_ys = ThumbYs(walk), scroll_ys = ThumbYs(scroll);
  ASSERT_EQ(walk_ys.size(), 9u);
  ASSERT_EQ(scroll_ys.size(), 1u);
  EXPECT_EQ(walk_ys.front(), walk_ys.back()) << "the bar moves down the rows";
  EXPECT_NE(scroll_ys.front(), walk_ys.back()) << "the tenth Down scrolls";

  Keys("Return");
  EXPECT_TRUE(StockDetailsShown());
  // The name is drawn beside the planet while its ring is shown.
  EXPECT_GT(PixelsOfOtherBrightness(still, road.TakeShot("selected"), kOrbits), 100)
      << "the ring and the name of the stock's planet";
  EXPECT_TRUE(SelectedStockIs(hits[10]->code)) << Stdout();
}

TEST_F(SearchScreen, NotFoundAndFilteredStocksAreReportedInABoxThatOutlivesTheSearch) {
  ASSERT_TRUE(OpenSearch());
  Type("zzz");
  Keys("Return");
  EXPECT_TRUE(MessageBoxShown()) << "Stock not found";
  // The box is drawn in the frame that queues the search's close: a Return
  // sent before the play screen is on top would search again.
  ASSERT_TRUE(road.WaitForScreen(E_PLAY_STATE));
  Keys("Return");
  EXPECT_TRUE(MessageBoxGone());

  const auto* red = FirstHitOfItsName([](const auto& stock) { return stock.coreColour == "#F01E1E"; });
  ASSERT_NE(red, nullptr);
  RoadProgram::Click(kRedCoreX, kRedCoreY);  // hides the red cores
  ASSERT_TRUE(OpenSearch());
  Type(Lower(red->name.english));
  Keys("Return");
  EXPECT_TRUE(MessageBoxShown()) << "the filtered message";
  EXPECT_TRUE(SearchClosed());
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_TRUE(MessageBoxShown()) << "it stays over the play screen";
  Keys("Return");
  EXPECT_TRUE(MessageBoxGone());
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(SearchScreen, APressOutsideThePanelClosesItAndHelpFromItReturnsToPlay) {
  ASSERT_TRUE(OpenSearch());
  Type(CommonestFirstWord());
  ASSERT_TRUE(AreaDiffers(kPanel));
  const size_t pressed_from = Stdout().size();
  RoadProgram::Click(kEmptyX, kEmptyY);
  EXPECT_TRUE(LinesSince(pressed_from, "Popped\n", 1));
  EXPECT_TRUE(SearchClosed());
  EXPECT_TRUE(AreaAsInPlay(kPanel)) << "the panel gone";
  EXPECT_TRUE(road.PlayOnTop());

  ASSERT_TRUE(OpenSearch());
  ASSERT_TRUE(road.ClickOpens(kHelpX, kHelpY, E_HELP_STATE));
  EXPECT_TRUE(AreaDiffers(kScene)) << "the help page";
  RoadProgram::Click(kHelpDoneX, kHelpDoneY);
  EXPECT_TRUE(road.PlayOnTop());
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
  EXPECT_EQ(road.Process().Stderr().find("No GameStates"), std::string::npos);
}

TEST_F(SearchScreen, CtrlVPastesTheClipboardTrimmedAndLowerCased) {
  const auto* stock = FirstHitOfItsName([](const auto& stock) {
    return stock.name.english.find(' ') != std::string::npos && Lower(stock.name.english) != stock.name.english;
  });
  ASSERT_NE(stock, nullptr);
  // xclip serves the text for as long as the display lives.
  RunCommand("printf '  %s  ' '" + stock->name.english + "' | xclip -selection clipboard >/dev/null 2>&1");
  ASSERT_TRUE(OpenSearch());
  RunCommand("xdotool keydown ctrl sleep 0.1 key v sleep 0.1 keyup ctrl");
  Keys("Return");
  EXPECT_TRUE(StockDetailsShown());
  EXPECT_TRUE(SelectedStockIs(stock->code)) << Stdout();
}

}  // namespace
