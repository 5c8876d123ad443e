// Config.txt: the bytes written, the words read back, and the mends that keep
// every watch entry in step (white space removed from values, empty names
// kept, the file replaced only whole, and only when it may be).
#include "orbitapp/config_file.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "orbitapp/sarvane.h"
#include "platform/replace_file.h"
#include "platform/unicode.h"
#include "tests/support/bounded_child.h"
#include "webservice/toc_reader.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Views = std::map<std::u16string, DataSetViewState>;

// Reads the whole file as raw bytes; a missing file gives an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// UTF-16LE bytes of the text, after the two byte-order marks our files begin with.
std::string FileBytes(const std::u16string& text, const std::string& marks = "\xFF\xFE\xFF\xFE") {
  std::string bytes = marks;
  // Each UTF-16 unit goes out low byte first, so the brace character gives 0x7B then 0x00.
  for (char16_t unit : text) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  return bytes;
}

struct Stock {
  std::u16string code;
  LocalizedText names;
};
const Stock kHsbc = {u"00005", {u"HSBC Holdings", u"滙豐控股", u"汇丰控股"}};
const Stock kTencent = {u"00700", {u"Tencent", u"騰訊控股", u"腾讯控股"}};
const Stock kChinaMobile = {u"00941", {u"China Mobile", u"中國移動", u"中国移动"}};

// Codes and names are pushed in step, so m_WatchNames[i] belongs to m_WatchCodes[i].
DataSetViewState Watching(const std::vector<Stock>& stocks) {
  DataSetViewState view;
  for (const Stock& stock : stocks) {
    view.m_WatchCodes.push_back(stock.code);
    view.m_WatchNames.push_back(stock.names);
  }
  return view;
}

bool SameNames(const LocalizedText& a, const LocalizedText& b) {
  return a.m_English == b.m_English && a.m_TChinese == b.m_TChinese && a.m_SChinese == b.m_SChinese;
}

class ConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder per process id keeps concurrent test processes apart; removing it first clears
    // leftovers from an earlier run with the same id.
    folder = fs::temp_directory_path() / ("kavlen-config-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    path = (folder / kConfigFileName).string();
  }
  void TearDown() override { fs::remove_all(folder); }

  void WriteFile(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  std::vector<std::u16string> Words() {
    std::vector<std::u16string> words;
    // EXPECT rather than ASSERT because the function returns a value; a failed read still fails
    // the test and returns the list as it was, here empty.
    EXPECT_EQ(ReadConfigWords(path, words), platform::FileReadResult::kRead);
    return words;
  }
  // Writes the views and reads them back into fresh ones.
  Views RoundTrip(const Views& views, int language = LANGUAGE_ENGLISH) {
    // Encodes with the given language, replaces the file whole, then parses the words into an
    // empty map, so only what the file holds comes back.
    EXPECT_TRUE(platform::ReplaceFileContents(path, EncodeConfig(views, language)));
    Views read;
    ReadWatchLists(Words(), read);
    return read;
  }

  fs::path folder;
  std::string path;
};

TEST_F(ConfigFile, BytesMatchTheGoldenFilesInEveryLanguage) {
  const struct {
    const char* file;
    std::vector<Stock> stocks;
    int language;
  } cases[] = {
      {"one_stock_english.txt", {kHsbc}, LANGUAGE_ENGLISH},
      {"one_stock_tchinese.txt", {kHsbc}, LANGUAGE_CHINESE_T},
      {"one_stock_schinese.txt", {kHsbc}, LANGUAGE_CHINESE_S},
      {"three_stocks_english.txt", {kHsbc, kTencent, kChinaMobile}, LANGUAGE_ENGLISH},
      {"three_stocks_tchinese.txt", {kHsbc, kTencent, kChinaMobile}, LANGUAGE_CHINESE_T},
      {"three_stocks_schinese.txt", {kHsbc, kTencent, kChinaMobile}, LANGUAGE_CHINESE_S},
  };
  for (const auto& c : cases) {
    const std::string golden = ReadBytes(fs::path(KAVLEN_GOLDEN_DIR) / c.file);
    // Stops a case whose golden file is missing or empty before the comparison.
    ASSERT_FALSE(golden.empty()) << c.file;
    // Each golden file holds one data set, hk_market.json, with one or three stocks in one of the
    // three languages.
    EXPECT_EQ(EncodeConfig({{u"hk_market.json", Watching(c.stocks)}}, c.language), golden) << c.file;
  }
}

