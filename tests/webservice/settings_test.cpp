/*
 * Checks platform::Settings. Load takes environment values ahead of a settings file in a subfolder
 * of XDG_CONFIG_HOME. A file holding secrets that others can read is refused.
 * CheckRequiredSettings reports every missing or malformed setting in one stderr message that
 * never echoes a value. ProcessSettings keeps the secrets but removes them from the environment.
 * The fixture gives each test a fresh temporary folder and clears the listed variables first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/settings.h"

namespace {

// A private settings folder for each test, and no KAVLEN_ settings from outside.
class SettingsTest : public ::testing::Test {
 protected:
  // mkdtemp fills in the XXXXXX in place, so pattern then names the created folder; the four
  // listed variables are unset so that values from outside cannot mask the file.
  void SetUp() override {
    char pattern[] = "/tmp/kavlen-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    for (const char* name : {"KAVLEN_URL_BASE", "KAVLEN_USERNAME", "KAVLEN_PASSWORD", "KAVLEN_CONTENT_KEY"}) {
      unsetenv(name);
    }
  }
  // The removal runs file first, then subfolder, then folder, because rmdir removes only empty
  // folders.
  void TearDown() override {
    std::remove(platform::Settings::FilePath().c_str());
    rmdir((folder_ + "/kavlen-qx").c_str());
    rmdir(folder_.c_str());
  }
  // chmod runs after the write, so the file gets exactly mode whatever the umask. Later calls
  // overwrite the same file and set its mode again, and mkdir's failure on an existing folder does
  // no harm.
  void WriteFile(const std::string& text, mode_t mode) {
    mkdir((folder_ + "/kavlen-qx").c_str(), 0700);
    const std::string path = platform::Settings::FilePath();
    std::ofstream(path) << text;
    chmod(path.c_str(), mode);
  }

  std::string folder_;
};

// The file shows the line rules: '#' lines are skipped, a CR before the newline is dropped, blanks
// around '=' and around the value are trimmed, and an empty value counts as unset.
TEST_F(SettingsTest, EnvironmentComesBeforeTheFile) {
  WriteFile("# comment\nKAVLEN_URL_BASE=http://file/\r\nKAVLEN_USERNAME = from file \t\nKAVLEN_COMPANY= \n", 0644);
  setenv("KAVLEN_URL_BASE", "http://environment/", 1);
  const platform::Settings settings = platform::Settings::Load();
  EXPECT_EQ(settings.Get("KAVLEN_URL_BASE"), "http://environment/");
  EXPECT_EQ(settings.Get("KAVLEN_USERNAME"), "from file");
  EXPECT_EQ(settings.Get("KAVLEN_COMPANY"), std::nullopt);  // empty counts as unset
  EXPECT_EQ(settings.Get("KAVLEN_FONT_DIR"), std::nullopt);
  EXPECT_EQ(platform::Settings::FilePath(), folder_ + "/kavlen-qx/settings.conf");
}

// A file containing a password or content key whose mode lets group or others read it (0640, 0604)
// is ignored entirely, so even its URL_BASE goes unused, and the message suggests chmod 600. A
// file without secrets may be readable by others, as the 0644 case shows.
TEST_F(SettingsTest, SecretsInAFileOthersCanReadAreRefused) {
  struct Case {
    std::string text;
    mode_t mode;
    bool used;
  };
  const Case cases[] = {
      {"KAVLEN_PASSWORD=secret\nKAVLEN_URL_BASE=http://file/\n", 0600, true},
      {"KAVLEN_PASSWORD=secret\nKAVLEN_URL_BASE=http://file/\n", 0640, false},
      {"KAVLEN_CONTENT_KEY=k\nKAVLEN_URL_BASE=http://file/\n", 0604, false},
      {"KAVLEN_URL_BASE=http://file/\n", 0644, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " mode " + std::to_string(c.mode));
    WriteFile(c.text, c.mode);
    testing::internal::CaptureStderr();
    const platform::Settings settings = platform::Settings::Load();
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(settings.Get("KAVLEN_URL_BASE").has_value(), c.used);
    EXPECT_EQ(message.find("chmod 600") != std::string::npos, !c.used);
    // The refused secret's value must never appear in the message.
    EXPECT_EQ(message.find("secret"), std::string::npos);
  }
}

// The web-service layer declares what it needs: the start names every setting
// that is missing or not of its form in one message, with where to set them.
TEST_F(SettingsTest, TheStartCheckNamesEveryMissingOrMalformedSettingAtOnce) {
  // The username is valid here, so the message must not name it; the password is left unset so
  // that it shows up as missing.
  setenv("KAVLEN_URL_BASE", "ftp://service", 1);
  setenv("KAVLEN_USERNAME", "user", 1);
  setenv("KAVLEN_CONTENT_KEY", "short", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(platform::CheckRequiredSettings(platform::Settings::Load()));
  const std::string message = testing::internal::GetCapturedStderr();
  unsetenv("KAVLEN_URL_BASE");
  unsetenv("KAVLEN_USERNAME");
  unsetenv("KAVLEN_CONTENT_KEY");
  EXPECT_NE(message.find("KAVLEN_URL_BASE must be an http or https address"), std::string::npos) << message;
  EXPECT_NE(message.find("KAVLEN_PASSWORD is missing"), std::string::npos) << message;
  EXPECT_NE(message.find("KAVLEN_CONTENT_KEY must be 32 characters long"), std::string::npos) << message;
  EXPECT_EQ(message.find("KAVLEN_USERNAME"), std::string::npos) << message;
  // The message also tells where the settings file lives.
  EXPECT_NE(message.find(platform::Settings::FilePath()), std::string::npos) << message;
  EXPECT_EQ(message.find("short"), std::string::npos) << "no value is printed";
}

TEST_F(SettingsTest, TheStartCheckPassesWhenEveryRequiredSettingIsThere) {
  WriteFile("KAVLEN_PASSWORD=secret\nKAVLEN_URL_BASE=http://file/\n", 0600);
  setenv("KAVLEN_USERNAME", "user", 1);
  setenv("KAVLEN_CONTENT_KEY", std::string(32, 'k').c_str(), 1);
  EXPECT_TRUE(platform::CheckRequiredSettings(platform::Settings::Load()));
  unsetenv("KAVLEN_USERNAME");
  unsetenv("KAVLEN_CONTENT_KEY");
}

// Values the program could not work with are refused at the start, named
// with what was found in them (never the value itself).
TEST_F(SettingsTest, TheStartCheckAcceptsOnlyValuesTheProgramCanUse) {
  // Each accepted case leaves stderr empty. Each refused case must produce both "<name> must be"
  // and "<name> <found>", and must not contain the value itself. Addresses with user info, a port,
  // an IPv6 literal or an uppercase scheme pass; an address needs exactly two slashes after the
  // scheme and a trailing "/".
  constexpr char kNotTwoSlashes[] = "does not have exactly two slashes after its scheme";
  const struct {
    const char* name;
    std::string value;
    const char* found;  // what the message says of a refused value
  } cases[] = {
      {"KAVLEN_URL_BASE", "http://service/", nullptr},
      {"KAVLEN_URL_BASE", "https://user@[::1]:8443/base/", nullptr},
      {"KAVLEN_URL_BASE", "http://127.0.0.1:9/", nullptr},
      {"KAVLEN_URL_BASE", "http://[::1]:8080/", nullptr},
      {"KAVLEN_URL_BASE", "https://user@host:8443/base/", nullptr},
      {"KAVLEN_URL_BASE", "HTTPS://host/", nullptr},
      {"KAVLEN_URL_BASE", "http:///", "is refused: No host part"},
      {"KAVLEN_URL_BASE", "https://:8443/", "is refused: No host part"},
      {"KAVLEN_URL_BASE", "http://user@/", "is refused: No host part"},
      {"KAVLEN_URL_BASE", "http://host:abc/", "is refused: Port number"},
      {"KAVLEN_URL_BASE", "http://host:99999/", "is refused: Port number"},
      {"KAVLEN_URL_BASE", "http://[::1/", "is refused: Bad IPv6"},
      {"KAVLEN_URL_BASE", "http://ho st/", "is refused: "},
      {"KAVLEN_URL_BASE", "http://service/ ", "is refused: "},
      {"KAVLEN_URL_BASE", "http://service", "does not end in \"/\""},
      {"KAVLEN_URL_BASE", "ftp://service/", "is refused: Scheme is not http or https"},
      // libcurl reads one to three slashes after the scheme alike; the address is taken only as written
      {"KAVLEN_URL_BASE", "https:/127.0.0.1:8443/base/", kNotTwoSlashes},
      {"KAVLEN_URL_BASE", "HTTPS:/host/", kNotTwoSlashes},
      {"KAVLEN_URL_BASE", "http:/host/", kNotTwoSlashes},
      {"KAVLEN_URL_BASE", "https:///host/", kNotTwoSlashes},
      {"KAVLEN_CONTENT_KEY", std::string(32, 'k'), nullptr},
      {"KAVLEN_CONTENT_KEY", std::string(31, 'k'), "has 31 characters"},
      {"KAVLEN_CONTENT_KEY", std::string(32, 'k') + " ", "has 33 characters"},  // the environment's, as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    // All four are reset on each pass, so only the case's own setting differs from a valid set.
    setenv("KAVLEN_URL_BASE", "http://service/", 1);
    setenv("KAVLEN_USERNAME", "user", 1);
    setenv("KAVLEN_PASSWORD", "secret", 1);
    setenv("KAVLEN_CONTENT_KEY", std::string(32, 'k').c_str(), 1);
    setenv(c.name, c.value.c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::CheckRequiredSettings(platform::Settings::Load()), c.found == nullptr);
    const std::string message = testing::internal::GetCapturedStderr();
    if (c.found == nullptr) {
      EXPECT_EQ(message, "");
      continue;
    }
    EXPECT_NE(message.find(std::string(c.name) + " must be"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string(c.name) + " " + c.found), std::string::npos) << message;
    EXPECT_EQ(message.find(c.value), std::string::npos) << message;
  }
  for (const char* name : {"KAVLEN_URL_BASE", "KAVLEN_USERNAME", "KAVLEN_PASSWORD", "KAVLEN_CONTENT_KEY"}) {
    unsetenv(name);
  }
}

// A blank left after a value in a hand-edited file is not part of it.
TEST_F(SettingsTest, BlanksAroundAValueInTheFileAreNotPartOfIt) {
  // Leading and trailing spaces and tabs are trimmed from values in the file. The key written as
  // 32 'k' plus " \t" therefore checks as 32 characters, whereas the same trailing blank set
  // through the environment counts (33 characters above).
  WriteFile("KAVLEN_CONTENT_KEY = " + std::string(32, 'k') + " \t\n KAVLEN_PASSWORD=\tsecret \nKAVLEN_URL_BASE= http://file/ \n",
            0600);
  setenv("KAVLEN_USERNAME", "user", 1);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(platform::CheckRequiredSettings(platform::Settings::Load()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  unsetenv("KAVLEN_USERNAME");
  // A second Load reads the same file and returns the trimmed values themselves.
  const platform::Settings settings = platform::Settings::Load();
  EXPECT_EQ(settings.Get("KAVLEN_CONTENT_KEY"), std::string(32, 'k'));
  EXPECT_EQ(settings.Get("KAVLEN_PASSWORD"), "secret");
  EXPECT_EQ(settings.Get("KAVLEN_URL_BASE"), "http://file/");
}

TEST_F(SettingsTest, TheProcessSettingsKeepTheSecretsButTakeThemOutOfTheEnvironment) {
  // The threadsafe style re-runs the test binary for the child, so ProcessSettings loads for the
  // first time there, after the setenv calls below.
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the process settings load once
  setenv("KAVLEN_PASSWORD", "password", 1);
  setenv("KAVLEN_CONTENT_KEY", "key", 1);
  setenv("KAVLEN_URL_BASE", "http://environment/", 1);
  // The child prints its three findings to stderr, and EXPECT_EXIT matches them against the
  // expected line and exit code 0.
  EXPECT_EXIT(
      {
        const platform::Settings& settings = platform::ProcessSettings();
        const bool kept = settings.Get("KAVLEN_PASSWORD") == "password" && settings.Get("KAVLEN_CONTENT_KEY") == "key";
        const bool removed = std::getenv("KAVLEN_PASSWORD") == nullptr && std::getenv("KAVLEN_CONTENT_KEY") == nullptr;
        const bool others_stay = std::getenv("KAVLEN_URL_BASE") != nullptr;
        std::fprintf(stderr, "kept %d, removed %d, others stay %d\n", kept, removed, others_stay);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "kept 1, removed 1, others stay 1");
}

}  // namespace
