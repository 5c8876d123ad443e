#include <FTGL/ftgl.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/draw_text.h"
#include "engine/font_table.h"
#include "engine/math/math_utils.h"
#include "engine/scene_manager.h"
#include "platform/font.h"
#include "platform/mapped_file.h"
#include "tests/engine_drawing/drawing_support.h"
#include "tests/engine_drawing/gl_support.h"

using namespace drawing_test;

namespace {

enum TestFont { kLatinPixmap = 0, kLatinTexture = 1, kChinesePixmap = 2, kChineseTexture = 3 };

// What a text left on the window: the box of its lit pixels (y from the
// bottom) and whether every lit pixel has only the expected channels.
struct TextPixels {
  int left = 1024, right = -1, bottom = 768, top = -1;
  int lit = 0;
  int brightest = 0;
  std::vector<uint8_t> mask;
};

TextPixels Examine(const Frame& frame, Rgb channels) {
  TextPixels text;
  text.mask.resize(1024 * 768);
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const Rgb c = frame.At(x, y);
      if (c == kBlack) continue;
      ++text.lit;
      text.mask[y * 1024 + x] = 1;
      text.left = std::min(text.left, x), text.right = std::max(text.right, x);
      text.bottom = std::min(text.bottom, y), text.top = std::max(text.top, y);
      // Off channels must stay dark; anti-aliased edges only dim the on ones.
      if ((!channels.r && c.r) || (!channels.g && c.g) || (!channels.b && c.b)) text.brightest = -1000;
      text.brightest = std::max(text.brightest, std::max({c.r, c.g, c.b}));
    }
  }
  return text;
}

class Text : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadFont(20, kLatinPixmap, u"ARIAL.TTF", FONT_PIXMAP);
    LoadFont(24, kLatinTexture, u"ARIALBD.TTF", FONT_TEXTURE);
    LoadFont(20, kChinesePixmap, u"msyh.ttf", FONT_PIXMAP);
    LoadFont(24, kChineseTexture, u"msyhbd.ttf", FONT_TEXTURE);
  }
  static void TearDownTestSuite() { UnloadFonts(); }
  void SetUp() override { CreateCamera(0, 0, 10, 14.5f, true); }
  void TearDown() override { DestroyAllActors(); }

  // Draws one text the way the screens do: the overlay projection, then the
  // window in pixels with the identity texture matrix, put back afterwards.
  template <typename String>
  static Frame DrawAlone(const String& text, float x, float y, bool centred, int colour, int font) {
    ClearFrame();
    CSceneManager::GetInstance().ApplyOrthoProjection();
    PushOrtho2D();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    DrawText(CTextContext::Shared(), text, x, y, centred, colour, font);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    glScalef(1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    return Frame();
  }
};

TEST_F(Text, OverlayPointMapsToTheWindowPixelWhereTheTextStarts) {
  struct Case {
    int font;
    float x, y;
    bool centred;
    int left_min, left_max, bottom_min, bottom_max;
  };
  const Case cases[] = {
      {kLatinPixmap, 0, 0, false, 512, 516, 383, 386},      {kLatinTexture, 0, 0, false, 512, 516, 383, 386},
      {kLatinPixmap, -13.3333f, -10, false, 0, 4, 0, 3},    {kLatinPixmap, 6.6667f, 5, false, 768, 772, 575, 578},
  };
  for (const Case& c : cases) {
    const TextPixels text = Examine(DrawAlone(std::u16string(u"HH"), c.x, c.y, c.centred, 0xFFFFFF, c.font), {1, 1, 1});
    EXPECT_GE(text.left, c.left_min) << "font " << c.font << " at " << c.x << ", " << c.y;
    EXPECT_LE(text.left, c.left_max) << "font " << c.font << " at " << c.x << ", " << c.y;
    EXPECT_GE(text.bottom, c.bottom_min) << "font " << c.font << " at " << c.x << ", " << c.y;
    EXPECT_LE(text.bottom, c.bottom_max) << "font " << c.font << " at " << c.x << ", " << c.y;
  }
  for (const int font : {kLatinPixmap, kLatinTexture}) {
    const TextPixels centred = Examine(DrawAlone(std::u16string(u"HHHH"), 0, 0, true, 0xFFFFFF, font), {1, 1, 1});
    EXPECT_NEAR((centred.left + centred.right) / 2.0, 512, 3) << "centred, font " << font;
  }
  // The shared layout as a site that lays out centred lines leaves it.
  CTextContext::Shared().m_Layout.SetAlignment(platform::TextAlignment::kCentre);
  CTextContext::Shared().m_Layout.SetLineLength(1024);
  const TextPixels centred = Examine(DrawAlone(std::u16string(u"HHHH"), 0, 0, true, 0xFFFFFF, kLatinPixmap), {1, 1, 1});
  EXPECT_NEAR((centred.left + centred.right) / 2.0, 512, 3) << "centred after a centred layout";
}