TEST_F(ConfigFile, AnyOtherLanguageIdIsWrittenAsTraditionalChinese) {
  // 7 is none of the three language constants; with no data sets only the language block is
  // written, and it names ChineseT.
  const std::string bytes = EncodeConfig({}, 7);
  EXPECT_EQ(bytes, FileBytes(u"{\r\nLanguage ChineseT\r\n}\r\n"));
}

TEST_F(ConfigFile, RoundTripRestoresCodesAndNamesOfEveryDataSet) {
  const Views written = {{u"a.json", Watching({kHsbc, kTencent, kChinaMobile})},
                         {u"b.json", Watching({kTencent})},
                         {u"c.json", DataSetViewState()}};
  // c.json has no stocks yet still comes back as a key, so an empty list keeps its block.
  const Views read = RoundTrip(written, LANGUAGE_CHINESE_S);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read.at(u"a.json").m_WatchCodes, (std::vector<std::u16string>{u"00005", u"00700", u"00941"}));
  ASSERT_EQ(read.at(u"a.json").m_WatchNames.size(), 3u);
  // The first stock's English name comes back with its blank gone, while the Chinese names, which
  // hold none, return unchanged.
  EXPECT_EQ(read.at(u"a.json").m_WatchNames[0].m_English, u"HSBCHoldings") << "an English name loses its blanks";
  EXPECT_TRUE(SameNames(read.at(u"a.json").m_WatchNames[1], kTencent.names));
  EXPECT_EQ(read.at(u"a.json").m_WatchNames[2].m_TChinese, u"中國移動");
  EXPECT_EQ(read.at(u"b.json").m_WatchCodes, (std::vector<std::u16string>{u"00700"}));
  EXPECT_EQ(read.at(u"b.json").m_WatchNames.size(), 1u);
  EXPECT_TRUE(read.at(u"c.json").m_WatchCodes.empty());
  EXPECT_TRUE(read.at(u"c.json").m_WatchNames.empty());
  // The language written, Simplified, wins over the default passed in.
  EXPECT_EQ(ReadLanguage(Words(), LANGUAGE_ENGLISH), LANGUAGE_CHINESE_S);
}

TEST_F(ConfigFile, BlanksInsideValuesNeverShiftTheEntriesAfterThem) {
  // A Simplified name with a blank, a Traditional one with a full-width blank,
  // a code with a blank, and an empty name, all before a second stock.
  const Stock spaced = {u"000 05", {u"Big Bank Ltd", u"中國\u3000移動", u"中国 移动"}};
  const Stock unnamed = {u"00011", {u"", u"", u""}};
  // The reader splits on blanks, so without their removal 000 05 would read as two words and every
  // field after it would shift by one.
  const Views read = RoundTrip({{u"a.json", Watching({spaced, unnamed, kTencent})}});
  const DataSetViewState& view = read.at(u"a.json");
  EXPECT_EQ(view.m_WatchCodes, (std::vector<std::u16string>{u"00005", u"00011", u"00700"}));
  ASSERT_EQ(view.m_WatchNames.size(), 3u) << "every code keeps its names, empty or not";
  // 000 05 came back as 00005, Big Bank Ltd as BigBankLtd, and the full-width blank left the
  // Traditional name too.
  EXPECT_TRUE(SameNames(view.m_WatchNames[0], {u"BigBankLtd", u"中國移動", u"中国移动"}));
  // The unnamed stock keeps an all-empty names entry rather than losing its place.
  EXPECT_TRUE(SameNames(view.m_WatchNames[1], {}));
  EXPECT_TRUE(SameNames(view.m_WatchNames[2], kTencent.names));
}

