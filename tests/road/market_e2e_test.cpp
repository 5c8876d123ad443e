// The category view and the market-data view with its import end to end: the
// real program against the demo service, reached by the bottom bar's buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/road/road_program.h"

namespace {

namespace fs = std::filesystem;

// Window pixels (38.4 pixels a world unit, the window's centre at world (0, 0)).
constexpr int kCategoriesX = 476, kImportX = 717, kBottomButtonY = 730;
constexpr int kOkX = 418, kCancelX = 610, kDialogButtonY = 585;
constexpr int kRowX = 589;
// Category row i stands at world y 4 - 1.25 i; market-data item i at 4.5 - i.
int CategoryRowY(int i) { return static_cast<int>(std::lround(384 - 38.4 * (4 - 1.25 * i))); }
int MarketItemY(int i) { return static_cast<int>(std::lround(384 - 38.4 * (4.5 - i))); }
// Items of the demo market: group1's header, hkmainboard, hkgrowth; group2's
// header, shanghaia, shenzhena.
constexpr int kHkMainBoard = 1, kHkGrowth = 2, kShenzhenA = 5;
// Title tab g at world ((0.35 g - 0.825) X, 0.835 Y).
constexpr int kTabY = 52, kTabW = 120, kTabH = 22;
int TabLeft(int g) { return static_cast<int>(std::lround(512 + 38.4 * (0.35 * g - 0.825) * 13.3333)) - kTabW / 2; }

// The scene between the panels, and how colourful it is (planets are).
constexpr int kSceneX = 240, kSceneY = 150, kSceneW = 540, kSceneH = 520;
// The share of strongly coloured pixels (HSB saturation over one half).
constexpr char kSaturation[] = "-colorspace HSB -separate -delete 0,2 -threshold 50%";

class MarketScreens : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(road.started()); }
  void StartPlaying() { ASSERT_TRUE(road.StartAndWaitForPlay()) << road.Process().Stderr(); }
  fs::path Shot(const std::string& name) {
    Pause(0.5);
    const fs::path file = road.Folder() / (name + ".png");
    RoadProgram::Screenshot(file);
    return file;
  }
  double SceneColour(const std::string& name) {
    return Measure(Shot(name), kSceneX, kSceneY, kSceneW, kSceneH, "mean", kSaturation);
  }
  double Tab(const fs::path& shot, int g) { return Measure(shot, TabLeft(g), kTabY, kTabW, kTabH, "mean"); }
  void Press(int x, int y) {
    RoadProgram::Click(x, y);
    Pause(0.4);
  }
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

  Press(kCategoriesX, kBottomButtonY);
  Press(kRowX, CategoryRowY(1));
  Press(kCancelX, kDialogButtonY);
  const double cancelled = SceneColour("cancelled");
  EXPECT_GT(cancelled, before * 0.7) << "Cancel keeps every planet";

  Press(kCategoriesX, kBottomButtonY);
  Press(kRowX, CategoryRowY(1));
  Press(kOkX, kDialogButtonY);
  const double filtered = SceneColour("filtered");
  EXPECT_LT(filtered, before * 0.3) << "only the centre stays";
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(MarketScreens, TickingASecondDataSetAddsItsTabWithoutARequest) {
  StartPlaying();
  const fs::path start = Shot("start");
  const int requests = DataSetRequests();
  Press(kImportX, kBottomButtonY);
  Press(kRowX, MarketItemY(kHkGrowth));
  Press(kOkX, kDialogButtonY);
  const fs::path imported = Shot("imported");
  EXPECT_GT(std::fabs(Tab(imported, 1) - Tab(start, 1)), 0.02) << "a second tab";
  EXPECT_NEAR(Tab(imported, 0), Tab(start, 0), 0.02) << "the first tab stays highlighted";
  EXPECT_EQ(DataSetRequests(), requests);
  EXPECT_NE(road.Process().Stdout().find("found1: hkmainboard"), std::string::npos);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(MarketScreens, UntickingTheCurrentDataSetSwitchesToTheFirstTickedInTableOrder) {
  StartPlaying();
  const fs::path start = Shot("start");
  Press(kImportX, kBottomButtonY);
  Press(kRowX, MarketItemY(kHkMainBoard));
  Press(kRowX, MarketItemY(kShenzhenA));
  Press(kRowX, MarketItemY(kHkGrowth));
  Press(kOkX, kDialogButtonY);
  const fs::path switching = Shot("switching");
  if (Measure(switching, 0, 0, 1024, 768, "mean") > 0.99) {
    GTEST_SKIP() << "the data-set switching screen is still a stand-in";
  }
  ASSERT_TRUE(road.WaitForRequest("data/hkgrowth.json")) << road.Service().Log();
  Pause(2);
  EXPECT_EQ(road.Service().CountRequests("data/hkgrowth.json"), 1);
  EXPECT_EQ(road.Service().CountRequests("data/shenzhena.json"), 0);
  const fs::path switched = Shot("switched");
  const double highlighted = Tab(start, 0);
  EXPECT_LT(std::fabs(Tab(switched, 0) - highlighted), std::fabs(Tab(switched, 1) - highlighted))
      << "hkgrowth's tab, first in the table, is the highlighted one";
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

}  // namespace