TEST_F(Text, ColourIsBlueGreenRedFromTheHighByteDownAndWhiteAfterwards) {
  struct Case {
    int colour;
    Rgb channels;
  };
  for (const Case c : {Case{0x0000FF, {1, 0, 0}}, Case{0x00FF00, {0, 1, 0}}, Case{0xFF0000, {0, 0, 1}},
                       Case{-1, {1, 1, 1}}, Case{static_cast<int>(0xFF0000FF), {1, 0, 0}}}) {
    for (const int font : {kLatinPixmap, kLatinTexture}) {
      const TextPixels text = Examine(DrawAlone(std::string("Kavlen"), -5, 0, false, c.colour, font), c.channels);
      EXPECT_GT(text.lit, 50) << std::hex << c.colour << " font " << font;
      EXPECT_EQ(text.brightest, 255) << std::hex << c.colour << " font " << font << ": other channels lit";
      std::array<float, 4> current{};
      glGetFloatv(GL_CURRENT_COLOR, current.data());
      EXPECT_EQ(current, (std::array<float, 4>{1, 1, 1, 1}));
    }
  }
}

TEST_F(Text, LatinAndChineseGlyphsRenderInPixmapAndTextureFonts) {
  // Two different characters that both came out as the missing-glyph box
  // would leave the same pixels.
  struct Case {
    int font;
    std::u16string first, second;
  };
  const Case cases[] = {
      {kLatinPixmap, u"A", u"B"},
      {kLatinTexture, u"A", u"B"},
      {kChinesePixmap, u"中", u"文"},
      {kChineseTexture, u"中", u"文"},
  };
  for (const Case& c : cases) {
    const TextPixels first = Examine(DrawAlone(c.first, 0, 0, false, 0x00FF00, c.font), {0, 1, 0});
    const TextPixels second = Examine(DrawAlone(c.second, 0, 0, false, 0x00FF00, c.font), {0, 1, 0});
    EXPECT_GT(first.lit, 20) << "font " << c.font;
    EXPECT_EQ(first.brightest, 255) << "font " << c.font;
    EXPECT_NE(first.mask, second.mask) << "font " << c.font << " drew boxes";
  }
}

TEST_F(Text, NarrowTextIsLatin1AndAnUnloadedFontIsFatal) {
  EXPECT_GT(Examine(DrawAlone(std::string("OK"), 0, 0, true, -1, kLatinPixmap), {1, 1, 1}).lit, 20);
  EXPECT_EQ(CTextContext::Shared().m_FontId, kLatinPixmap);
  // A byte from C0 up is one letter, not the start of a UTF-8 sequence that
  // would run past the end: drawn and measured (centred) as its widened form.
  for (const int font : {kLatinPixmap, kLatinTexture}) {
    for (const bool centred : {false, true}) {
      const TextPixels narrow = Examine(DrawAlone(std::string("AB\xE9"), 0, 0, centred, -1, font), {1, 1, 1});
      const TextPixels wide = Examine(DrawAlone(std::u16string(u"AB\u00e9"), 0, 0, centred, -1, font), {1, 1, 1});
      EXPECT_GT(wide.lit, 20);
      EXPECT_EQ(narrow.mask, wide.mask) << "font " << font << (centred ? ", centred" : "");
    }
  }
  EXPECT_DEATH(DrawText(CTextContext::Shared(), std::string("OK"), 0, 0, 0, -1, 17), "Font not found");
}

// The font library's drawing of the text at a point off the pixel grid, with
// the font set up as the program sets up its fonts.
Frame DrawnBy(FTFont& font, unsigned int size_points, const std::wstring& text) {
  font.FaceSize(size_points, 72);
  font.CharMap(FT_ENCODING_UNICODE);
  font.UseDisplayList(true);
  ClearFrame();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, 1024, 0, 768, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(20.25f, 300.5f, 0);  // texture glyphs draw at the origin, pixmap ones at the raster position
  glColor4f(1, 1, 1, 1);
  glRasterPos2f(0, 0);
  font.Render(text.c_str());
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  return Frame();
}

TEST(FontFaces, FacesReadFromTheMappedFileDrawAsFacesOpenedByPath) {
  const std::wstring text = L"Kavlen-qx AVWgy 0.5% \u50f9\u683c\u8b8a\u52d5 \u5e02\u503c \u76d1\u5bdf\u8868";
  for (const char* name : {"ARIAL.TTF", "ARIALBD.TTF", "msyh.ttf"}) {
    const std::string path = platform::ResolveFontFile(name);
    const std::shared_ptr<const platform::MappedFile> file = platform::MapFileShared(path);
    ASSERT_NE(file, nullptr) << path;
    for (unsigned int size : {12u, 14u, 16u, 18u, 20u, 24u}) {
      FTPixmapFont pixmap_by_path(path.c_str());
      FTPixmapFont pixmap_from_bytes(file->Bytes(), file->Size());
      const Frame expected = DrawnBy(pixmap_by_path, size, text);
      EXPECT_GT(Examine(expected, {1, 1, 1}).lit, 500) << name << " " << size;
      EXPECT_TRUE(expected.Pixels() == DrawnBy(pixmap_from_bytes, size, text).Pixels()) << name << " pixmap " << size;
      FTTextureFont texture_by_path(path.c_str());
      FTTextureFont texture_from_bytes(file->Bytes(), file->Size());
      EXPECT_TRUE(DrawnBy(texture_by_path, size, text).Pixels() == DrawnBy(texture_from_bytes, size, text).Pixels())
          << name << " texture " << size;
    }
  }
}

}  // namespace
