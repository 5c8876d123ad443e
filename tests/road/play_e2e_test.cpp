// The play screen end to end: the scene area, picking and the delayed
// deselect, dragging, zooming and keys within the camera's limits, the filter
// buttons and sliders, the message box's modality, the watch list and the
// feed refresh, on the real program against the demo service.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/road/input_drivers.h"
#include "tests/road/planet_points.h"
#include "tests/road/road_program.h"
#include "tests/road/screen_pixels.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char kCommentary[] = "tmpjson/getCommentary.json";
constexpr char kAdBox[] = "tmpjson/getAdBox.json";

// Window pixels of the main scene's actors (38.4 pixels a world unit, the
// window's centre at world (0, 0)).
constexpr int kLeftArrowX = 217, kLeftArrowY = 422;
constexpr int kInfoX = 115, kInfoY = 19;
constexpr int kWatchRowX = 870, kWatchRow0Y = 561, kWatchRow1Y = 603;
constexpr Point kAddToWatchList = {911, 365};
constexpr Point kUpdate = {102, 730}, kCategories = {476, 730};

// The shared message box, the stock details of the right panel and the delete
// buttons of the three watch rows.
constexpr Area kMessageBox = {376, 336, 272, 96};
constexpr Area kStockDetails = {806, 195, 214, 125};
constexpr Area kDeleteButtons[] = {{968, 549, 50, 24}, {968, 591, 50, 24}, {968, 633, 50, 24}};

// The left panel's toggle buttons.
struct FilterButton {
  const char* name;
  Point at;
};
const FilterButton kFilterButtons[] = {
    {"RedCore", {26, 186}},   {"YellowCore", {109, 186}}, {"GreenCore", {192, 186}},
    {"RedCrust", {51, 282}},  {"GreenCrust", {166, 282}}, {"ClockWise", {51, 557}},
    {"AntiClockWise", {179, 557}},
};

// A slider's knob where the load puts it, and a place near each end of its
// track (the knob publishes no value at the very ends).
struct SliderTrack {
  const char* name;
  int start_x, low_x, high_x, y;
};
const SliderTrack kSizeSlider = {"SizeSlider", 51, 53, 150, 375};
const SliderTrack kDistanceSlider = {"DistanceSlider", 26, 27, 200, 459};
const SliderTrack kSpeedSlider = {"SpeedSlider", 115, 27, 200, 653};

// The view size at the start (the widest zoom), a zoom step, and a world
// unit's pixels at a view size (the window is 768 pixels high).
constexpr double kWidestView = 14.5;
constexpr double kZoomStep = 1.0;
double PixelsPerUnit(double view_size) { return 384.0 / view_size; }

constexpr char kDeselectLine[] = "Planet removed";
constexpr char kMoveLeftLine[] = "MoveLeft x:";

void DragKnob(const SliderTrack& slider, int from_x, int to_x) {
  std::vector<Point> path;
  for (int step = 0; step <= 4; ++step) path.push_back({from_x + (to_x - from_x) * step / 4, slider.y});
  Drag(path);
}

// The window pixels of the presses that the scene counted, in order.
std::vector<Point> CountedPresses(const std::string& output) {
  static const std::regex line("E_MOUSE_LB_CLICK: ([0-9.]+), ([0-9.]+)");
  std::vector<Point> presses;
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
    presses.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
  }
  return presses;
}

// The camera position of every printed camera step, in order.
struct CameraStep {
  std::string direction;
  double x, y;
};
std::vector<CameraStep> CameraSteps(const std::string& output) {
  static const std::regex line("Move(Left|Right|Up|Down) x: (-?[0-9.]+), y: (-?[0-9.]+)");
  std::vector<CameraStep> steps;
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
    steps.push_back({(*it)[1], std::stod((*it)[2]), std::stod((*it)[3])});
  }
  return steps;
}

// The watched codes that Config.txt keeps for the first data set.
std::vector<std::string> WatchedCodes(const std::string& utf16) {
  std::string text;
  for (size_t i = 0; i + 1 < utf16.size(); i += 2) {
    if (utf16[i + 1] == '\0') text.push_back(utf16[i]);
  }
  static const std::regex entry("Watch[0-2] ([^\r\n]*)");
  std::vector<std::string> codes;
  for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) codes.push_back((*it)[1]);
  return codes;
}