TEST_F(ConfigFile, EntriesWithoutAReadableCodeAreLeftOutWhole) {
  const Stock blank = {u" ", {u"Blank", u"", u""}};
  const Stock literal = {u"Empty", {u"Literal", u"", u""}};
  // A code of one blank is empty once blanks go, and the code Empty matches the word the files
  // hold for unset fields; both entries are dropped together with their names.
  const Views read = RoundTrip({{u"a.json", Watching({blank, literal, kTencent})}, {u"", Watching({kHsbc})}});
  ASSERT_EQ(read.count(u""), 0u) << "a data set without a name has no block";
  const DataSetViewState& view = read.at(u"a.json");
  EXPECT_EQ(view.m_WatchCodes, (std::vector<std::u16string>{u"00700"}));
  ASSERT_EQ(view.m_WatchNames.size(), 1u);
  // Only the third stock remains, and its names stay paired with its code.
  EXPECT_TRUE(SameNames(view.m_WatchNames[0], kTencent.names));
}

TEST_F(ConfigFile, AFileWithOneByteOrderMarkLosesOnlyItsFirstBrace) {
  // A single mark is passed as the second argument, where the writer puts two.
  WriteFile(FileBytes(u"{\r\nDataset x.json\r\nWatch0 1\r\nWatch1 Empty\r\nWatch2 Empty\r\n"
                      u"Watch0E One\r\nWatch0S Empty\r\nWatch0T Empty\r\n}\r\n{\r\nLanguage ChineseT\r\n}\r\n",
                      "\xFF\xFE"));
  const auto words = Words();
  ASSERT_FALSE(words.empty());
  // The first word read is Dataset, not the opening brace; the rest reads as usual, giving code 1
  // and language ChineseT.
  EXPECT_EQ(words.front(), u"Dataset");
  Views read;
  ReadWatchLists(words, read);
  EXPECT_EQ(read.at(u"x.json").m_WatchCodes, (std::vector<std::u16string>{u"1"}));
  EXPECT_EQ(ReadLanguage(words, LANGUAGE_ENGLISH), LANGUAGE_CHINESE_T);
}

// In turn: a later English overrides ChineseS; an unknown Klingon leaves the earlier ChineseT;
// Language inside a Dataset block still counts; with no Language at all the default ChineseT
// passed in comes back.
TEST_F(ConfigFile, TheLastRecognisedLanguageWins) {
  const struct {
    std::u16string text;
    int expected;
  } cases[] = {
      {u"{ Language ChineseS } { Language English }", LANGUAGE_ENGLISH},
      {u"{ Language ChineseT } { Language Klingon }", LANGUAGE_CHINESE_T},
      {u"{ Dataset x Language ChineseS }", LANGUAGE_CHINESE_S},
      {u"{ Dataset x Watch0 1 }", LANGUAGE_CHINESE_T},
  };
  for (const auto& c : cases) {
    WriteFile(FileBytes(c.text));
    EXPECT_EQ(ReadLanguage(Words(), LANGUAGE_CHINESE_T), c.expected);
  }
}

TEST_F(ConfigFile, AMissingOrUnreadableFileReadsNothingAndNeverThrows) {
  std::vector<std::u16string> words = {u"left"};
  // Nothing has been made at path yet, so the file is missing.
  EXPECT_EQ(ReadConfigWords(path, words), platform::FileReadResult::kMissing);
  // A folder at the same path is found but unreadable.
  fs::create_directories(path);
  EXPECT_EQ(ReadConfigWords(path, words), platform::FileReadResult::kUnreadable) << "a folder";
  // Neither failure touched words, so a caller's earlier contents survive a failed read.
  EXPECT_EQ(words, std::vector<std::u16string>{u"left"});
}

