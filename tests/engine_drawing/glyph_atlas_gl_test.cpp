// Texts drawn from the glyph atlas against the per-glyph drawing they replace:
// FTGL's pixmap glyphs, one glDrawPixels each at the raster position.
#include <FTGL/ftgl.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw_text.h"
#include "engine/font_table.h"
#include "engine/glyph_atlas.h"
#include "engine/math/math_utils.h"
#include "engine/render_engine.h"
#include "engine/scene_manager.h"
#include "engine/text_batch.h"
#include "engine/text_layouts.h"
#include "platform/unicode.h"
#include "tests/engine_drawing/drawing_support.h"
#include "tests/engine_drawing/gl_support.h"

using namespace drawing_test;

namespace {

// A face as loaded: id is the font-table id passed to LoadFont and DrawText, file is the name to
// resolve, and points is the size.
struct TestFont {
  int id;
  const char16_t* file;
  unsigned int points;
};

// Every pixmap face and size the program loads: regular and bold, Latin and Chinese.
const TestFont kFonts[] = {
    {0, u"ARIAL.TTF", 12},  {1, u"ARIALBD.TTF", 12}, {2, u"ARIAL.TTF", 14},  {3, u"ARIALBD.TTF", 14},
    {4, u"ARIAL.TTF", 16},  {5, u"ARIALBD.TTF", 16}, {8, u"ARIAL.TTF", 20},  {9, u"ARIALBD.TTF", 20},
    {10, u"msyh.ttf", 12},  {11, u"msyhbd.ttf", 12}, {12, u"msyh.ttf", 14},  {13, u"msyhbd.ttf", 14},
    {14, u"msyh.ttf", 16},  {15, u"msyhbd.ttf", 16}, {18, u"msyh.ttf", 20},  {19, u"msyhbd.ttf", 20},
};

// Colours are read with red in the low byte, so 0x0000FF draws red and 0xFF0000 draws blue; all
// three bytes set gives white.
constexpr int kWhiteColour = 0xFFFFFF;

// The Chinese faces hold ids 10 and up in kFonts.
bool IsChinese(const TestFont& font) { return font.id >= 10; }

// The drawing the atlas replaces, kept here as the reference: FTGL's pixmap
// font through a simple layout at the raster position of the overlay point.
class PerGlyphText {
 public:
  explicit PerGlyphText(const TestFont& font) {
    const std::string path = platform::ResolveFontFile(platform::NarrowLowBytes(font.file));
    m_Font = std::make_unique<FTPixmapFont>(path.c_str());
    // At 72 dpi the point size equals the pixel size.
    m_Font->FaceSize(font.points, 72);
    m_Font->CharMap(FT_ENCODING_UNICODE);
    m_Font->UseDisplayList(true);
    m_Layout.SetFont(m_Font.get());
  }

  // The text is left-aligned over a line as long as the window; a centred text is moved left by
  // half its bounding box, so a 120-pixel text moves by 60.
  void Draw(const std::wstring& text, float x, float y, bool centred, int colour) {
    const float width = static_cast<float>(CRenderEngine::GetInstance().m_Width);
    const OverlayPixel pixel = OverlayPointToPixel(x, y);
    m_Layout.SetLineLength(width);
    m_Layout.SetAlignment(FTGL::ALIGN_LEFT);
    const float shift = centred ? -0.5f * m_Layout.BBox(text.c_str()).Upper().Xf() : 0.0f;
    DrawAt(text, pixel.x, pixel.y, shift, colour);
  }

  // Maps a point of the scene view to window pixels, with x running from -a·h to a·h and y from -h
  // to h; for example, x 0 and y 0 give pixel (512, 384) in a 1024 x 768 window.
  void DrawParagraph(const std::wstring& text, float x, float y, float line_length) {
    const CRenderEngine& engine = CRenderEngine::GetInstance();
    const float h = CSceneManager::GetInstance().GetOrthoSize();
    const float a = engine.m_Aspect;
    m_Layout.SetLineLength(line_length);
    m_Layout.SetAlignment(FTGL::ALIGN_LEFT);
    DrawAt(text, static_cast<float>(engine.m_Width) * (x + a * h) / (2 * a * h),
           static_cast<float>(engine.m_Height) * (y + h) / (2 * h), 0.0f, 0xFFFFFF);
  }

