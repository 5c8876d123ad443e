// The main road end to end: logon, version check, table of contents, the
// first data set and the main scene, and the network-error page's way back.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/unicode.h"
#include "tests/road/input_drivers.h"
#include "tests/road/road_program.h"
#include "tests/road/screen_pixels.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr char kLogon[] = "service/GenLogonToken";
constexpr char kVersion[] = "tmpjson/getWindowVersion.json";
constexpr char kToc[] = "data/toc_win_e.json";
constexpr char kFirstDataSet[] = "data/hkmainboard.json";
constexpr char kCommentary[] = "tmpjson/getCommentary.json";

// The window rows of the commentary line on the top bar.
constexpr int kCommentaryTop = 104, kCommentaryHeight = 28;

// Network-error page buttons, in window pixels (38.4 pixels a world unit).
constexpr int kRetryX = 554, kQuitX = 470, kButtonY = 401;

// Where each request first appears in the service's log; npos when absent.
size_t FirstAt(const std::string& log, const std::string& path) { return log.find("/tavoro-sarvane-api/" + path); }

// The main scene as a user sees it: the panels and bars drawn, planets in colour.
void ExpectMainScene(const fs::path& shot) {
  EXPECT_LT(Measure(shot, 30, 200, 150, 380, "mean"), 0.9) << "left panel";
  EXPECT_LT(Measure(shot, 850, 120, 150, 500, "mean"), 0.9) << "right panels";
  EXPECT_LT(Measure(shot, 0, 0, 1024, 30, "mean"), 0.9) << "top bar";
  EXPECT_LT(Measure(shot, 0, 745, 1024, 20, "mean"), 0.9) << "bottom bar";
  EXPECT_GT(Measure(shot, 262, 134, 500, 500, "maxima", "-colorspace HSL -channel G -separate"), 0.5)
      << "coloured planets around the centre";
}

// The network-error page: its message panel and buttons over the background,
// no planets.
void ExpectNetworkErrorPage(const fs::path& shot) {
  EXPECT_LT(Measure(shot, 412, 340, 200, 90, "mean"), 0.9) << "message panel";
  EXPECT_LT(Measure(shot, 0, 0, 1024, 768, "mean"), 0.95) << "page background";
}

// The rightmost column of the band of window rows [top, top + height) that
// holds a white pixel; -1 when none does.
int RightmostWhiteColumn(const fs::path& shot, int top, int height) {
  const std::string grey = RunCommand("convert '" + shot.string() + "' -crop 1024x" + std::to_string(height) + "+0+" +
                                      std::to_string(top) + " +repage -colorspace gray -depth 8 gray:-");
  if (grey.size() != 1024u * height) return -1;
  int rightmost = -1;
  for (size_t i = 0; i < grey.size(); ++i) {
    if (static_cast<unsigned char>(grey[i]) >= 250) rightmost = std::max(rightmost, static_cast<int>(i % 1024));
  }
  return rightmost;
}

class Road : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(road.started()); }

  // Waits for the network-error page (after the request that failed) and checks it.
  void ExpectNetworkErrorAfter(const std::string& failed_path) {
    ASSERT_TRUE(road.WaitForRequest(failed_path)) << road.Process().Stderr();
    ASSERT_TRUE(road.WaitForScreen(E_NETWORK_ERROR_STATE)) << road.Process().Stderr();
    ExpectNetworkErrorPage(road.TakeShot("network-error"));
    EXPECT_FALSE(road.Process().Exited()) << road.Process().Stderr();
  }

  RoadProgram road;
};

TEST_F(Road, HappyPathRequestsInOrderAndShowsTheMainScene) {
  road.Start();
  ASSERT_TRUE(road.WaitForWindow());
  ASSERT_TRUE(road.WaitForRequest(kCommentary)) << road.Process().Stderr();
  ASSERT_TRUE(road.WaitForScreen(E_PLAY_STATE));
  ExpectMainScene(road.TakeShot("main-scene"));

  const std::string log = road.Service().Log();
  size_t previous = 0;
  for (const char* path : {kLogon, kVersion, kToc, kFirstDataSet, "tmpjson/getAdBox.json",
                           "tmpjson/getCompanyInfo.json", kCommentary}) {
    const size_t at = FirstAt(log, path);
    ASSERT_NE(at, std::string::npos) << path << " never requested:\n" << log;
    EXPECT_GE(at, previous) << path << " out of order:\n" << log;
    previous = at;
  }
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
  const std::string out = road.Process().Stdout();
  EXPECT_NE(out.find("Time to DownloadWebContentEnc "), std::string::npos) << out;
  EXPECT_NE(out.find("Time to CustomParse "), std::string::npos) << out;
  EXPECT_TRUE(fs::exists(road.Folder() / "Config.txt")) << "a load marks Config.txt for writing";
}

