// The real program under Xvfb: it starts on its first screen, loads its fonts
// and textures, draws, and ends in order on the window's close and on SIGTERM.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/program_environment.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The program runs in a folder of its own, where it would keep Config.txt.
class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("kavlen-program-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // A service that refuses every connection: after the splash the logon
  // fails and the program waits on its network-error page.
  void Start(std::map<std::string, std::string> environment = {}) {
    environment.insert({{"KAVLEN_URL_BASE", "http://127.0.0.1:9/"}, {"KAVLEN_USERNAME", "nobody00"},
                        {"KAVLEN_PASSWORD", "nobody00"}, {"KAVLEN_CONTENT_KEY", std::string(32, 'k')},
                        {"XDG_CONFIG_HOME", "/nonexistent-kavlen-test-config"}});
    environment.merge(LeakCheckedProgramEnvironment());
    const std::string command = "cd '" + folder.string() + "' && exec '" KAVLEN_PROGRAM "'";
    app = std::make_unique<ChildProcess>(std::vector<std::string>{"/bin/sh", "-c", command}, environment);
  }
  // Whether the window's client area (at the screen's top-left) shows a
  // picture rather than the plain cleared frame.
  static bool WindowShowsAPicture() {
    const std::string spread =
        RunCommand("import -window root -crop 1024x768+0+0 +repage png:- 2>/dev/null | "
                   "convert png:- -colorspace gray -format '%[fx:maxima-minima]' info: 2>/dev/null");
    return !spread.empty() && std::atof(spread.c_str()) > 0.5;
  }
  static bool WindowExists() { return !RunCommand("xdotool search --name '^Kavlen-qx$' 2>/dev/null").empty(); }

  // The shutdown traces, in the order they must appear.
  void ExpectOrderlyEnd() {
    ASSERT_TRUE(app->WaitForExit(kPatienceSeconds)) << app->Stdout();
    EXPECT_EQ(app->Status(), 0) << app->Stderr();
    const std::string out = app->Stdout();
    size_t from = 0;
    // Exit destroys the managers in the reverse order of their first use;
    // the application goes with the input manager's subscriptions.
    for (const char* trace : {"Camera~CCameraComponent()\n", "~CTextureManager\n", "~CInput\n", "~IApplication\n"}) {
      const size_t at = out.find(trace, from);
      EXPECT_NE(at, std::string::npos) << "missing or out of order: " << trace << "in:\n" << out;
      if (at != std::string::npos) from = at;
    }
  }

  fs::path folder;
  std::unique_ptr<ChildProcess> app;
};

TEST_F(Program, DrawsItsFirstScreenAndEndsOnTheWindowsClose) {
  Start();
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, WindowExists)) << app->Stderr();
  EXPECT_TRUE(WaitUntil(kPatienceSeconds, WindowShowsAPicture)) << "the splash picture, later the network-error page";
  ASSERT_EQ(RunCommand("'" KAVLEN_CLOSE_WINDOW "' Kavlen-qx; echo $?"), "0\n");
  ExpectOrderlyEnd();
  EXPECT_FALSE(fs::exists(folder / "Config.txt")) << "quitting before a load writes no Config.txt";
}

TEST_F(Program, SigtermTakesTheOrderlyShutdownAndLeavesConfigUntouched) {
  const std::string config = "\xFF\xFE\xFF\xFE{\0\r\0\n\0}\0\r\0\n\0"s;
  std::ofstream(folder / "Config.txt", std::ios::binary) << config;
  Start();
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, WindowExists)) << app->Stderr();
  app->Signal(SIGTERM);
  ExpectOrderlyEnd();
  EXPECT_EQ(ReadBytes(folder / "Config.txt"), config);
}

TEST_F(Program, AConfigTxtThatCannotBeReadNeverStopsTheStart) {
  fs::create_directories(folder / "Config.txt" / "inside");
  Start();
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, WindowExists)) << app->Stderr();
  app->Signal(SIGTERM);
  ExpectOrderlyEnd();
  EXPECT_TRUE(fs::is_directory(folder / "Config.txt" / "inside"));
}

TEST_F(Program, MissingSettingsAreNamedTogetherBeforeAWindowOpens) {
  Start({{"KAVLEN_URL_BASE", ""}, {"KAVLEN_PASSWORD", ""}});  // empty counts as unset
  ASSERT_TRUE(app->WaitForExit(kPatienceSeconds));
  EXPECT_EQ(app->Status(), 1) << app->Stderr();
  const std::string message = app->Stderr();
  EXPECT_NE(message.find("KAVLEN_URL_BASE is missing"), std::string::npos) << message;
  EXPECT_NE(message.find("KAVLEN_PASSWORD is missing"), std::string::npos) << message;
  EXPECT_EQ(message.find("KAVLEN_USERNAME"), std::string::npos) << message;
  EXPECT_EQ(app->Stdout().find("~IApplication"), std::string::npos) << "ends before the application is made";
  EXPECT_FALSE(fs::exists(folder / "Config.txt"));
}

TEST_F(Program, AMissingFontEndsTheStartWithAClearCheck) {
  const fs::path no_fonts = folder / "no-fonts";
  fs::create_directories(no_fonts);
  Start({{"KAVLEN_FONT_DIR", no_fonts.string()}});
  ASSERT_TRUE(app->WaitForExit(kPatienceSeconds)) << "a fatal check must never wait on a dialog";
  EXPECT_EQ(app->Status(), -SIGABRT);
  EXPECT_NE(app->Stderr().find("could not load font"), std::string::npos) << app->Stderr();
}

// The threads of the process on the other end of a unix socket.
int PeerThreads(int connection) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return -1;
  const auto tasks = fs::directory_iterator("/proc/" + std::to_string(peer.pid) + "/task");
  return static_cast<int>(std::distance(fs::begin(tasks), fs::end(tasks)));
}

// The video system's start connects to the session bus (and would fork to
// launch one): a session bus of the test's own counts the program's threads
// while the program waits for the bus's answer.
TEST_F(Program, StartsNoThreadBeforeTheVideoSystemIsUp) {
  const fs::path bus = folder / "bus";
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, bus.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  Start({{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + bus.string()}});
  pollfd waiting{listener, POLLIN, 0};
  ASSERT_EQ(poll(&waiting, 1, static_cast<int>(kPatienceSeconds * 1000)), 1) << app->Stderr();
  const int connection = accept(listener, nullptr, nullptr);
  ASSERT_GE(connection, 0);
  EXPECT_EQ(PeerThreads(connection), 1);
  close(connection);  // no bus: the program goes on without one
  close(listener);
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, WindowExists)) << app->Stderr();
  app->Signal(SIGTERM);
  ExpectOrderlyEnd();
}

}  // namespace
