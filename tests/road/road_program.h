#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "platform/event_translator.h"
#include "tests/support/child_process.h"
#include "tests/webservice/demo_service_process.h"

// The real program in a folder of its own (where it keeps Config.txt),
// against a demo web service of its own, on the test's Xvfb display.
class RoadProgram {
 public:
  // Starts the demo service; started() is false when it could not be.
  RoadProgram();
  ~RoadProgram();

  bool started() const { return m_Service.started(); }
  DemoServiceProcess& Service() { return m_Service; }
  const std::filesystem::path& Folder() const { return m_Folder; }

  void Start();
  ChildProcess& Process() { return *m_Program; }
  bool WaitForWindow();
  // Waits until the service has answered a request whose path holds `path`.
  bool WaitForRequest(const std::string& path, double seconds = kPatienceSeconds);
  // Starts the program and waits until the play screen runs: the load ends
  // with the first commentary request, then the play screen draws frames.
  bool StartAndWaitForPlay();

  // Frames are told by the program's frame-timing lines, one for every few
  // frames drawn on one screen. On a loaded machine a frame may take several
  // hundred milliseconds, so the tests wait for frames rather than for time.
  // Waits until the program has drawn frames that began after the call: input
  // sent before it has been taken, and what a frame does with it is done.
  bool WaitForFrames();
  // Waits until `screen` is on top and has drawn frames after the call, so
  // that a click sent next reaches it.
  bool WaitForScreen(GameStateID screen);
  // The screen that drew the latest frames; -1 before any.
  int CurrentScreen() const;
  // A click that opens `screen` (or goes back to it), then waits until it is on top.
  bool ClickOpens(int x, int y, GameStateID screen);
  // Whether the play screen is on top and reports a press in the empty scene
  // within `seconds`.
  bool PlayOnTop(double seconds = 60);
  // Closes the window as the window manager would; true when the program then
  // ended with code 0.
  bool CloseAndWait();

  // Every left press of the tests goes through these, which remember the
  // last one: a press on its spot (within the double-click radius) first
  // waits past the double-click time, so that no two clicks become a double
  // click unless a test asks for one.
  //
  // A left click at a window pixel: press, two frames, release.
  static void Click(int x, int y);
  // Two clicks on one spot within the double-click time.
  static void DoubleClick(int x, int y);
  // A left click whose press the X server stamped `server_milliseconds`:
  // two such clicks make a double click however far apart they are sent.
  static void StampedClick(int x, int y, unsigned long server_milliseconds);
  // A left press at a window pixel, then the xdotool `actions` (moves, the
  // release): drags and the like.
  static void Press(int x, int y, const std::string& actions);
  // Saves the window's client area as PNG.
  static void Screenshot(const std::filesystem::path& file);
  // A screenshot of the window now, in the folder under the name.
  std::filesystem::path TakeShot(const std::string& name) const;

 private:
  static bool SetAccount();

  bool m_AccountSet = SetAccount();  // before the service starts
  DemoServiceProcess m_Service;
  std::filesystem::path m_Folder;
  std::unique_ptr<ChildProcess> m_Program;
};

constexpr std::chrono::milliseconds kDoubleClickTime{platform::EventTranslator::kDoubleClickMilliseconds};

// Where a press reaches the scene and nothing else (inside the scene area,
// beyond the widest orbit), and the line the play screen writes for a press.
constexpr int kEmptyX = 240, kEmptyY = 680;
constexpr char kPressLine[] = "E_MOUSE_LB_CLICK:";

// A quit while an answer is held back: the service trickles it (its "trickle"
// fault: the head at once, then a few bytes a second) past the request's own
// 300 s limit. Bytes keep coming, so the request's stall limit never ends it,
// and a program that ends within kQuitEndSeconds of the quit has ended the
// request itself. On a quiet machine it ends within seconds; the wait leaves a
// loaded machine's sanitized shutdown its time.
constexpr char kHoldingFault[] = "trickle";
constexpr char kHeldAnswer[] = "&seconds=600";
constexpr double kQuitEndSeconds = 240;

// How often `part` stands in `text` (lines of the program's output).
size_t Count(const std::string& text, const std::string& part);

// Lets the program run its frames for a while.
void Pause(double seconds);

std::string ReadBytes(const std::filesystem::path& path);
// The UTF-16LE bytes of an ASCII text.
std::string WideBytes(const std::string& ascii);
// Config.txt with a watch list of up to three codes for the first data set,
// each named "Watched" (UTF-16LE, two marks).
std::string ConfigWithWatchList(const std::vector<std::u16string>& codes);
