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

// Where a press reaches the scene and nothing else, and the line the play
// screen writes for it.
constexpr int kEmptyX = 240, kEmptyY = 680;
constexpr char kPressLine[] = "E_MOUSE_LB_CLICK:";
// Inside the dialogs' dark box, over the light orbit background.
constexpr int kBoxX = 380, kBoxY = 250, kBoxW = 260, kBoxH = 300;

size_t Count(const std::string& text, const std::string& line) {
  size_t count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

class MarketScreens : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(road.started()); }
  // Starts the program and waits until the play screen takes presses.
  void StartPlaying() {
    ASSERT_TRUE(road.StartAndWaitForPlay()) << road.Process().Stderr();
    ASSERT_TRUE(WaitUntil(120, [&] {
      const size_t before = Count(road.Process().Stdout(), kPressLine);
      RoadProgram::Click(kEmptyX, kEmptyY);
      return WaitUntil(3, [&] { return Count(road.Process().Stdout(), kPressLine) > before; });
    })) << road.Process().Stdout();
    Pause(1);
  }
  fs::path Shot(const std::string& name) {
    const fs::path file = road.Folder() / (name + ".png");
    RoadProgram::Screenshot(file);
    return file;
  }
  double SceneColour(const std::string& name) {
    return Measure(Shot(name), kSceneX, kSceneY, kSceneW, kSceneH, "mean", kSaturation);
  }
  double Tab(const fs::path& shot, int g) { return Measure(shot, TabLeft(g), kTabY, kTabW, kTabH, "mean"); }
  bool DialogShown() { return Measure(Shot("dialog"), kBoxX, kBoxY, kBoxW, kBoxH, "mean") < 0.45; }
  // A bottom-bar button, then the dialog it opens.
  void OpenDialog(int button_x) {
    RoadProgram::Click(button_x, kBottomButtonY);
    ASSERT_TRUE(WaitUntil(60, [&] { return DialogShown(); }));
  }
  void Press(int x, int y) {
    RoadProgram::Click(x, y);
    Pause(0.3);
  }
  // OK or Cancel, then the scene again.
  void CloseDialog(int button_x) {
    RoadProgram::Click(button_x, kDialogButtonY);
    ASSERT_TRUE(WaitUntil(60, [&] { return !DialogShown(); }));
    Pause(0.5);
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

  OpenDialog(kCategoriesX);
  Press(kRowX, CategoryRowY(1));
  CloseDialog(kCancelX);
  const double cancelled = SceneColour("cancelled");

  OpenDialog(kCategoriesX);
  Press(kRowX, CategoryRowY(1));
  CloseDialog(kOkX);
  const double filtered = SceneColour("filtered");
  // Planets overlap more or less as they circle; the centre stays alone.
  EXPECT_GT(cancelled, before * 0.5) << "Cancel keeps every planet";
  EXPECT_LT(filtered, before * 0.3) << "only the centre stays";
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(MarketScreens, TickingASecondDataSetAddsItsTabWithoutARequest) {
  StartPlaying();
  const fs::path start = Shot("start");
  const int requests = DataSetRequests();
  OpenDialog(kImportX);
  Press(kRowX, MarketItemY(kHkGrowth));
  CloseDialog(kOkX);
  ASSERT_TRUE(WaitUntil(30, [&] { return road.Process().Stdout().find("found1: hkmainboard") != std::string::npos; }))
      << "the import keeps the data set shown";
  const fs::path imported = Shot("imported");
  EXPECT_GT(std::fabs(Tab(imported, 1) - Tab(start, 1)), 0.02) << "a second tab";
  EXPECT_NEAR(Tab(imported, 0), Tab(start, 0), 0.02) << "the first tab stays highlighted";
  EXPECT_EQ(DataSetRequests(), requests);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(MarketScreens, UntickingTheCurrentDataSetSwitchesToTheFirstTickedInTableOrder) {
  StartPlaying();
  const fs::path start = Shot("start");
  OpenDialog(kImportX);
  Press(kRowX, MarketItemY(kHkMainBoard));
  Press(kRowX, MarketItemY(kShenzhenA));
  Press(kRowX, MarketItemY(kHkGrowth));
  RoadProgram::Click(kOkX, kDialogButtonY);
  ASSERT_TRUE(WaitUntil(120, [&] { return road.Service().CountRequests("data/hkgrowth.json") > 0; }))
      << road.Service().Log();
  ASSERT_TRUE(WaitUntil(60, [&] { return !DialogShown(); }));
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