TEST_F(Road, RefusedLogonShowsTheErrorPageRetryLogsOnAgainQuitKeepsConfig) {
  const std::string config = ConfigWithWatchList({u"00005"});
  std::ofstream(road.Folder() / "Config.txt", std::ios::binary) << config;
  road.Start();
  int logons = 0;
  for (const char* mode : {"refuse-logon", "500", "proxy-not-retrieved"}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(road.Service().SetFault(kLogon, mode));
    if (logons > 0) RoadProgram::Click(kRetryX, kButtonY);
    ++logons;
    ASSERT_TRUE(WaitUntil(kPatienceSeconds, [&] { return road.Service().CountRequests(kLogon) == logons; }));
    ExpectNetworkErrorAfter(kLogon);
  }
  EXPECT_EQ(road.Service().CountRequests(kToc), 0);
  RoadProgram::Click(kQuitX, kButtonY);
  ASSERT_TRUE(road.Process().WaitForExit(kPatienceSeconds));
  EXPECT_EQ(road.Process().Status(), 0) << road.Process().Stderr();
  EXPECT_EQ(ReadBytes(road.Folder() / "Config.txt"), config);
}

struct Rejection {
  const char* path;
  const char* mode;
  const char* document;  // what the "document" mode serves
};

// Valid JSON without a member whose name holds "group": nothing to load.
constexpr char kTocWithoutGroups[] = R"({"catalogue": {"title": {"english": "Markets"}, "dataset1": {"name": "x"}}})";

// Each rejected document leads to the network-error page; Retry then loads
// the whole road again without a duplicate actor.
TEST_F(Road, RejectedDocumentsShowTheErrorPageAndRetryLoads) {
  const Rejection rejections[] = {
      {kToc, "empty", nullptr},          {kToc, "proxy-refused", nullptr},
      {kToc, "garbage", nullptr},        {kToc, "document", kTocWithoutGroups},
      {kFirstDataSet, "empty", nullptr}, {kFirstDataSet, "proxy-try-again", nullptr},
      {kFirstDataSet, "garbage", nullptr},
  };
  for (const Rejection& rejection : rejections) {
    SCOPED_TRACE(std::string(rejection.path) + " " + rejection.mode);
    RoadProgram run;
    ASSERT_TRUE(run.started());
    std::string extra = "&times=1";
    if (rejection.document != nullptr) {
      const fs::path served = run.Folder() / "served.json";
      std::ofstream(served, std::ios::binary) << rejection.document;
      extra += "&file=" + served.string();
    }
    ASSERT_TRUE(run.Service().SetFault(rejection.path, rejection.mode, extra));
    run.Start();
    ASSERT_TRUE(run.WaitForRequest(rejection.path)) << run.Process().Stderr();
    ASSERT_TRUE(run.WaitForScreen(E_NETWORK_ERROR_STATE)) << run.Process().Stderr();
    EXPECT_EQ(run.Service().CountRequests(kCommentary), 0);
    RoadProgram::Click(kRetryX, kButtonY);
    ASSERT_TRUE(run.WaitForRequest(kCommentary)) << run.Process().Stdout() << run.Process().Stderr();
    EXPECT_EQ(run.Service().CountRequests(kLogon), 2);
    ASSERT_TRUE(run.CloseAndWait()) << run.Process().Stderr();
  }
}

constexpr char kInfoPictures[] = "images/info/";
constexpr int kInfoX = 115, kInfoY = 19;  // the top bar's information button

