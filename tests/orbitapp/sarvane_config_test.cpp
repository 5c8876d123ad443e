// The application's Config.txt operations: read at start and load, written
// only while the file's watch lists are in memory, and at shutdown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "orbitapp/config_file.h"
#include "orbitapp/watch_list.h"
#include "tests/orbitapp/sarvane_fixture.h"
#include "tests/support/bounded_child.h"

namespace orbit_test {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes so that the contents can be compared exactly.
std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A Config.txt of this program with one data set's block and the language.
const std::string kStoredConfig = [] {
  // The stored file holds a watch list for other.json and the simplified-Chinese setting. Tests
  // use it to check that reads take the language from the file and that saves keep another data
  // set's block.
  std::map<std::u16string, DataSetViewState> views;
  views[u"other.json"].m_WatchCodes = {u"00005"};
  views[u"other.json"].m_WatchNames = {{u"HSBC", u"", u""}};
  return EncodeConfig(views, LANGUAGE_CHINESE_S);
}();

// Config.txt is used by a relative name, so each test runs with a fresh private folder as the
// working directory. TearDown restores the old directory before removing the folder.
class SarvaneConfig : public SarvaneTest {
 protected:
  void SetUp() override {
    SarvaneTest::SetUp();
    previous = fs::current_path();
    folder = fs::temp_directory_path() / ("kavlen-sarvane-config-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
  }
  void TearDown() override {
    fs::current_path(previous);
    fs::remove_all(folder);
    SarvaneTest::TearDown();
  }
  // Words returns the file split into the words that ReadConfigWords finds.
  static std::vector<std::u16string> Words() {
    std::vector<std::u16string> words;
    ReadConfigWords(kConfigFileName, words);
    return words;
  }
  static bool WordsContain(const std::u16string& word) {
    const auto words = Words();
    return std::find(words.begin(), words.end(), word) != words.end();
  }

  fs::path previous;
  fs::path folder;
};

// A save before any LoadConfig writes nothing. After a load sets m_ConfigRead to 1, the save
// writes, clears the mark and flags a.json for download. The next save, with no new load, leaves
// b.json out.
TEST_F(SarvaneConfig, NothingIsWrittenBeforeALoadHasReadTheFile) {
  app->m_SarvaneStateMap[u"a.json"].m_WatchCodes = {u"1"};
  app->SaveConfig();
  EXPECT_FALSE(fs::exists(kConfigFileName));
  app->ReadLanguageSetting();
  EXPECT_EQ(app->m_Language, LANGUAGE_ENGLISH) << "no file: English";

  app->LoadConfig();
  EXPECT_EQ(app->m_ConfigRead, 1);
  app->m_Language = LANGUAGE_CHINESE_S;
  app->SaveConfig();
  EXPECT_EQ(app->m_ConfigRead, 0);
  EXPECT_EQ(app->m_SarvaneStateMap[u"a.json"].m_NeedsDownload, 1);
  EXPECT_TRUE(WordsContain(u"a.json"));

  app->m_Language = LANGUAGE_ENGLISH;
  app->ReadLanguageSetting();
  EXPECT_EQ(app->m_Language, LANGUAGE_CHINESE_S);
  app->m_SarvaneStateMap[u"b.json"];
  app->SaveConfig();
  EXPECT_FALSE(WordsContain(u"b.json")) << "written once per load";
}

// A directory in the way of Config.txt.tmp makes the write fail. The earlier file stays word for
// word, and m_ConfigRead stays 1.
TEST_F(SarvaneConfig, AFailedWriteKeepsTheOldFileAndTheReadMark) {
  app->LoadConfig();
  app->SaveConfig();
  const auto before = Words();
  app->LoadConfig();
  app->m_SarvaneStateMap[u"new.json"];
  fs::create_directories(std::string(kConfigFileName) + ".tmp");
  app->SaveConfig();
  EXPECT_EQ(Words(), before);
  EXPECT_EQ(app->m_ConfigRead, 1) << "a later save tries again";
}

// Each case leaves Config.txt unusable as a directory, with no permissions, or read-only. Load and
// save must then leave it unchanged and leave no .tmp file behind. Permissions are restored before
// comparing bytes and removing the file.
TEST_F(SarvaneConfig, AFileThatCannotBeReadOrWrittenIsLeftAsItIs) {
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a folder", [] { fs::create_directories(fs::path(kConfigFileName) / "inside"); }},
      {"no permission at all",
       [] {
         std::ofstream(kConfigFileName, std::ios::binary) << kStoredConfig;
         fs::permissions(kConfigFileName, fs::perms::none);
       }},
      {"read-only",
       [] {
         std::ofstream(kConfigFileName, std::ios::binary) << kStoredConfig;
         fs::permissions(kConfigFileName, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       }},
  };
  for (const auto& c : cases) {
    c.make();
    app->m_SarvaneStateMap.clear();
    const bool folder_config = fs::is_directory(kConfigFileName);
    app->ReadLanguageSetting();
    // Only LoadConfig's output is captured, so the message must come from the load.
    testing::internal::CaptureStdout();
    app->LoadConfig();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Config.txt cannot be read or written; it is left as it is\n")
        << c.what;
    app->m_SarvaneStateMap[u"test.json"].m_WatchCodes = {u"00700"};
    app->SaveConfig();
    EXPECT_EQ(app->m_ConfigRead, 0) << c.what;
    EXPECT_EQ(fs::is_directory(kConfigFileName), folder_config) << c.what;
    fs::permissions(kConfigFileName, fs::perms::owner_all);
    if (!folder_config) {
      EXPECT_EQ(ReadBytes(kConfigFileName), kStoredConfig) << c.what;
    }
    EXPECT_FALSE(fs::exists(std::string(kConfigFileName) + ".tmp")) << c.what;
    fs::remove_all(kConfigFileName);
  }
}

// Past the size cap the file is not ours to read, so it is neither used nor replaced.
TEST_F(SarvaneConfig, AFilePastTheSizeCapIsLeftAsItIs) {
  std::ofstream(kConfigFileName, std::ios::binary) << kStoredConfig;
  fs::resize_file(kConfigFileName, platform::kMaxReadableFileSize + 1);
  app->ReadLanguageSetting();
  EXPECT_EQ(app->m_Language, LANGUAGE_ENGLISH);
  testing::internal::CaptureStdout();
  app->LoadConfig();
  app->m_SarvaneStateMap[u"test.json"].m_WatchCodes = {u"00700"};
  app->SaveConfig();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Config.txt cannot be read or written; it is left as it is\n");
  EXPECT_EQ(fs::file_size(kConfigFileName), platform::kMaxReadableFileSize + 1);
  std::string start(kStoredConfig.size(), '\0');
  std::ifstream(kConfigFileName, std::ios::binary).read(start.data(), static_cast<std::streamsize>(start.size()));
  EXPECT_EQ(start, kStoredConfig);
}

// No Config.txt yet, in a folder its user may not write (as root the child
// takes the user nobody): the save that fails says so once.
TEST_F(SarvaneConfig, ASaveThatFailsSaysSo) {
  // The folder loses write permission. Root could still write there, so the child gives up root
  // for kNobody first. The save must fail, print the message once and keep m_ConfigRead at 1.
  constexpr uid_t kNobody = 65534;
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const bool said_once = PassesInAChild([&] {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return false;
    testing::internal::CaptureStdout();
    app->LoadConfig();
    app->m_SarvaneStateMap[u"test.json"].m_WatchCodes = {u"00700"};
    app->SaveConfig();
    const bool said =
        testing::internal::GetCapturedStdout() == "Config.txt cannot be read or written; it is left as it is\n";
    return said && app->m_ConfigRead == 1;
  });
  // Write permission comes back before the checks so that TearDown can remove the folder.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_TRUE(said_once);
  EXPECT_FALSE(fs::exists(kConfigFileName));
}

// Config.txt is a link to a file with owner-only mode. Reading through the link gives simplified
// Chinese. The save keeps the link and its target's mode, and merges test.json next to other.json.
TEST_F(SarvaneConfig, ALinkStaysALinkAndItsTargetKeepsItsMode) {
  fs::create_directories("kept");
  std::ofstream("kept/Config.txt", std::ios::binary) << kStoredConfig;
  const fs::perms private_mode = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions("kept/Config.txt", private_mode);
  fs::create_symlink("kept/Config.txt", kConfigFileName);
  app->ReadLanguageSetting();
  EXPECT_EQ(app->m_Language, LANGUAGE_CHINESE_S);
  app->LoadConfig();
  app->m_SarvaneStateMap[u"test.json"].m_WatchCodes = {u"00700"};
  app->SaveConfig();
  EXPECT_EQ(app->m_ConfigRead, 0) << "written";
  EXPECT_TRUE(fs::is_symlink(kConfigFileName));
  EXPECT_EQ(fs::status("kept/Config.txt").permissions(), private_mode);
  std::map<std::u16string, DataSetViewState> views;
  ReadWatchLists(Words(), views);
  EXPECT_EQ(views[u"other.json"].m_WatchCodes, std::vector<std::u16string>{u"00005"}) << "the other data set's list";
  EXPECT_EQ(views[u"test.json"].m_WatchCodes, std::vector<std::u16string>{u"00700"});
}

// A code with a space that Config.txt's writer removes (here a no-break space)
// still finds its stock after the file was written and read again.
TEST_F(SarvaneConfig, ACodeWithAnyKindOfSpaceFindsItsStockAfterARestart) {
  BuildFurniture();
  LoadDataSet({{"00001", {u"Alpha", u"", u""}}, {"00700", {u"Tencent", u"", u""}}});
  const ActorPtr tencent = FindActor("Planet2");
  PlanetOf(tencent)->m_Attributes[u"Code"] = u"00\u00A0700";
  app->LoadConfig();
  app->m_WatchList = {tencent};
  app->StoreWatchList(app->m_SarvaneStateMap[u"test.json"], kNoAttributeWarning);
  app->SaveConfig();

  // Clearing the state and the watch list stands in for a restart before the file is read again.
  app->m_SarvaneStateMap[u"test.json"] = DataSetViewState();
  app->m_WatchList.clear();
  app->LoadConfig();
  app->RefreshWatchPanel();
  EXPECT_EQ(app->m_WatchList, std::list<ActorPtr>{tencent});
}

// Shutdown stores the watch list (Planet2, code 00002) under test.json and writes the file. It
// also clears the planet list and the actor registry.
TEST_F(SarvaneConfig, ShutdownStoresTheWatchListAndWritesAfterALoad) {
  BuildFurniture();
  LoadDataSet({{"00001", {u"Alpha", u"甲", u"甲"}}, {"00002", {u"Beta", u"乙", u"乙"}}});
  app->LoadConfig();
  app->m_WatchList = {FindActor("Planet2")};
  app->SubscribeInput();
  app->Shutdown();
  std::map<std::u16string, DataSetViewState> views;
  ReadWatchLists(Words(), views);
  EXPECT_EQ(views[u"test.json"].m_WatchCodes, (std::vector<std::u16string>{u"00002"}));
  EXPECT_TRUE(app->m_PlanetList.empty());
  EXPECT_TRUE(GetActorRegistry().empty());
}

// Once the data is unloaded, shutdown writes nothing, even after a load.
TEST_F(SarvaneConfig, ShutdownAfterAnUnloadLeavesTheFileAlone) {
  app->LoadConfig();
  app->m_DataUnloaded = 1;
  app->SubscribeInput();
  app->Shutdown();
  EXPECT_FALSE(fs::exists(kConfigFileName));
}

}  // namespace
}  // namespace orbit_test