TEST_F(ConfigFile, AKnownDataSetIsReplacedAndMarkedForDownload) {
  Views views = {{u"x.json", Watching({kHsbc})}};
  // Zero beforehand, so the 1 checked below can only come from the read.
  views[u"x.json"].m_NeedsDownload = 0;
  WriteFile(FileBytes(u"{ Dataset x.json Watch0 00700 Watch1 Empty Watch2 Empty Watch0E Tencent }"));
  testing::internal::CaptureStdout();
  ReadWatchLists(Words(), views);
  // Replacing a data set already in the map prints this line once.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning... not removed\n");
  EXPECT_EQ(views[u"x.json"].m_WatchCodes, (std::vector<std::u16string>{u"00700"}));
  ASSERT_EQ(views[u"x.json"].m_WatchNames.size(), 1u);
  EXPECT_EQ(views[u"x.json"].m_WatchNames[0].m_English, u"Tencent");
  EXPECT_EQ(views[u"x.json"].m_NeedsDownload, 1);
}

TEST_F(ConfigFile, AFailedWriteLeavesTheOldFileWhole) {
  WriteFile("old content");
  fs::create_directories(path + ".tmp");  // the temporary file cannot be made
  EXPECT_FALSE(platform::ReplaceFileContents(path, EncodeConfig({}, LANGUAGE_ENGLISH)));
  EXPECT_EQ(ReadBytes(path), "old content");
  fs::remove_all(path + ".tmp");
  // With the folder gone the same call succeeds and leaves no .tmp behind.
  EXPECT_TRUE(platform::ReplaceFileContents(path, "new"));
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// A link at the temporary file's name, to another user file or to nowhere:
// the save goes into Config.txt alone.
TEST_F(ConfigFile, ALinkAtTheTemporarysNameIsNeverWrittenThrough) {
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directories(elsewhere);
  const fs::path private_file = elsewhere / "private.txt";
  const fs::perms private_mode = fs::perms::owner_read | fs::perms::owner_write;
  const fs::perms config_mode = private_mode | fs::perms::group_read | fs::perms::others_read;
  const struct {
    const char* what;
    fs::path target;
  } cases[] = {{"a link to another file", private_file}, {"a dangling link", elsewhere / "missing.txt"}};
  // Each case rebuilds the private file and Config.txt with their modes and puts the link at
  // path.tmp before saving.
  for (const auto& c : cases) {
    std::ofstream(private_file) << "private";
    fs::permissions(private_file, private_mode);
    WriteFile("old content");
    fs::permissions(path, config_mode);
    fs::create_symlink(c.target, path + ".tmp");

    EXPECT_TRUE(platform::ReplaceFileContents(path, "new")) << c.what;
    // Config.txt must end as a regular file with the new bytes and its old mode.
    EXPECT_FALSE(fs::is_symlink(path)) << c.what;
    EXPECT_EQ(ReadBytes(path), "new") << c.what;
    EXPECT_EQ(fs::status(path).permissions(), config_mode) << c.what;
    // The link's target side is untouched: private.txt keeps its content and mode, and elsewhere
    // still holds one entry, so the dangling link's missing.txt was never made.
    EXPECT_EQ(ReadBytes(private_file), "private") << c.what;
    EXPECT_EQ(fs::status(private_file).permissions(), private_mode) << c.what;
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1) << c.what;
    // The link at the temporary name is gone afterwards.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp"))) << c.what;
    fs::remove(path);
    fs::remove(path + ".tmp");
  }
}

// ReplaceFileContents in a child whose files may not grow past `limit` bytes,
// so that its write stops part-way; true when the call returned true.
bool ReplaceUnderFileSizeLimit(const std::string& path, const std::string& bytes, rlim_t limit) {
  return PassesInAChild([&] {
    signal(SIGXFSZ, SIG_IGN);  // the write then comes back short instead of ending the child
    const rlimit cap = {limit, limit};
    // RLIMIT_FSIZE caps the files the child writes at limit bytes; with 4096 bytes and a cap of
    // 100 the write stops at 100.
    setrlimit(RLIMIT_FSIZE, &cap);
    return platform::ReplaceFileContents(path, bytes);
  });
}