 private:
  void DrawAt(const std::wstring& text, float pixel_x, float pixel_y, float shift, int colour) {
    // Saves the enables, current colour, matrix mode and list state, so the texture enable and
    // colour set here do not carry into the next draw.
    glPushAttrib(GL_LIST_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT);
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glColor3ub(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    // glRasterPos transforms its point by the model-view, so this shift, and any model-view the
    // caller set, moves the raster origin.
    glTranslatef(shift, 0.0f, 0.0f);
    glRasterPos2f(pixel_x, pixel_y);
    m_Layout.Render(text.c_str());
    glColor3ub(255, 255, 255);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glPopAttrib();
  }

  std::unique_ptr<FTPixmapFont> m_Font;
  FTSimpleLayout m_Layout;
};

// One overlay text of a test frame.
struct Sample {
  std::u16string text;
  float x, y;
  bool centred;
  int colour;
};

// Texts as the screens draw them: captions, values, the cut-off titles and
// names ("..."), centred and left-aligned, at whole and part pixels.
std::vector<Sample> SamplesFor(const TestFont& font) {
  const int yellow = static_cast<int>(0xFF00D2FF);
  if (!IsChinese(font)) {
    return {{u"Add to Watch List", -5.37f, 6.1f, true, kWhiteColour},
            {u"Hang Seng Index Fu...", 0.0f, 3.0f, true, 0x000000},
            {u"Last update: 2026-12-15 14:05", -12.9f, 0.02f, false, yellow},
            {u"12,345.678  -0.25%", 3.3f, -4.44f, false, 0x0000FF},
            {u"Kavlen-qx", 8.01f, -8.7f, false, 0x00FF00},
            {u"AV Wa jj T.,", -1.1f, -2.2f, true, 0xFF0000}};
  }
  // Same positions and colours as the Latin samples; only the fifth differs in centring.
  return {{u"加入監察表", -5.37f, 6.1f, true, kWhiteColour},
          {u"加入监察表 ", 0.0f, 3.0f, true, 0x000000},
          {u"詳細監察表", -12.9f, 0.02f, false, yellow},
          {u"恒生指數期貨三月合約...", 3.3f, -4.44f, false, 0x0000FF},
          {u"恒生指数期货三月合约...", 8.01f, -8.7f, true, 0x00FF00},
          {u"股份資料 1,234.5 (HK)", -1.1f, -2.2f, true, 0xFF0000}};
}

class GlyphAtlasText : public ::testing::Test {
 protected:
  // Each face is loaded once per suite and given its reference under the same id; both stay until
  // TearDownTestSuite.
  static void SetUpTestSuite() {
    for (const TestFont& font : kFonts) {
      LoadFont(font.points, font.id, font.file, FONT_PIXMAP);
      References()[font.id] = std::make_unique<PerGlyphText>(font);
    }
  }
  static void TearDownTestSuite() {
    // The references are dropped first, then the engine's fonts.
    References().clear();
    UnloadFonts();
  }
  // A function-level static, reachable from the static suite hooks and from the drawing lambdas.
  static std::map<int, std::unique_ptr<PerGlyphText>>& References() {
    static std::map<int, std::unique_ptr<PerGlyphText>> references;
    return references;
  }
  // Each test gets a camera with a scene half-height of 14.5, and its actors are destroyed after
  // it.
  void SetUp() override { CreateCamera(0, 0, 10, 14.5f, true); }
  void TearDown() override { DestroyAllActors(); }