class PlayScreen : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(road.started()); }

  // Starts the program and waits until the play screen runs.
  void StartPlaying() {
    ASSERT_TRUE(road.StartAndWaitForPlay()) << road.Process().Stderr();
  }
  size_t Lines(const std::string& line) { return Count(road.Process().Stdout(), line); }
  // Waits until `area` of the window looks as in `reference` (or, with
  // `same` false, no longer does).
  // At the speed slider's left end the orbits still creep (a slider value
  // never reaches its end), so a few planet edges may move in the seconds a
  // check takes; a zoom step, a camera move or a hidden planet changes more.
  bool WaitForLook(const fs::path& reference, bool same, const Area& area = kScene) const {
    constexpr double kCreepPixels = 40;
    return WaitUntil(kPatienceSeconds, [&] {
      const double differing = DifferingPixels(reference, road.TakeShot("now"), area);
      return same ? differing >= 0 && differing <= kCreepPixels : differing > kCreepPixels;
    });
  }
  // The scene once it stands still: two screenshots a second and some frames
  // apart agree.
  fs::path StillScene(const std::string& name) {
    const fs::path still = road.TakeShot(name);
    const auto deadline = Clock::now() + std::chrono::duration<double>(kPatienceSeconds);
    for (;;) {
      Pause(1);
      road.WaitForFrames();
      const fs::path now = road.TakeShot("now");
      if (DifferingPixels(still, now, kScene) == 0 || Clock::now() > deadline) break;
      fs::copy_file(now, still, fs::copy_options::overwrite_existing);
    }
    return still;
  }
  // Drags the speed slider's knob from where it stands to the left end of its
  // track, where the orbits stop, and returns the scene standing still.
  fs::path StopOrbits(int knob_x = kSpeedSlider.start_x) {
    DragKnob(kSpeedSlider, knob_x, kSpeedSlider.low_x);
    return StillScene("still");
  }
  // The load puts every planet at the same angle: the orbits run fast until
  // `count` planets stand far apart, then stop.
  fs::path SpreadPlanets(size_t count) {
    DragKnob(kSpeedSlider, kSpeedSlider.start_x, kSpeedSlider.high_x);
    EXPECT_TRUE(WaitUntil(kPatienceSeconds, [&] {
      return PointsOnPlanets(road.TakeShot("now"), count, kPlanetSpacing).size() == count;
    }));
    return StopOrbits(kSpeedSlider.high_x);
  }
  std::vector<CameraStep> Steps() { return CameraSteps(road.Process().Stdout()); }
  // Holds a key down until `done`, as a user holds it until the view is right.
  template <typename Done>
  bool HoldKeyUntil(const std::string& key, Done done) const {
    KeyDown(key);
    const bool happened = WaitUntil(kPatienceSeconds, done);
    KeyUp(key);
    return happened;
  }

  RoadProgram road;
};

struct ScenePress {
  Point at;
  bool inside;
};