TEST_F(ConfigFile, AWriteThatStopsPartWayLeavesTheOldFileWhole) {
  WriteFile("old content");
  // False because the child's replace failed; the old bytes and the absent .tmp show nothing was
  // left half-written.
  EXPECT_FALSE(ReplaceUnderFileSizeLimit(path, std::string(4096, 'x'), 100));
  EXPECT_EQ(ReadBytes(path), "old content");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// A FIFO (opening it would wait for a writer), a link to an endless device
// and a file past the cap are unreadable at once, and stay as they are.
TEST_F(ConfigFile, OnlyARegularFileOfSaneSizeIsRead) {
  const struct {
    const char* what;
    std::function<void()> make;
    fs::file_type type;
  } cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, fs::file_type::fifo},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", path); }, fs::file_type::symlink},
      {"a file past the cap",
       [&] {
         WriteFile("");
         // One byte past kMaxReadableFileSize; the check after the loop makes a file at exactly
         // the cap, which is read whole, so the cap itself is allowed.
         fs::resize_file(path, platform::kMaxReadableFileSize + 1);
       },
       fs::file_type::regular},
  };
  for (const auto& c : cases) {
    c.make();
    // Each read must report kUnreadable and leave words as they were.
    EXPECT_TRUE(PassesInAChild([&] {
      std::vector<std::u16string> words = {u"left"};
      return ReadConfigWords(path, words) == platform::FileReadResult::kUnreadable &&
             words == std::vector<std::u16string>{u"left"};
    })) << c.what;
    // The path keeps its kind afterwards: nothing was made, followed or replaced.
    EXPECT_EQ(fs::symlink_status(path).type(), c.type) << c.what;
    fs::remove(path);
  }
  WriteFile("");
  fs::resize_file(path, platform::kMaxReadableFileSize);
  std::string bytes;
  EXPECT_EQ(platform::ReadFileContents(path, bytes), platform::FileReadResult::kRead) << "a file at the cap";
  EXPECT_EQ(bytes.size(), platform::kMaxReadableFileSize);
}

// Opening a device can act by itself (a tape rewinds on close) and opening a
// FIFO lets a waiting writer through: what is no regular file is looked at,
// never opened. The kernel notes every open of a watched path at once.
TEST_F(ConfigFile, WhatIsNoRegularFileIsNeverOpened) {
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
      {"a folder", [&] { fs::create_directory(path); }},
  };
  for (const auto& c : cases) {
    c.make();
    // Nonblocking, so a read with no event queued returns -1 at once instead of waiting.
    const int opens = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(opens, 0);
    // IN_OPEN queues an event for each open of the watched path.
    ASSERT_GE(inotify_add_watch(opens, path.c_str(), IN_OPEN), 0);
    std::string bytes = "left";
    EXPECT_EQ(platform::ReadFileContents(path, bytes), platform::FileReadResult::kUnreadable) << c.what;
    EXPECT_EQ(bytes, "left") << c.what;
    alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
    // A negative return means no open event arrived, so ReadFileContents only looked at the path.
    EXPECT_LT(read(opens, event, sizeof event), 0) << c.what << " was opened";
    close(opens);
    fs::remove(path);
  }
}

// The name may be swapped between the look and the read: a link moved back
// and forth between a regular file and a FIFO while it is read again and
// again. The FIFO is never opened, and the file is read whenever it is named.
TEST_F(ConfigFile, ASwapBetweenTheLookAndTheReadNeverOpensAFifo) {
  const fs::path file = folder / "file", fifo = folder / "fifo";
  std::ofstream(file) << "content";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // The relative target resolves inside folder, so path first names file.
  fs::create_symlink("file", path);
  const int opens = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(opens, 0);
  ASSERT_GE(inotify_add_watch(opens, fifo.c_str(), IN_OPEN), 0);
  std::atomic<bool> reading{true};
  std::thread swapper([&] {
    const std::string link = path + ".swap";
    for (bool to_fifo = true; reading; to_fifo = !to_fifo) {
      // A new link is made beside path and renamed over it, so path names file or fifo at every
      // moment; the thread stops on the first failure or once reading goes false.
      if (symlink(to_fifo ? "fifo" : "file", link.c_str()) != 0 || rename(link.c_str(), path.c_str()) != 0) return;
    }
  });
  int files_read = 0, refused = 0, wrong = 0;
  // Some thousands of reads, and on until both were met: a loaded machine may hold the swapper back.
  for (int reads = 0; reads < 20000 || ((files_read == 0 || refused == 0) && reads < 2000000); ++reads) {
    std::string bytes = "left";
    const platform::FileReadResult result = platform::ReadFileContents(path, bytes);
    // A result counts as right only with the matching buffer: content when read, left untouched
    // when refused; anything else is wrong.
    if (result == platform::FileReadResult::kRead && bytes == "content") {
      ++files_read;
    } else if (result == platform::FileReadResult::kUnreadable && bytes == "left") {
      ++refused;
    } else {
      ++wrong;
    }
  }
  reading = false;
  swapper.join();
  alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
  // Checked after the thread has joined, so no swap is still under way.
  EXPECT_LT(read(opens, event, sizeof event), 0) << "the FIFO was opened";
  close(opens);
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(files_read, 0);
  EXPECT_GT(refused, 0);
}

