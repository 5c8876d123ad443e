/*
 * Drives the real program against its own demo service for end-to-end tests. The constructor makes
 * a folder for each run and points the program at the service, and Start launches the program in
 * that folder with frame-timing output on. The wait helpers read that output to tell which screen
 * is drawing. Every left press goes through PressAt, which keeps the spot and time of the last
 * press in one file-level global shared by all instances. m_AccountSet is declared before
 * m_Service, so the account variables are set before the service is built.
 */
#include "tests/road/road_program.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/http_client.h"
#include "tests/support/program_environment.h"

namespace fs = std::filesystem;

namespace {

// The program's frame-timing line, printed every kFramesPerTimingLine frames.
constexpr char kFramesPerTimingLine[] = "3";
// TimingScreens reads the integer right after this text as the screen, e.g. "frame timing: screen
// 3 …" gives 3.
constexpr char kTimingLine[] = "frame timing: screen ";

constexpr char kClick[] = "mousedown 1 sleep 0.05 mouseup 1";
// With a margin for the X server's millisecond clock.
constexpr auto kPastDoubleClickTime = kDoubleClickTime + std::chrono::milliseconds(100);

// The spot and time of the tests' last left press. The time is taken once
// xdotool has finished, after the press, so waits from it are long enough.
struct LastPress {
  // Starts far outside the window, so for any radius under 1000 the first press is never on the
  // same spot.
  int x = -1000, y = -1000;
  std::chrono::steady_clock::time_point at;
};
LastPress last_press;

// Moves the pointer to (x, y) and runs the xdotool `actions`, which begin
// with a left press there.
void PressAt(int x, int y, const std::string& actions) {
  // Both axes are checked separately, so the spot is a square of side 2 × radius, not a circle.
  const bool same_spot = std::abs(x - last_press.x) <= platform::EventTranslator::kDoubleClickRadius &&
                         std::abs(y - last_press.y) <= platform::EventTranslator::kDoubleClickRadius;
  // sleep_until a time already past returns at once, so only a repeat press that comes soon waits.
  if (same_spot) std::this_thread::sleep_until(last_press.at + kPastDoubleClickTime);
  RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " " + actions);
  // The global is replaced even by presses from another RoadProgram, since the press functions are
  // static.
  last_press = {x, y, std::chrono::steady_clock::now()};
}

// The screens of the timing lines in `output`, in order.
std::vector<int> TimingScreens(const std::string& output) {
  std::vector<int> screens;
  // Searching on from at + 1 finds each occurrence in turn, up to the end of the output.
  for (size_t at = output.find(kTimingLine); at != std::string::npos; at = output.find(kTimingLine, at + 1)) {
    // atoi stops at the first non-digit and gives 0 when no digits follow.
    screens.push_back(std::atoi(output.c_str() + at + std::strlen(kTimingLine)));
  }
  return screens;
}

}  // namespace

// Settings of a throw-away account, which the program and the service both
// read, and HTTP for the service's control port.
bool RoadProgram::SetAccount() {
  setenv("XDG_CONFIG_HOME", "/nonexistent-kavlen-test-config", 1);
  setenv("KAVLEN_USERNAME", "demoUser1234", 1);
  setenv("KAVLEN_PASSWORD", "demoUser1234", 1);
  setenv("KAVLEN_COMPANY", "VELTRANO", 1);
  setenv("KAVLEN_CONTENT_KEY", "0123456789abcdef0123456789abcdef", 1);
  // The function-local static runs HttpGlobalInit once per process however many RoadPrograms are
  // built; the comma expression makes it true.
  static const bool http = (platform::HttpGlobalInit(), true);
  return http;
}

RoadProgram::RoadProgram() {
  // The pid and the counter keep folders distinct across processes and within one, e.g. the second
  // program in pid 4242 gets kavlen-road-4242-2.
  static int run = 0;
  m_Folder = fs::temp_directory_path() / ("kavlen-road-" + std::to_string(getpid()) + "-" + std::to_string(++run));
  // Clears a leftover folder of the same name before the program gets a fresh one.
  fs::remove_all(m_Folder);
  fs::create_directories(m_Folder);
  if (started()) setenv("KAVLEN_URL_BASE", m_Service.BaseAddress().c_str(), 1);
}

RoadProgram::~RoadProgram() {
  // The program is released before the folder it runs in is removed.
  m_Program.reset();
  fs::remove_all(m_Folder);
}

void RoadProgram::Start() {
  // exec replaces the shell, so the child process becomes the program itself.
  const std::string command = "cd '" + m_Folder.string() + "' && exec '" KAVLEN_PROGRAM "'";
  std::map<std::string, std::string> environment = LeakCheckedProgramEnvironment();
  // emplace leaves any KAVLEN_FRAME_TIMING already in the environment as it is.
  environment.emplace("KAVLEN_FRAME_TIMING", kFramesPerTimingLine);
  m_Program = std::make_unique<ChildProcess>(std::vector<std::string>{"/bin/sh", "-c", command}, environment);
}

bool RoadProgram::WaitForWindow() {
  return WaitUntil(kPatienceSeconds,
                   [] { return !RunCommand("xdotool search --name '^Kavlen-qx$' 2>/dev/null").empty(); });
}

