#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/font_table.h"
#include "platform/font.h"

namespace {

// Sets or clears KAVLEN_FONT_DIR for one test.
class FontFolder {
 public:
  explicit FontFolder(const char* folder) {
    if (folder != nullptr) setenv("KAVLEN_FONT_DIR", folder, 1);
  }
  ~FontFolder() { unsetenv("KAVLEN_FONT_DIR"); }
};

class Fonts : public ::testing::Test {
 protected:
  void SetUp() override { unsetenv("KAVLEN_FONT_DIR"); }
  void TearDown() override { UnloadFonts(); }
};

TEST_F(Fonts, FileNamesResolveInTheFontFolderOrToTheDebianStandIns) {
  struct Case {
    const char* folder;
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {nullptr, "ARIAL.TTF", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
      {nullptr, "ARIALBD.TTF", "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"},
      {nullptr, "msyh.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
      {nullptr, "msyhbd.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
      {nullptr, "arial.ttf", "arial.ttf"},
      {"/opt/fonts", "msyh.ttf", "/opt/fonts/msyh.ttf"},
      {"/opt/fonts", "/elsewhere/ARIAL.TTF", "/elsewhere/ARIAL.TTF"},
  };
  for (const Case& c : cases) {
    FontFolder folder(c.folder);
    EXPECT_EQ(platform::ResolveFontFile(c.name), c.file) << c.name;
  }
}

TEST_F(Fonts, DuplicateIdsAndUnreadableFilesAreFatal) {
  LoadFont(12, 0, u"ARIAL.TTF", FONT_PIXMAP);
  EXPECT_DEATH(LoadFont(14, 0, u"ARIALBD.TTF", FONT_PIXMAP), "Duplicate Font");
  EXPECT_DEATH(LoadFont(12, 1, u"/nonexistent/ARIAL.TTF", FONT_PIXMAP), "could not load font: /nonexistent/ARIAL.TTF");
  FontFolder folder("/nonexistent");
  EXPECT_DEATH(LoadFont(12, 2, u"msyh.ttf", FONT_TEXTURE), "could not load font: msyh.ttf \\(/nonexistent/msyh.ttf\\)");
}

}  // namespace