// Hides /proc from this process alone, in a mount namespace of its own;
// false where that is not allowed.
bool HideProc() {
  // Enters a mount namespace of its own, makes every mount in it private so changes stay there,
  // then lays an empty tmpfs over /proc.
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
}

// Without /proc to reopen through, the kind is still learned before the open.
TEST_F(ConfigFile, WithoutProcAFileIsReadAndAFifoRefusedUnopened) {
  // Probed first in a child, so this process keeps its own /proc; the test is skipped where the
  // mounts are refused.
  if (!PassesInAChild(HideProc)) GTEST_SKIP() << "no mount namespace of our own here";
  const fs::path file = folder / "file", fifo = folder / "fifo";
  std::ofstream(file) << "content";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const int opens = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(opens, 0);
  ASSERT_GE(inotify_add_watch(opens, fifo.c_str(), IN_OPEN), 0);
  EXPECT_TRUE(PassesInAChild([&] {
    std::string bytes, left = "left";
    using platform::FileReadResult;
    // Inside a child: hide /proc, confirm /proc/self/fd is gone, then read the file, refuse the
    // FIFO with left untouched, and report a path that does not exist as kMissing.
    return HideProc() && !fs::exists("/proc/self/fd") &&
           platform::ReadFileContents(file.string(), bytes) == FileReadResult::kRead && bytes == "content" &&
           platform::ReadFileContents(fifo.string(), left) == FileReadResult::kUnreadable && left == "left" &&
           platform::ReadFileContents((folder / "none").string(), left) == FileReadResult::kMissing;
  }));
  alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
  EXPECT_LT(read(opens, event, sizeof event), 0) << "the FIFO was opened";
  close(opens);
}