  // Clears to the background, sets the screens' text projection and the
  // identity texture matrix, draws, and reads the frame back.
  template <typename DrawFn>
  static Frame DrawFrame(const float background[3], DrawFn draw) {
    glClearColor(background[0], background[1], background[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Both sides of a comparison start from the same cleared buffer and projection, so any pixel
    // difference comes from the drawing alone.
    CSceneManager::GetInstance().ApplyOrthoProjection();
    {
      const CScopedOrtho2D window_pixels;
      // The texture Y scale is 1 only inside the scoped projection and -1 after it, which is how
      // the frame is left when it is read back.
      SetTextureScaleY(1.0f);
      draw();
    }
    SetTextureScaleY(-1.0f);
    return Frame();
  }

};

// The first differing pixel of two frames, or "" when they are the same.
std::string FirstDifference(const Frame& expected, const Frame& actual) {
  // Scans from the bottom row up and left to right, and reports the actual colour before the
  // expected one.
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const Rgb e = expected.At(x, y), a = actual.At(x, y);
      if (!(e == a)) {
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(a.r) + "," +
               std::to_string(a.g) + "," + std::to_string(a.b) + " instead of " + std::to_string(e.r) + "," +
               std::to_string(e.g) + "," + std::to_string(e.b);
      }
    }
  }
  return "";
}

// Black, white and a mid blue, so each text is compared on dark, light and coloured ground.
constexpr float kBackgrounds[][3] = {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {0.2f, 0.45f, 0.7f}};

TEST_F(GlyphAtlasText, EveryFontSizeAndWeightDrawsTheSamePixelsAsPerGlyphDrawing) {
  // 16 faces by 3 backgrounds give 48 frame pairs of six texts each.
  for (const TestFont& font : kFonts) {
    const std::vector<Sample> samples = SamplesFor(font);
    for (const auto& background : kBackgrounds) {
      const Frame expected = DrawFrame(background, [&] {
        for (const Sample& s : samples) {
          References()[font.id]->Draw(platform::Utf16ToWide(s.text), s.x, s.y, s.centred, s.colour);
        }
      });
      const Frame actual = DrawFrame(background, [&] {
        for (const Sample& s : samples) DrawText(CTextContext::Shared(), s.text, s.x, s.y, s.centred, s.colour, font.id);
      });
      EXPECT_EQ(FirstDifference(expected, actual), "") << "font " << font.id << " background " << background[0];
    }
  }
}

TEST_F(GlyphAtlasText, ABatchOfOverlappingTextsInSeveralFontsAndColoursKeepsTheirOrder) {
  // The samples of a Latin and a Chinese font drawn over each other, alternating.
  const TestFont& latin = kFonts[7];
  // Index 14 is id 18, the regular Chinese face at 20 points.
  const TestFont& chinese = kFonts[14];
  const std::vector<Sample> latin_samples = SamplesFor(latin), chinese_samples = SamplesFor(chinese);
  const float grey[3] = {0.5f, 0.5f, 0.5f};
  const auto each = [&](auto draw) {
    // Both sample lists hold six texts, so one index walks both.
    for (size_t i = 0; i < latin_samples.size(); ++i) {
      draw(latin.id, latin_samples[i]);
      draw(chinese.id, chinese_samples[i]);
    }
  };
  const Frame expected = DrawFrame(grey, [&] {
    each([](int font, const Sample& s) {
      References()[font]->Draw(platform::Utf16ToWide(s.text), s.x, s.y, s.centred, s.colour);
    });
  });
  const Frame actual = DrawFrame(grey, [&] {
    // One batch spans every DrawText call of the frame, while the reference draws each text as it
    // comes; equal frames mean the batch keeps the call order.
    const CTextBatch batch;
    each([](int font, const Sample& s) { DrawText(CTextContext::Shared(), s.text, s.x, s.y, s.centred, s.colour, font); });
  });
  EXPECT_EQ(FirstDifference(expected, actual), "");
}

TEST_F(GlyphAtlasText, TextsDrawnAgainKeepTheirLayoutsAndPixels) {
  // The same words as a line over the window and as a paragraph wrapped
  // shorter: one layout each, both kept for the next frame.
  const std::u16string text = u"Stocks closed higher as property and banking counters led the gains.";
  const float grey[3] = {0.5f, 0.5f, 0.5f};
  const auto draw = [&](auto line, auto paragraph) {
    return DrawFrame(grey, [&] {
      line(0.0f, 6.0f);
      paragraph(-12.0f, 3.0f);
    });
  };
  // Id 5 is the bold Latin face at 16 points; the paragraph wraps at 300 pixels.
  const Frame expected = draw(
      [&](float x, float y) { References()[5]->Draw(platform::Utf16ToWide(text), x, y, true, kWhiteColour); },
      [&](float x, float y) { References()[5]->DrawParagraph(platform::Utf16ToWide(text), x, y, 300.0f); });
  const auto actual_frame = [&] {
    return draw([&](float x, float y) { DrawText(CTextContext::Shared(), text, x, y, 1, kWhiteColour, 5); },
                [&](float x, float y) { DrawParagraph(text, x, y, 5, 300.0f); });
  };
  EXPECT_EQ(FirstDifference(expected, actual_frame()), "");
  // The layout count after the first frame; drawing the same texts again must make no new layouts.
  const size_t made = TextLayouts().Made();
  EXPECT_EQ(FirstDifference(expected, actual_frame()), "");
  EXPECT_EQ(TextLayouts().Made(), made);
}

TEST_F(GlyphAtlasText, GlyphsOfEveryFontShareOneAtlasPage) {
  // Loaded again, so that these glyphs start the first page.
  UnloadFonts();
  for (const TestFont& font : kFonts) LoadFont(font.points, font.id, font.file, FONT_PIXMAP);
  const float black[3] = {0, 0, 0};
  DrawFrame(black, [&] {
    for (const TestFont& font : kFonts) {
      // The same mixed-script text in every face, so each face puts glyphs into the atlas.
      DrawText(CTextContext::Shared(), std::u16string(u"Kavlen 加入"), 0.0f, 0.0f, 0, kWhiteColour, font.id);
    }
  });
  // The texture of entry 0 in font 0's atlas; entry 0 of every other face must name the same
  // texture.
  const unsigned int first_page = GlyphAtlasOf(kFonts[0].id, *FontTable().at(kFonts[0].id)).Find(0).texture;
  for (const TestFont& font : kFonts) {
    EXPECT_EQ(GlyphAtlasOf(font.id, *FontTable().at(font.id)).Find(0).texture, first_page) << "font " << font.id;
  }
}

TEST_F(GlyphAtlasText, NarrowTextIsDrawnAsLatin1) {
  // A narrow string with bytes above 0x7F; the reference widens it with Latin1ToWide, so equal
  // frames mean DrawText reads each byte as one code point.
  const std::string narrow = "Caf\xE9 \xA3" "12 \xB1" "3";
  const float black[3] = {0, 0, 0};
  const Frame expected = DrawFrame(black, [&] {
    References()[8]->Draw(platform::Latin1ToWide(narrow), -3.0f, 1.0f, true, kWhiteColour);
  });
  const Frame actual = DrawFrame(black, [&] { DrawText(CTextContext::Shared(), narrow, -3.0f, 1.0f, 1, kWhiteColour, 8); });
  EXPECT_EQ(FirstDifference(expected, actual), "");
}

TEST_F(GlyphAtlasText, WrappedParagraphsMatchInEveryLanguage) {
  // The Latin row's second text is empty and is skipped below.
  const std::u16string paragraphs[][2] = {
      {u"Veltrano was founded in 1998 and has since specialised in financial information services and market "
       u"data, delivered through desktop programs, web pages and data feeds built and run by our own teams.",
       u""},
      {u"翠峰數碼成立於一九九八年，一直專注於金融資訊服務及市場數據。我們的服務包括即時及延遲報價、市場評論、圖表。",
       u"翠峰数码成立于一九九八年，一直专注于金融资讯服务及市场数据。我们的服务包括实时及延迟报价、市场评论、图表。"},
  };
  // More different glyphs than one atlas page holds.
  std::u16string many_glyphs;
  // 900 consecutive code points from 0x4E00, drawn only with font 18.
  for (char16_t c = 0x4E00; c < 0x4E00 + 900; ++c) many_glyphs += c;
  const float blue[3] = {0.1f, 0.2f, 0.5f};
  for (const int font : {8, 18}) {
    // Font 8 takes the Latin row and font 18 the Chinese row.
    std::vector<std::u16string> texts(std::begin(paragraphs[font == 8 ? 0 : 1]), std::end(paragraphs[font == 8 ? 0 : 1]));
    if (font == 18) texts.push_back(many_glyphs);
    for (const std::u16string& text : texts) {
      if (text.empty()) continue;
      const Frame expected = DrawFrame(blue, [&] {
        // Wrapped at 1024 - 310 = 714 pixels, the same length on both sides.
        References()[font]->DrawParagraph(platform::Utf16ToWide(text), -9.0f, 5.0f, 1024.0f - 310.0f);
      });
      const Frame actual = DrawFrame(blue, [&] { DrawParagraph(text, -9.0f, 5.0f, font, 1024.0f - 310.0f); });
      EXPECT_EQ(FirstDifference(expected, actual), "") << "font " << font;
    }
  }
}

TEST_F(GlyphAtlasText, RasterOriginsOnHalfPixelsAndOutsideTheWindowMatch) {
  // A model-view moved by half a pixel puts the raster origin exactly between
  // two pixels; an origin left of the window draws nothing at all.
  struct Case {
    float shift_x, shift_y, x, y;
  };
  // The first three cases move the origin by fractions of a pixel. At 38.4 pixels per overlay
  // unit, x -13.5 falls 6.4 pixels left of the window and y 10.2 about 7.7 pixels above its top.
  const Case cases[] = {{0.5f, 0.5f, 0.0f, 0.0f}, {-0.5f, 1.5f, -3.0f, 2.0f}, {0.25f, -0.75f, 1.0f, -1.0f},
                        {0.0f, 0.0f, -13.5f, 0.0f}, {0.0f, 0.0f, 0.0f, 10.2f}};
  const float black[3] = {0, 0, 0};
  for (const Case& c : cases) {
    const auto moved = [&](auto draw) {
      return DrawFrame(black, [&] {
        glMatrixMode(GL_MODELVIEW);
        glTranslatef(c.shift_x, c.shift_y, 0.0f);
        draw();
        // Resetting after drawing leaves the next case unshifted.
        glLoadIdentity();
      });
    };
    const Frame expected =
        moved([&] { References()[9]->Draw(L"Kavlen-qx HHH", c.x, c.y, false, kWhiteColour); });
    const Frame actual =
        moved([&] { DrawText(CTextContext::Shared(), std::u16string(u"Kavlen-qx HHH"), c.x, c.y, 0, kWhiteColour, 9); });
    EXPECT_EQ(FirstDifference(expected, actual), "") << "moved by " << c.shift_x << ", " << c.shift_y << " at "
                                                     << c.x << ", " << c.y;
  }
}

}  // namespace
