// The web-address opener, through a stand-in for the desktop's opener
// (xdg-open) first on PATH that writes down the argument it was given.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/message_box.h"
#include "platform/web_opener.h"

namespace {

class WebOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX of pattern in place, so after the check pattern holds the new
    // folder's name.
    char pattern[] = "/tmp/kavlen-opener-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    opened_ = folder_ + "/opened";
    const std::string opener = folder_ + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << opened_ << ".part\"\nmv \"" << opened_
                          << ".part\" \"" << opened_ << "\"\n";
    ASSERT_EQ(chmod(opener.c_str(), 0700), 0);
    const char* path = getenv("PATH");
    setenv("PATH", (folder_ + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
  }
  void TearDown() override {
    // rmdir only removes an empty folder, so both files are unlinked first.
    unlink((folder_ + "/xdg-open").c_str());
    unlink(opened_.c_str());
    rmdir(folder_.c_str());
  }

  // What the opener received, waiting up to 10 s for it (it runs detached).
  std::string Opened(std::chrono::seconds limit = std::chrono::seconds(10)) const {
    // Polls every 20 ms until the file exists or the deadline passes; a one-second limit gives
    // about 50 tries before the marker string comes back.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      std::ifstream file(opened_);
      if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "(nothing opened)";
  }

  std::string folder_;
  std::string opened_;
};

TEST_F(WebOpenerTest, HandsAWebAddressToTheOpenerAsOneArgument) {
  // The address carries shell characters; an exact match shows it reached the opener as one
  // unchanged argument.
  const std::string address = "http://127.0.0.1:9/tavoro-sarvane-api/www/update.html?a=1&b=$(id);touch${IFS}x`id`";
  ASSERT_TRUE(platform::OpenWebAddress(address));
  EXPECT_EQ(Opened(), address);
}

TEST_F(WebOpenerTest, RefusesEverythingButHttpAndHttps) {
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "https://", "http:///x",
                              "http://host/a b", "http://host/\nx", "-http://host/", "", "mailto:a@b"}) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(platform::OpenWebAddress(address));
  }
  // The scheme check does not depend on case.
  EXPECT_TRUE(platform::IsWebAddress("HTTPS://host.example/path?q=1"));
  // A short wait is enough here, because every refused address started no opener.
  EXPECT_EQ(Opened(std::chrono::seconds(1)), "(nothing opened)");
}

TEST(OkCancelBox, WithoutADisplayTheAnswerIsNotOk) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_FALSE(platform::AskOkCancel("Kavlen", "A new version is available", "OK", "Cancel"));
}

}  // namespace
