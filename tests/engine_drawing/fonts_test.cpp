/*
 * Checks how font names resolve with and without KAVLEN_FONT_DIR, that a duplicate id or an
 * unreadable file ends the process with a message, and how font files are mapped into memory.
 * FontFolder sets the variable for one scope and clears it on destruction. The fixture clears it
 * before each test and unloads all fonts after. Mapping counts are read from /proc/self/maps.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/font_table.h"
#include "platform/font.h"
#include "platform/mapped_file.h"

namespace {

// Sets or clears KAVLEN_FONT_DIR for one test.
class FontFolder {
 public:
  explicit FontFolder(const char* folder) {
    // A null folder leaves the variable unset, as the fixture's SetUp left it.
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
  // Without a folder, bare upper-case names map to fixed files under /usr/share/fonts, and both
  // Chinese weights map to one file; a lower-case name stays as given. With a folder, bare names
  // are joined to it and an absolute path is kept.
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
    // Made and destroyed per case, so each case starts with the variable cleared.
    FontFolder folder(c.folder);
    EXPECT_EQ(platform::ResolveFontFile(c.name), c.file) << c.name;
  }
}

TEST_F(Fonts, DuplicateIdsAndUnreadableFilesAreFatal) {
  // The arguments are size, id, file and kind, and id 0 is now taken, so loading id 0 again dies.
  // EXPECT_DEATH runs each call in a child process, which leaves this process's font table
  // unchanged.
  LoadFont(12, 0, u"ARIAL.TTF", FONT_PIXMAP);
  EXPECT_DEATH(LoadFont(14, 0, u"ARIALBD.TTF", FONT_PIXMAP), "Duplicate Font");
  EXPECT_DEATH(LoadFont(12, 1, u"/nonexistent/ARIAL.TTF", FONT_PIXMAP), "could not load font: /nonexistent/ARIAL.TTF");
  FontFolder folder("/nonexistent");
  // Under a folder, the message shows both the name and the path it resolved to.
  EXPECT_DEATH(LoadFont(12, 2, u"msyh.ttf", FONT_TEXTURE), "could not load font: msyh.ttf \\(/nonexistent/msyh.ttf\\)");
}

// How many mappings of the file the process holds.
int MappingsOf(const std::string& path) {
  std::ifstream maps("/proc/self/maps");
  int count = 0;
  for (std::string line; std::getline(maps, line);) {
    // Counts lines ending in the path; each mapping of a file ends its line in /proc/self/maps
    // with the file's name.
    if (line.size() >= path.size() && line.compare(line.size() - path.size(), path.size(), path) == 0) ++count;
  }
  return count;
}

TEST_F(Fonts, FacesOfOneFileShareOneMappingOfItThatGoesWithTheLast) {
  // Each mapping counts the pages the font library reads as resident again,
  // and the program opens 22 faces of the Chinese file.
  const std::string path = platform::ResolveFontFile("msyh.ttf");
  ASSERT_EQ(MappingsOf(path), 0);
  {
    std::vector<std::unique_ptr<platform::Font>> fonts;
    for (unsigned int size : {12u, 14u, 20u, 24u}) {
      for (platform::FontKind kind : {platform::FontKind::kPixmap, platform::FontKind::kTexture}) {
        // Four sizes by two kinds make eight faces of one file, held together.
        fonts.push_back(platform::OpenFont(path, kind, size));
        ASSERT_NE(fonts.back(), nullptr) << size;
      }
    }
    EXPECT_EQ(MappingsOf(path), 1);
  }
  // The mapping goes when the last face is destroyed with the vector.
  EXPECT_EQ(MappingsOf(path), 0);
}

TEST(FontFiles, OnlyARegularFileWithBytesIsMapped) {
  const std::string empty = ::testing::TempDir() + "empty-font-file";
  std::ofstream(empty).close();
  // A missing path, a file of zero bytes and a directory: none is mapped and none opens as a font.
  for (const std::string& path : {std::string("/nonexistent/ARIAL.TTF"), empty, ::testing::TempDir()}) {
    EXPECT_EQ(platform::MapFileShared(path), nullptr) << path;
    EXPECT_EQ(platform::OpenFont(path, platform::FontKind::kPixmap, 12), nullptr) << path;
  }
  unlink(empty.c_str());
}

}  // namespace