TEST_F(PlayScreen, APressCountsOnlyInsideTheSceneArea) {
  StartPlaying();
  // All three panels open. Consecutive presses lie far apart, or the second
  // would arrive as a double click.
  const ScenePress presses[] = {
      {{500, 139}, false}, {{225, 300}, true}, {{500, 140}, true}, {{224, 300}, false},
      {{800, 300}, true},  {{500, 690}, true}, {{801, 300}, false}, {{500, 691}, false},
  };
  std::vector<Point> inside;
  for (const ScenePress& press : presses) {
    Click(press.at);
    if (press.inside) inside.push_back(press.at);
  }
  RoadProgram::Click(kLeftArrowX, kLeftArrowY);  // folds the left panel
  // The folded panel leaves the scene to the window's edge.
  Click({10, 300});
  inside.push_back({10, 300});
  // Presses are handled in order: once the last one's line is out, all are.
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, [&] { return Lines(kPressLine) >= inside.size(); }));
  EXPECT_EQ(CountedPresses(road.Process().Stdout()), inside);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(PlayScreen, DraggingAndHeldKeysMoveTheCameraWithinItsLimits) {
  StartPlaying();
  RoadProgram::Press(500, 400, "sleep 0.05 mousemove 505 402 sleep 0.05 mousemove 530 400 sleep 0.05 "
                               "mousemove 560 400 sleep 0.05 mouseup 1");
  EXPECT_TRUE(WaitUntil(kPatienceSeconds, [&] { return Lines("MoveLeft x:") + Lines("MoveRight x:") >= 1; }))
      << "a drag beyond 10 pixels steps the camera";
  const size_t before = Lines(kMoveLeftLine);
  EXPECT_TRUE(HoldKeyUntil("Left", [&] { return Lines(kMoveLeftLine) > before; }));

  // Steps in a direction that ended at the limit on an axis or beyond it.
  const auto at_limit = [&](const std::string& direction, double CameraStep::*axis, double limit) {
    size_t count = 0;
    for (const CameraStep& step : Steps()) count += step.direction == direction && step.*axis * limit >= limit * limit;
    return count;
  };
  // Each move message of a downward drag steps the camera up once, from 1.5
  // to the limit of 10 and on against it.
  std::vector<Point> down;
  for (int y = 200; y <= 440; y += 6) down.push_back({500, y});
  Drag(down);
  EXPECT_TRUE(WaitUntil(kPatienceSeconds, [&] { return at_limit("Up", &CameraStep::y, 10.0) >= 2; }));
  // Held keys step once a frame, here on against the limit.
  EXPECT_TRUE(HoldKeyUntil("Left", [&] { return at_limit("Left", &CameraStep::x, -10.0) >= 2; }));
  std::string beyond;
  for (const CameraStep& step : Steps()) {
    if (std::fabs(step.x) > 10.0 || std::fabs(step.y) > 10.0) {
      beyond += step.direction + " to " + std::to_string(step.x) + ", " + std::to_string(step.y) + "\n";
    }
  }
  EXPECT_EQ(beyond, "") << "the camera beyond its limits";
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

// Every check returns to a view of the scene by a count of zoom steps that
// brings it back only when the limit stopped the zoom on the way.
TEST_F(PlayScreen, TheWheelAndTheZoomKeysZoomWithinLimitsAndADoubleClickResetsTheView) {
  StartPlaying();
  // The orbit picture behind the planets shows the zoom; with only the largest
  // planets left the frames stay quick on a loaded machine.
  DragKnob(kSizeSlider, kSizeSlider.start_x, kSizeSlider.high_x);
  const fs::path widest = StopOrbits();  // the load starts at the widest view
  Wheel(kWheelForward, 3);
  ASSERT_TRUE(WaitForLook(widest, false)) << "the wheel zooms in";
  const fs::path closer = StillScene("closer");

  // The view ends as it was: only frames after the wheel show that it was taken.
  Wheel(kWheelBack, 10);
  Wheel(kWheelForward, 3);
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_TRUE(WaitForLook(closer, true)) << "the wheel zooms out no further than the widest view";
  Wheel(kWheelForward, 30);
  Wheel(kWheelBack, 10);
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_TRUE(WaitForLook(closer, true)) << "the wheel zooms in no further than its limit";

  KeyDown("minus");
  EXPECT_TRUE(WaitForLook(widest, true)) << "'-' zooms out";
  road.WaitForFrames();  // more frames with the key down, against the limit
  KeyUp("minus");
  Wheel(kWheelForward, 3);
  EXPECT_TRUE(WaitForLook(closer, true)) << "'-' stops at the widest view";
  KeyDown("equal");
  StillScene("nearest");  // the held key zooms a step a frame until the limit
  KeyUp("equal");
  Wheel(kWheelBack, 10);
  EXPECT_TRUE(WaitForLook(closer, true)) << "'+' stops at the zoom limit";

  // Moved and zoomed in, the view goes back to the start on a double click
  // in the empty space around the centre planet. The centre planet's window
  // pixel and a world unit's pixels, from the camera's last printed place.
  const double unit = PixelsPerUnit(kWidestView - 3 * kZoomStep);
  const auto centre_planet = [&] {
    const CameraStep camera = Steps().back();
    return Point{static_cast<int>(512 - camera.x * unit), static_cast<int>(384 + camera.y * unit)};
  };
  // Between the centre planet and the innermost orbit, towards the window's centre.
  const auto beside = [&](Point centre) {
    return Point{centre.x + static_cast<int>(1.25 * unit) * (centre.x < 512 ? 1 : -1), centre.y};
  };
  // A drag's first move message steps the camera once on each axis.
  const Point press = beside({512, static_cast<int>(384 + 1.5 * unit)});
  const size_t steps = Steps().size();
  Drag({press, {press.x + 20, press.y}});
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, [&] { return Steps().size() > steps; }));
  StillScene("moved");
  const Point reset_at = beside(centre_planet());
  RoadProgram::DoubleClick(reset_at.x, reset_at.y);
  EXPECT_TRUE(WaitUntil(30, [&] { return DifferingPixels(widest, road.TakeShot("now"), kScene) == 0; }))
      << "the start view again";
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(PlayScreen, FilterButtonsAndSlidersHidePlanetsAndShowThemAgain) {
  StartPlaying();
  const fs::path moving = road.TakeShot("moving");
  ASSERT_TRUE(WaitForLook(moving, false)) << "the planets orbit";
  const fs::path all = SpreadPlanets(4);
  const double all_cover = PlanetCover(all);
  ASSERT_GT(all_cover, 0.05);
  const auto covers_less = [&](double share) {
    return WaitUntil(kPatienceSeconds, [&] { return PlanetCover(road.TakeShot("now")) < share * all_cover; });
  };

  for (const FilterButton& button : kFilterButtons) {
    SCOPED_TRACE(button.name);
    // Clicks 8 pixels apart, so that the second is no double click.
    Click({button.at.x - 4, button.at.y});
    ASSERT_TRUE(covers_less(1.0)) << "the button hides planets";
    Click({button.at.x + 4, button.at.y});
    ASSERT_TRUE(WaitForLook(all, true)) << "and shows them again";
  }
  // Near the right end the sliders leave only the largest planets and the
  // outermost orbits; near the left end every planet.
  for (const SliderTrack& slider : {kSizeSlider, kDistanceSlider}) {
    SCOPED_TRACE(slider.name);
    DragKnob(slider, slider.start_x, slider.high_x);
    ASSERT_TRUE(covers_less(0.25));
    DragKnob(slider, slider.high_x, slider.low_x);
    ASSERT_TRUE(WaitForLook(all, true));
  }
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(PlayScreen, TheWatchListTakesThreeStocksAndAFourthShowsTheFullListMessage) {
  StartPlaying();
  const std::vector<Point> planets = PointsOnPlanets(SpreadPlanets(4), 4, kPlanetSpacing);
  ASSERT_EQ(planets.size(), 4u);
  for (size_t i = 0; i < planets.size(); ++i) {
    SCOPED_TRACE("stock " + std::to_string(i + 1));
    const fs::path before = road.TakeShot("before-pick");
    Click(planets[i]);
    ASSERT_TRUE(WaitForLook(before, false, kStockDetails)) << "the picked stock's details";
    const fs::path picked = road.TakeShot("picked");
    Click(kAddToWatchList);
    if (i < 3) {
      ASSERT_TRUE(WaitForLook(picked, false, kDeleteButtons[i])) << "a new watch row";
    } else {
      ASSERT_TRUE(WaitForLook(picked, false, kMessageBox)) << "the full-list message" << road.Process().Stderr();
      PressKey("Return");
      ASSERT_TRUE(WaitForLook(picked, true, kMessageBox)) << "Enter closes the box";
    }
  }
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
  const std::vector<std::string> codes = WatchedCodes(ReadBytes(road.Folder() / "Config.txt"));
  ASSERT_EQ(codes.size(), 3u);
  for (const std::string& code : codes) EXPECT_TRUE(std::regex_match(code, std::regex("[0-9]{5}"))) << code;
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 3u);
}