// Retry reads the table of contents anew: no group of an earlier table blocks
// the load or stays as a tab of the information page.
TEST_F(Road, RetryLoadsFromTheNewTableOfContentsAlone) {
  const struct {
    const char* what;
    const char* table;
    const char* failed_path;  // the request the first load ends with
  } cases[] = {
      {"a rejected table: its first group lists no data set",
       R"({"Group 0": {"title": {"english": "Empty"}}})", kToc},
      {"an accepted table whose data set is missing, with a group the service's table lacks",
       R"({"Group 4": {"title": {"english": "Dropped"}, "Data Set 1": {"name": "GONE"},
                       "intro_page": {"english": "tavoro-sarvane-api/images/info/group4_en.png"}}})",
       "data/gone.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RoadProgram run;
    ASSERT_TRUE(run.started());
    const fs::path served = run.Folder() / "served.json";
    std::ofstream(served, std::ios::binary) << c.table;
    ASSERT_TRUE(run.Service().SetFault(kToc, "document", "&times=1&file=" + served.string()));
    run.Start();
    ASSERT_TRUE(run.WaitForRequest(c.failed_path)) << run.Service().Log();
    ASSERT_TRUE(run.WaitForScreen(E_NETWORK_ERROR_STATE)) << run.Process().Stderr();
    RoadProgram::Click(kRetryX, kButtonY);
    ASSERT_TRUE(run.WaitForRequest(kFirstDataSet)) << run.Service().Log();
    ASSERT_TRUE(run.WaitForRequest(kCommentary)) << run.Process().Stderr();
    ASSERT_TRUE(run.WaitForScreen(E_PLAY_STATE));

    // The page opens on the first group; three Tabs go round the service's
    // three groups and back to the first, whose picture is cached.
    ASSERT_TRUE(run.ClickOpens(kInfoX, kInfoY, E_INFO_STATE));
    for (int pictures = 1; pictures <= 3; ++pictures) {
      ASSERT_TRUE(WaitUntil(30, [&] { return run.Service().CountRequests(kInfoPictures) >= pictures; }));
      ASSERT_TRUE(run.WaitForFrames());
      Keys("Tab");
    }
    ASSERT_TRUE(run.WaitForFrames());
    ASSERT_TRUE(run.WaitForFrames());
    EXPECT_EQ(run.Service().CountRequests(kInfoPictures), 3) << run.Service().Log();
    ASSERT_TRUE(run.CloseAndWait()) << run.Process().Stderr();
  }
}

TEST_F(Road, APlainDataSetLoadsThroughTheFallback) {
  ASSERT_TRUE(road.Service().SetFault(kFirstDataSet, "plain"));
  road.Start();
  ASSERT_TRUE(road.WaitForRequest(kCommentary)) << road.Process().Stderr();
  ASSERT_TRUE(road.WaitForScreen(E_PLAY_STATE));
  ExpectMainScene(road.TakeShot("plain"));
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
  const std::string out = road.Process().Stdout();
  EXPECT_NE(out.find("Time to DownloadWebContentEnc "), std::string::npos) << out;
  EXPECT_NE(out.find("Time to CustomParse "), std::string::npos) << out;
}

// A quit while the first data set's answer is held ends that request and the
// program in order within seconds: the address is not asked again, no logon
// follows, and Config.txt, not read yet, is left as it is. Each way of
// quitting is a case of its own, so that each fails on its own.
void QuitDuringTheFirstLoad(RoadProgram& run, const std::function<void()>& quit) {
  const std::string config = ConfigWithWatchList({u"00005"});
  std::ofstream(run.Folder() / "Config.txt", std::ios::binary) << config;
  ASSERT_TRUE(run.Service().SetFault(kFirstDataSet, kHoldingFault, kHeldAnswer));
  run.Start();
  ASSERT_TRUE(run.WaitForRequest(kFirstDataSet)) << run.Process().Stderr();
  Pause(1);
  quit();
  ASSERT_TRUE(run.Process().WaitForExit(kQuitEndSeconds)) << "still running after the quit";
  EXPECT_EQ(run.Process().Status(), 0) << run.Process().Stderr();
  EXPECT_EQ(run.Service().CountRequests(kFirstDataSet), 1) << run.Service().Log();
  EXPECT_EQ(run.Service().CountRequests(kLogon), 1) << run.Service().Log();
  EXPECT_EQ(ReadBytes(run.Folder() / "Config.txt"), config);
}

