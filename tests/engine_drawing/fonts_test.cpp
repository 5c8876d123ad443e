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

TEST_F(Fonts, TheApplicationsThirtyThreeFontsLoadUnderTheirIds) {
  // Per language: regular at 20, 16, 14, 12 pt (slots 8, 4, 2, 0), bold at the
  // same sizes (slots 9, 5, 3, 1), bold texture fonts at 14, 18, 24 pt (30, 33, 36 + language).
  const char16_t* regular[] = {u"ARIAL.TTF", u"msyh.ttf", u"msyh.ttf"};
  const char16_t* bold[] = {u"ARIALBD.TTF", u"msyhbd.ttf", u"msyhbd.ttf"};
  const unsigned sizes[] = {20, 16, 14, 12};
  const int regular_slots[] = {8, 4, 2, 0};
  const int bold_slots[] = {9, 5, 3, 1};
  const unsigned texture_sizes[] = {14, 18, 24};
  for (int language = 0; language < 3; ++language) {
    for (int i = 0; i < 4; ++i) LoadFont(sizes[i], FontId(regular_slots[i], language), regular[language], FONT_PIXMAP);
    for (int i = 0; i < 4; ++i) LoadFont(sizes[i], FontId(bold_slots[i], language), bold[language], FONT_PIXMAP);
    for (int i = 0; i < 3; ++i) LoadFont(texture_sizes[i], 30 + 3 * i + language, bold[language], FONT_TEXTURE);
  }
  std::vector<int> ids;
  for (const auto& [id, font] : FontTable()) ids.push_back(id);
  std::vector<int> expected;  // 0-5, 8-15, 18-25, 28-38
  for (const auto& [first, last] : {std::pair{0, 5}, std::pair{8, 15}, std::pair{18, 25}, std::pair{28, 38}}) {
    for (int id = first; id <= last; ++id) expected.push_back(id);
  }
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(FontTable().at(36)->Kind(), platform::FontKind::kTexture);
  EXPECT_EQ(FontTable().at(29)->Kind(), platform::FontKind::kPixmap);
}

TEST_F(Fonts, DuplicateIdsAndUnreadableFilesAreFatal) {
  LoadFont(12, 0, u"ARIAL.TTF", FONT_PIXMAP);
  EXPECT_DEATH(LoadFont(14, 0, u"ARIALBD.TTF", FONT_PIXMAP), "Duplicate Font");
  EXPECT_DEATH(LoadFont(12, 1, u"/nonexistent/ARIAL.TTF", FONT_PIXMAP), "could not load font: /nonexistent/ARIAL.TTF");
  FontFolder folder("/nonexistent");
  EXPECT_DEATH(LoadFont(12, 2, u"msyh.ttf", FONT_TEXTURE), "could not load font: msyh.ttf \\(/nonexistent/msyh.ttf\\)");
}

}  // namespace