TEST_F(ConfigFile, AFileThatIsNotWritableIsNeverReplaced) {
  const struct {
    const char* what;
    fs::perms mode;
  } cases[] = {{"read-only", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
               {"no permission at all", fs::perms::none}};
  for (const auto& c : cases) {
    WriteFile("old content");
    fs::permissions(path, c.mode);
    // A file its owner may not write is not replaceable, and the replace refuses rather than
    // putting a new file in its place.
    EXPECT_FALSE(platform::IsReplaceable(path)) << c.what;
    EXPECT_FALSE(platform::ReplaceFileContents(path, "new")) << c.what;
    // Owner read and write are restored so the old bytes can be read back and the file removed.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(path), "old content") << c.what;
    EXPECT_FALSE(fs::exists(path + ".tmp")) << c.what;
    fs::remove(path);
  }
  // A folder at the path is neither replaceable nor replaced.
  fs::create_directories(path);
  EXPECT_FALSE(platform::IsReplaceable(path)) << "a folder";
  EXPECT_FALSE(platform::ReplaceFileContents(path, "new"));
  EXPECT_TRUE(fs::is_directory(path));
}

// A Config.txt its user may write but not read (as root the child takes the
// user nobody): loading and saving leave it as it is.
TEST_F(ConfigFile, AFileThatCannotBeReadIsNeverReplacedOnSave) {
  constexpr uid_t kNobody = 65534;
  WriteFile("old content");
  // Write-only for everyone, so a process running as nobody may write the file but not read it.
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
  // An open folder lets nobody enter it and make files there.
  fs::permissions(folder, fs::perms::all);
  EXPECT_TRUE(PassesInAChild([&] {
    // As root the group is changed before the user, since after setuid the process may no longer
    // change its group.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return false;
    // The app runs from the folder that holds Config.txt.
    if (chdir(folder.c_str()) != 0) return false;
    CSarvane app;
    app.LoadConfig();
    app.m_SarvaneStateMap[u"a.json"].m_WatchCodes = {u"00700"};
    app.SaveConfig();
    return true;
  }));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  // Read permission is restored so the test can see the bytes left in place.
  EXPECT_EQ(ReadBytes(path), "old content");
}

TEST_F(ConfigFile, ReplacingKeepsTheModeAndWritesThroughALinkBesideItsTarget) {
  const fs::path target = folder / "kept" / "watch.txt";
  fs::create_directories(target.parent_path());
  std::ofstream(target) << "old content";
  const fs::perms private_mode = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(target, private_mode);
  fs::create_symlink("kept/watch.txt", path);  // relative to the link's folder
  ASSERT_TRUE(platform::IsReplaceable(path));
  ASSERT_TRUE(platform::ReplaceFileContents(path, "new"));
  // The link stays a link with its relative target, and the target takes the new bytes while
  // keeping its private mode.
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(fs::read_symlink(path), "kept/watch.txt");
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(fs::status(target).permissions(), private_mode);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "no .tmp beside the link";
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);
}

// The table of contents names a data set with white space in it; Config.txt
// holds a block for it from an earlier run; the user has changed its list since.
TEST_F(ConfigFile, ADataSetHasOneKeyFromTheTableOfContentsThroughTheFile) {
  // A name with a double blank, a no-break space and a trailing blank.
  const std::u16string toc = u"{\"group1\": {\"dataset1\": {\"name\": \"HK  Main\u00A0Board \"}}}";
  TocGroupMap groups;
  // The text is passed both as read and with wide space removed.
  const std::optional<std::u16string> key = ReadTableOfContents({toc, platform::WithoutWideSpace(toc)}, groups);
  ASSERT_TRUE(key.has_value());
  // The spaced name becomes hkmainboard: every kind of blank is gone and the letters are lowered.
  EXPECT_EQ(*key, u"hkmainboard");

  WriteFile(FileBytes(u"{ Dataset hkmainboard Watch0 00005 Watch1 Empty Watch2 Empty }"));
  Views views = {{*key, DataSetViewState()}};
  ReadWatchLists(Words(), views);
  // One key only: the block in the file met the table of contents' key and added none of its own.
  EXPECT_EQ(views.size(), 1u);
  EXPECT_EQ(views[*key].m_WatchCodes, std::vector<std::u16string>{u"00005"}) << "the saved list comes back";

  // The user's edit replaces the list read from the file, and a write and read keep it under the
  // same key.
  views[*key] = Watching({kTencent});
  const Views read = RoundTrip(views);
  ASSERT_EQ(read.count(u"hkmainboard"), 1u);
  EXPECT_EQ(read.at(u"hkmainboard").m_WatchCodes, std::vector<std::u16string>{u"00700"}) << "the edit is kept";
}

TEST(ConfigSpace, TheWriterRemovesExactlyWhatTheReaderSplitsOn) {
  // Tab, line feed, carriage return, space, no-break space, em space and ideographic space are all
  // wide space.
  for (char16_t unit : {u'\t', u'\n', u'\r', u' ', u'\u00A0', u'\u2003', u'\u3000'}) {
    EXPECT_TRUE(platform::IsWideSpace(unit));
  }
  // U+FEFF, the byte-order mark's character, is not wide space; nor are letters, the underscore,
  // U+00FF or a CJK ideograph.
  for (char16_t unit : {u'a', u'_', u'\u00FF', u'\u4E2D', u'\uFEFF'}) EXPECT_FALSE(platform::IsWideSpace(unit));
}

}  // namespace