TEST_F(Road, SigtermDuringTheFirstLoadEndsTheProgramWithinSeconds) {
  QuitDuringTheFirstLoad(road, [&] { road.Process().Signal(SIGTERM); });
}

TEST_F(Road, AWindowCloseDuringTheFirstLoadEndsTheProgramWithinSeconds) {
  QuitDuringTheFirstLoad(road, [] { RunCommand("'" KAVLEN_CLOSE_WINDOW "' Kavlen-qx"); });
}

// Starts the program with an xdg-open of its own first on the path, which
// notes each address it is asked to open in the folder's "opened.txt", and
// after it the name of each secret setting it inherited.
void StartNotingOpenedAddresses(RoadProgram& run) {
  const fs::path opener = run.Folder() / "bin" / "xdg-open";
  fs::create_directories(opener.parent_path());
  const std::string noted = (run.Folder() / "opened.txt").string();
  // Written whole, then moved in place: the test reads the file once it exists.
  std::ofstream(opener) << "#!/bin/sh\n{ printf '%s\\n' \"$1\"; "
                           "env | sed -n 's/^\\(KAVLEN_PASSWORD\\|KAVLEN_CONTENT_KEY\\)=.*/\\1/p'; } > '"
                        << noted << ".part' && mv '" << noted << ".part' '" << noted << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", (opener.parent_path().string() + ":" + path).c_str(), 1);
  run.Start();
  setenv("PATH", path.c_str(), 1);
}

std::string MainWindowIfVisible() {
  return RunCommand("xdotool search --onlyvisible --name '^Kavlen-qx$' 2>/dev/null");
}

// The update dialog is an X window of its own, titled "Kavlen" (xdotool's
// search does not see it: it has no class). Waits for it, checks that the
// main window is hidden behind it, and presses the key until it is gone (a
// key sent before the dialog reads its input would be lost).
void AnswerUpdateDialog(RoadProgram& run, const char* key) {
  const auto find_dialog = [] {
    std::string dialog = RunCommand("xwininfo -root -tree | sed -n 's/^ *\\(0x[0-9a-f]*\\) \"Kavlen\": .*/\\1/p'");
    return dialog.substr(0, dialog.find('\n'));
  };
  std::string dialog;
  ASSERT_TRUE(WaitUntil(kPatienceSeconds, [&] {
    dialog = find_dialog();
    return !dialog.empty() || run.Process().WaitForExit(0);
  })) << "no update dialog";
  ASSERT_FALSE(dialog.empty()) << "the program ended without its update dialog: " << run.Process().Stderr();
  EXPECT_TRUE(MainWindowIfVisible().empty()) << "the window is hidden while the dialog asks";
  const bool answered = WaitUntil(60, [&] {
    RunCommand("xdotool windowfocus " + dialog + " key " + key + " 2>/dev/null");
    return WaitUntil(2, [&] { return find_dialog().empty(); });
  });
  ASSERT_TRUE(answered) << "the dialog took no " << key;
}

struct UpdateCase {
  const char* name;
  const char* mode;
  const char* version_document;  // what the "document" mode serves
  const char* key;
  bool load_goes_on;
  bool opens_address;
};

// A newer version on offer whose address is no web address.
constexpr char kOfferOfAFileAddress[] =
    R"({"supported_version": "1.0.4", "latest_version": "1.0.5", "update_url": "file:///etc/passwd",)"
    R"( "unsupported_message": {"english": "Newer", "tchinese": "Newer", "schinese": "Newer"}})";