TEST_F(PlayScreen, AWatchedStockIsPickedAndAPlainClickDeselectsItLater) {
  std::ofstream(road.Folder() / "Config.txt", std::ios::binary) << ConfigWithWatchList({u"00005"});
  StartPlaying();
  // A deselect is due a quarter of a second after the release, which is
  // taken right after its press: the frames after half a second would show it.
  const auto past_deselect_time = [&](size_t presses) {
    if (!WaitUntil(30, [&] { return Lines(kPressLine) >= presses; })) return false;
    Pause(0.5);
    return road.WaitForFrames();
  };
  RoadProgram::Click(kEmptyX, kEmptyY);
  ASSERT_TRUE(past_deselect_time(1));
  EXPECT_EQ(Lines(kDeselectLine), 0u) << "nothing selected, nothing to deselect";

  RoadProgram::Click(kWatchRowX, kWatchRow0Y);
  Pause(0.3);
  RoadProgram::Click(kEmptyX, kEmptyY);
  const auto released = Clock::now();
  ASSERT_TRUE(WaitUntil(30, [&] { return Lines(kDeselectLine) == 1; })) << road.Process().Stdout();
  EXPECT_GE(Clock::now() - released, std::chrono::milliseconds(200));

  // A double click cancels its first click's deselect.
  RoadProgram::Click(kWatchRowX, kWatchRow0Y);
  Pause(0.3);
  const size_t presses = Lines(kPressLine);
  RoadProgram::DoubleClick(kEmptyX, kEmptyY);
  ASSERT_TRUE(past_deselect_time(presses + 1));  // the second press comes as the double click
  EXPECT_EQ(Lines(kDeselectLine), 1u);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

// Two clicks of the tests on one spot stay two presses (the clicks wait past
// the double-click time). A double click is judged on the X server's times
// of its presses, so a program held up between them (a slow frame, a busy
// machine) still takes one: the second press then counts no press.
TEST_F(PlayScreen, TwoClicksOnOneSpotStayTwoAndADoubleClickStaysOneWhenTheProgramStalls) {
  StartPlaying();
  const size_t before = Lines(kPressLine);
  RoadProgram::Click(kEmptyX, kEmptyY);
  RoadProgram::Click(kEmptyX, kEmptyY);
  EXPECT_TRUE(WaitUntil(kPatienceSeconds, [&] { return Lines(kPressLine) == before + 2; }))
      << "the clicks became a double click";

  // The program takes the first press, then stops past the double-click time
  // while the second comes. The presses carry server times 100 ms apart (far
  // from those of the real clicks), however long the machine takes between.
  constexpr unsigned long kFirstPressTime = 1000;
  const size_t presses = Lines(kPressLine);
  RoadProgram::StampedClick(kEmptyX, kEmptyY, kFirstPressTime);
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, [&] { return Lines(kPressLine) > presses; })) << "the first press";
  road.Process().Signal(SIGSTOP);
  const auto stopped = Clock::now();
  RoadProgram::StampedClick(kEmptyX, kEmptyY, kFirstPressTime + 100);
  std::this_thread::sleep_until(stopped + 2 * kDoubleClickTime);
  road.Process().Signal(SIGCONT);
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_EQ(Lines(kPressLine), presses + 1) << "the second press came as a plain press";
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(PlayScreen, TheMessageBoxHoldsBackTheWheelKeysAndButtonsUntilEnterClosesIt) {
  std::ofstream(road.Folder() / "Config.txt", std::ios::binary) << ConfigWithWatchList({u"00005", u"99999"});
  StartPlaying();
  const fs::path before = StopOrbits();
  RoadProgram::Click(kWatchRowX, kWatchRow1Y);  // a stock the data set lacks: "Stock not found"
  ASSERT_TRUE(WaitForLook(before, false, kMessageBox)) << "the box over the scene";

  const size_t moves = Lines(kMoveLeftLine);
  KeyDown("Left");
  ASSERT_TRUE(road.WaitForFrames()) << "frames with the key held";
  KeyUp("Left");
  EXPECT_EQ(Lines(kMoveLeftLine), moves) << "held keys wait for the box";
  Wheel(kWheelForward, 3);
  RoadProgram::Click(kInfoX, kInfoY);
  Click(kUpdate);
  Click(kCategories);

  // Handled after all of the above: had any of it zoomed, moved the camera
  // or opened a screen, the scene would not be as before once the box closes.
  PressKey("Return");
  EXPECT_TRUE(WaitForLook(before, true)) << "the scene as before the box";
  ASSERT_TRUE(road.WaitForFrames());
  EXPECT_EQ(road.CurrentScreen(), E_PLAY_STATE) << "no screen opened";
  EXPECT_TRUE(HoldKeyUntil("Left", [&] { return Lines(kMoveLeftLine) > moves; }));
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
  const std::string written = ReadBytes(road.Folder() / "Config.txt");
  EXPECT_NE(written.find(WideBytes("Watch0 00005")), std::string::npos);
  EXPECT_NE(written.find(WideBytes("Watch1 99999")), std::string::npos);
}

// The feeds refresh on their periods while the play screen is current and
// not while a screen pushed over it covers it.
TEST_F(PlayScreen, FeedsRefreshOnTheirPeriodsOnlyWhileThePlayScreenShows) {
  StartPlaying();
  const int commentary = road.Service().CountRequests(kCommentary);
  const int ad_box = road.Service().CountRequests(kAdBox);
  ASSERT_TRUE(WaitUntil(45, [&] { return road.Service().CountRequests(kAdBox) > ad_box; }));
  EXPECT_GT(road.Service().CountRequests(kCommentary), commentary) << road.Service().Log();

  // The information screen covers the play screen.
  ASSERT_TRUE(road.ClickOpens(kInfoX, kInfoY, E_INFO_STATE));
  const int covered_commentary = road.Service().CountRequests(kCommentary);
  const int covered_ad_box = road.Service().CountRequests(kAdBox);
  Pause(38);
  EXPECT_EQ(road.Service().CountRequests(kCommentary), covered_commentary);
  EXPECT_EQ(road.Service().CountRequests(kAdBox), covered_ad_box);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

}  // namespace
