// The category view and the market-data view with its import end to end: the
// real program against the demo service, reached by the bottom bar's buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/road/market_dialogs.h"
#include "tests/road/road_program.h"
#include "tests/road/screen_pixels.h"

namespace {

namespace fs = std::filesystem;
using namespace market_dialogs;

// The scene between the panels, and how colourful it is (planets are).
constexpr int kSceneX = 240, kSceneY = 150, kSceneW = 540, kSceneH = 520;
// The share of strongly coloured pixels (HSB saturation over one half).
constexpr char kSaturation[] = "-colorspace HSB -separate -delete 0,2 -threshold 50%";

class MarketScreens : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(road.started()); }
  // Starts the program and waits until the play screen takes presses.
  void StartPlaying() {
    ASSERT_TRUE(road.StartAndWaitForPlay()) << road.Process().Stderr();
    ASSERT_TRUE(WaitUntilPlayTakesPresses(road)) << road.Process().Stdout();
  }
  double SceneColour(const std::string& name) {
    return Measure(road.TakeShot(name), kSceneX, kSceneY, kSceneW, kSceneH, "mean", kSaturation);
  }
  double Tab(const fs::path& shot, int g) { return Measure(shot, TabLeft(g), kTabY, kTabW, kTabH, "mean"); }
  int DataSetRequests() { return road.Service().CountRequests("data/") - road.Service().CountRequests("data/toc"); }

  RoadProgram road;
};

// The first data set is served as the banking set with every stock in
// "Finance" alone: the rows are "Blue Chips", which no planet carries any
// more, and "Finance".
TEST_F(MarketScreens, UntickingACategoryHidesItsPlanetsAndCancelChangesNothing) {
  const fs::path banking = road.Folder() / "banking.json";
  RunCommand(std::string("'") + std::getenv("KAVLEN_DEMO_SERVICE") + "' --dump-dataset banking '" + banking.string() +
             "'");
  std::string document = ReadBytes(banking);
  const std::string blue_chip = "\"category\":\"bluechip\"";
  for (size_t at = document.find(blue_chip); at != std::string::npos; at = document.find(blue_chip, at)) {
    document.replace(at, blue_chip.size(), "\"category\":\"finance\"");
  }
  std::ofstream(banking, std::ios::binary | std::ios::trunc) << document;
  // Not encrypted: the program fetches it a second time as plain text.
  ASSERT_TRUE(road.Service().SetFault("data/hkmainboard.json", "document", "&times=2&file=" + banking.string()));
  StartPlaying();
  const double before = SceneColour("before");
  ASSERT_GT(before, 0.01) << "planets on the scene";

  ASSERT_TRUE(OpenDialog(road, kCategoriesX));
  Press(kRowX, CategoryRowY(1));
  ASSERT_TRUE(CloseDialog(road, kCancelX));
  const double cancelled = SceneColour("cancelled");

  ASSERT_TRUE(OpenDialog(road, kCategoriesX));
  Press(kRowX, CategoryRowY(1));
  ASSERT_TRUE(CloseDialog(road, kOkX));
  // Planets overlap more or less as they circle; the centre stays alone.
  EXPECT_GT(cancelled, before * 0.5) << "Cancel keeps every planet";
  EXPECT_TRUE(WaitUntil(30, [&] { return SceneColour("filtered") < before * 0.3; })) << "only the centre stays";
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(MarketScreens, TickingASecondDataSetAddsItsTabWithoutARequest) {
  StartPlaying();
  const fs::path start = road.TakeShot("start");
  const int requests = DataSetRequests();
  ASSERT_TRUE(ImportSecondDataSet(road)) << "the import keeps the data set shown";
  fs::path imported;
  EXPECT_TRUE(WaitUntil(30, [&] {
    imported = road.TakeShot("imported");
    return std::fabs(Tab(imported, 1) - Tab(start, 1)) > 0.02;
  })) << "a second tab";
  EXPECT_NEAR(Tab(imported, 0), Tab(start, 0), 0.02) << "the first tab stays highlighted";
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_EQ(DataSetRequests(), requests);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(MarketScreens, UntickingTheCurrentDataSetSwitchesToTheFirstTickedInTableOrder) {
  StartPlaying();
  const fs::path start = road.TakeShot("start");
  ASSERT_TRUE(OpenDialog(road, kImportX));
  Press(kRowX, MarketItemY(kHkMainBoard));
  Press(kRowX, MarketItemY(kShenzhenA));
  Press(kRowX, MarketItemY(kHkGrowth));
  RoadProgram::Click(kOkX, kDialogButtonY);
  ASSERT_TRUE(WaitUntil(120, [&] { return road.Service().CountRequests("data/hkgrowth.json") > 0; }))
      << road.Service().Log();
  ASSERT_TRUE(WaitUntil(60, [&] { return !DialogShown(road); }));
  ASSERT_TRUE(road.WaitForScreen(E_PLAY_STATE));
  EXPECT_EQ(road.Service().CountRequests("data/hkgrowth.json"), 1);
  EXPECT_EQ(road.Service().CountRequests("data/shenzhena.json"), 0);
  const fs::path switched = road.TakeShot("switched");
  const double highlighted = Tab(start, 0);
  EXPECT_LT(std::fabs(Tab(switched, 0) - highlighted), std::fabs(Tab(switched, 1) - highlighted))
      << "hkgrowth's tab, first in the table, is the highlighted one";
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

}  // namespace