// The real dialog answered: a declined offer lets the load go on; accepting
// an offer or a forced update opens the update address when it is http or
// https, never another, and ends the program in order before the table of
// contents.
TEST_F(Road, TheUpdateDialogAnsweredDecidesBetweenLoadingAndAnOrderlyEnd) {
  const UpdateCase cases[] = {
      {"offer declined", "offer-update", nullptr, "Escape", true, false},
      {"offer accepted", "offer-update", nullptr, "Return", false, true},
      {"forced update", "force-update", nullptr, "Return", false, true},
      {"offer of a file address accepted", "document", kOfferOfAFileAddress, "Return", false, false},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    RoadProgram run;
    ASSERT_TRUE(run.started());
    std::string extra;
    if (c.version_document != nullptr) {
      const fs::path served = run.Folder() / "version.json";
      std::ofstream(served, std::ios::binary) << c.version_document;
      extra = "&file=" + served.string();
    }
    ASSERT_TRUE(run.Service().SetFault(kVersion, c.mode, extra));
    StartNotingOpenedAddresses(run);
    ASSERT_NO_FATAL_FAILURE(AnswerUpdateDialog(run, c.key));
    if (c.load_goes_on) {
      ASSERT_TRUE(run.WaitForRequest(kCommentary)) << run.Process().Stderr();
      EXPECT_FALSE(MainWindowIfVisible().empty()) << "the window is back";
      ASSERT_TRUE(run.CloseAndWait()) << run.Process().Stderr();
    } else {
      ASSERT_TRUE(run.Process().WaitForExit(kPatienceSeconds));
      EXPECT_EQ(run.Process().Status(), 0) << run.Process().Stderr();
      EXPECT_EQ(run.Service().CountRequests(kToc), 0);
    }
    // The opener runs detached from the program: give it a moment.
    const fs::path opened = run.Folder() / "opened.txt";
    if (c.opens_address) {
      EXPECT_TRUE(WaitUntil(20, [&] { return fs::exists(opened); }));
      EXPECT_EQ(ReadBytes(opened), run.Service().BaseAddress() + "tavoro-sarvane-api/www/update.html\n")
          << "the address only: the opener inherits no secret setting";
    } else {
      Pause(1);
      EXPECT_FALSE(fs::exists(opened)) << ReadBytes(opened);
    }
  }
}

TEST_F(Road, AMissingVersionRecordLetsTheLoadGoOn) {
  ASSERT_TRUE(road.Service().SetFault(kVersion, "404"));
  road.Start();
  ASSERT_TRUE(road.WaitForRequest(kCommentary)) << road.Process().Stderr();
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

TEST_F(Road, TheWatchListOfConfigShowsAndIsWrittenBack) {
  std::ofstream(road.Folder() / "Config.txt", std::ios::binary) << ConfigWithWatchList({u"00005"});
  road.Start();
  ASSERT_TRUE(road.WaitForRequest(kCommentary)) << road.Process().Stderr();
  ASSERT_TRUE(road.WaitForScreen(E_PLAY_STATE));
  // The watched stock's name is written in white over the watch panel's first row.
  EXPECT_GT(Measure(road.TakeShot("watched"), 830, 550, 120, 30, "maxima"), 0.9);
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
  const std::string written = ReadBytes(road.Folder() / "Config.txt");
  EXPECT_NE(written.find(WideBytes("Dataset hkmainboard")), std::string::npos);
  EXPECT_NE(written.find(WideBytes("Watch0 00005")), std::string::npos);
  EXPECT_NE(written.find(WideBytes("Watch1 Empty")), std::string::npos);
}

// The English commentary is narrowed to Latin-1 bytes; its accented letters,
// the last one among them, are letters of their own, so the line on the top
// bar ends where the font puts the end of that text.
TEST_F(Road, AnAccentedEnglishCommentaryDrawsToTheWidthOfItsLetters) {
  ASSERT_TRUE(road.Service().SetFault(kCommentary, "accented"));
  ASSERT_TRUE(road.StartAndWaitForPlay()) << road.Process().Stderr();
  ASSERT_TRUE(road.WaitForFrames());
  const std::filesystem::path shot = road.TakeShot("accented");

  const auto font = platform::OpenFont(platform::ResolveFontFile("ARIALBD.TTF"), platform::FontKind::kPixmap, 16);
  ASSERT_NE(font, nullptr);
  platform::TextLayout layout;
  layout.SetFont(font.get());
  layout.SetLineLength(1024);
  const std::string narrowed = "Brasserie \xC9lan and H\xF4tel Rivi\xE8re led the gains, as did Caf\xE9";
  const float width = layout.MeasureRight(platform::Latin1ToWide(narrowed));
  // The line starts 4.5 units (38.4 pixels each) left of the window's centre.
  constexpr double kLineStart = 512 - 4.5 * 38.4;
  EXPECT_NEAR(RightmostWhiteColumn(shot, kCommentaryTop, kCommentaryHeight), kLineStart + width, 3) << shot;
  ASSERT_TRUE(road.CloseAndWait()) << road.Process().Stderr();
}

}  // namespace