bool RoadProgram::StartAndWaitForPlay() {
  Start();
  return WaitForRequest("tmpjson/getCommentary.json") && WaitForScreen(E_PLAY_STATE);
}

bool RoadProgram::WaitForFrames() {
  // Only output written after this offset counts, so older timing lines cannot satisfy the wait.
  const size_t from = m_Program->Stdout().size();
  // The first line after the call may count a frame begun before it.
  return WaitUntil(kPatienceSeconds, [&] { return TimingScreens(m_Program->Stdout().substr(from)).size() >= 2; });
}

bool RoadProgram::WaitForScreen(GameStateID screen) {
  const size_t from = m_Program->Stdout().size();
  return WaitUntil(kPatienceSeconds, [&] {
    const std::vector<int> screens = TimingScreens(m_Program->Stdout().substr(from));
    // The latest timing line must name the screen, so a screen seen earlier and since covered does
    // not count.
    return !screens.empty() && screens.back() == screen;
  });
}

bool RoadProgram::ClickOpens(int x, int y, GameStateID screen) {
  Click(x, y);
  return WaitForScreen(screen);
}

bool RoadProgram::PlayOnTop(double seconds) {
  if (!WaitForScreen(E_PLAY_STATE)) return false;
  // Counted before the click, so press lines already written do not count as the answer.
  const size_t before = Count(m_Program->Stdout(), kPressLine);
  Click(kEmptyX, kEmptyY);
  return WaitUntil(seconds, [&] { return Count(m_Program->Stdout(), kPressLine) > before; });
}

int RoadProgram::CurrentScreen() const {
  const std::vector<int> screens = TimingScreens(m_Program->Stdout());
  return screens.empty() ? -1 : screens.back();
}

void Pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

bool RoadProgram::WaitForRequest(const std::string& path, double seconds) {
  const auto requested = [&] { return m_Service.Log().find(path) != std::string::npos; };
  // An exit of the program also ends the wait; requested() is then checked again, so an exit
  // without the request gives false.
  return WaitUntil(seconds, [&] { return requested() || m_Program->WaitForExit(0); }) && requested();
}

bool RoadProgram::CloseAndWait() {
  RunCommand("'" KAVLEN_CLOSE_WINDOW "' Kavlen-qx");
  return m_Program->WaitForExit(kPatienceSeconds) && m_Program->Status() == 0;
}

// 60 frames a second: 50 ms covers two of them.
void RoadProgram::Click(int x, int y) { PressAt(x, y, kClick); }

// The second click follows 0.08 s after the first release, with no same-spot wait between them.
void RoadProgram::DoubleClick(int x, int y) { PressAt(x, y, kClick + std::string(" sleep 0.08 ") + kClick); }

void RoadProgram::StampedClick(int x, int y, unsigned long server_milliseconds) {
  const std::string place = std::to_string(x) + " " + std::to_string(y);
  // This bypasses PressAt, so last_press is not updated and no double-click wait applies.
  RunCommand("xdotool mousemove " + place);
  // head -n 1 takes the first window whose name matches.
  RunCommand("'" KAVLEN_STAMPED_CLICK "' \"$(xdotool search --name '^Kavlen-qx$' | head -n 1)\" " + place + " " +
             std::to_string(server_milliseconds));
}

void RoadProgram::Press(int x, int y, const std::string& actions) { PressAt(x, y, "mousedown 1 " + actions); }

void RoadProgram::Screenshot(const fs::path& file) {
  RunCommand("import -window root -crop 1024x768+0+0 +repage '" + file.string() + "' 2>/dev/null");
}

fs::path RoadProgram::TakeShot(const std::string& name) const {
  const fs::path file = m_Folder / (name + ".png");
  Screenshot(file);
  return file;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A missing or unreadable file gives an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string WideBytes(const std::string& ascii) {
  std::string bytes;
  // Each character is followed by a zero byte, e.g. "ab" becomes 'a', 0, 'b', 0.
  for (char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

std::string ConfigWithWatchList(const std::vector<std::u16string>& codes) {
  std::u16string text = u"\uFEFF{\r\nDataset hkmainboard\r\n";
  for (size_t i = 0; i < 3; ++i) {
    // Slots without a code get "Empty", and codes past the third are ignored, e.g. one code gives
    // Watch0 code, Watch1 Empty, Watch2 Empty.
    text += u"Watch" + std::u16string(1, static_cast<char16_t>(u'0' + i)) + u" " + (i < codes.size() ? codes[i] : u"Empty") + u"\r\n";
  }
  for (size_t i = 0; i < 3; ++i) {
    for (const char16_t* language : {u"E", u"S", u"T"}) {
      text += u"Watch" + std::u16string(1, static_cast<char16_t>(u'0' + i)) + language + (i < codes.size() ? u" Watched" : u" Empty") + u"\r\n";
    }
  }
  text += u"}\r\n{\r\nLanguage English\r\n}\r\n";
  // The text already begins with U+FEFF, so the bytes hold this mark and then the encoded one.
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    // The low byte comes first, which makes the output little-endian.
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}
