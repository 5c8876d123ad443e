#include "platform/font.h"

#include <FTGL/ftgl.h>

#include <cmath>

#include "platform/mapped_file.h"
#include "platform/settings.h"

namespace platform {

namespace {

struct FontStandIn {
  const char* name;
  const char* path;
};

// Debian fonts for the four font files the program names (WenQuanYi Micro
// Hei's face 0 is its Chinese face, so it serves both Chinese files).
constexpr FontStandIn kStandIns[] = {
    {"ARIAL.TTF", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
    {"ARIALBD.TTF", "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"},
    {"msyh.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
    {"msyhbd.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};

// The glyphs of a pixmap font and, while a layout runs, where they go.
struct GlyphStore {
  std::vector<GlyphBitmap> bitmaps;
  std::vector<PlacedGlyph>* placed = nullptr;
};

// A pixmap glyph that records where the layout puts it instead of drawing
// itself: the same bitmap and the same whole-pixel steps as FTGL's pixmap
// glyph, so the caller can draw it from a texture.
class PlacingGlyph : public FTGlyph {
 public:
  PlacingGlyph(FT_GlyphSlot slot, GlyphStore& store)
      : FTGlyph(slot), m_Store(store), m_Advance(slot->advance.x / 64.0f, slot->advance.y / 64.0f) {
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->format != FT_GLYPH_FORMAT_BITMAP) return;
    const FT_Bitmap& source = slot->bitmap;
    if (source.width == 0 || source.rows == 0) return;
    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.coverage.reserve(source.width * source.rows);
    for (unsigned int row = 0; row < source.rows; ++row) {
      const unsigned char* line = source.buffer + static_cast<ptrdiff_t>(row) * source.pitch;
      bitmap.coverage.insert(bitmap.coverage.end(), line, line + source.width);
    }
    m_Glyph = static_cast<int>(store.bitmaps.size());
    m_Left = static_cast<float>(slot->bitmap_left);
    m_Drop = static_cast<float>(bitmap.height - slot->bitmap_top);
    store.bitmaps.push_back(std::move(bitmap));
  }

  const FTPoint& Render(const FTPoint& pen, int) override {
    if (m_Glyph >= 0 && m_Store.placed != nullptr) {
      // Summed in float and floored, as the pixmap glyph steps the raster position.
      m_Store.placed->push_back({m_Glyph, static_cast<int>(std::floor(pen.Xf() + m_Left)),
                                 static_cast<int>(std::floor(pen.Yf() - m_Drop))});
    }
    return m_Advance;
  }

 private:
  GlyphStore& m_Store;
  FTPoint m_Advance;
  int m_Glyph = -1;
  float m_Left = 0.0f;
  float m_Drop = 0.0f;
};

// FTGL's pixmap font (its glyph loading and layout metrics) with placing glyphs.
class PlacingPixmapFont : public FTPixmapFont {
 public:
  PlacingPixmapFont(const unsigned char* bytes, size_t size) : FTPixmapFont(bytes, size) {}
  GlyphStore& Store() { return m_Store; }

 protected:
  FTGlyph* MakeGlyph(FT_GlyphSlot slot) override { return new PlacingGlyph(slot, m_Store); }

 private:
  GlyphStore m_Store;
};

}  // namespace

struct Font::Impl {
  // The font library reads the face from these bytes for as long as it lives.
  std::shared_ptr<const MappedFile> file;
  std::unique_ptr<FTFont> font;
  PlacingPixmapFont* pixmap = nullptr;  // the same font when it is a pixmap font
};

struct TextLayout::Impl {
  FTSimpleLayout layout;
  Font* font = nullptr;
};

Font::Font(FontKind kind, std::unique_ptr<Impl> impl) : m_Kind(kind), m_Impl(std::move(impl)) {}
Font::~Font() = default;

const GlyphBitmap& Font::Glyph(int glyph) const { return m_Impl->pixmap->Store().bitmaps.at(glyph); }

std::string ResolveFontFile(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  if (const auto folder = ProcessSettings().Get("KAVLEN_FONT_DIR")) return *folder + "/" + name;
  for (const FontStandIn& stand_in : kStandIns) {
    if (name == stand_in.name) return stand_in.path;
  }
  return name;
}

std::unique_ptr<Font> OpenFont(const std::string& path, FontKind kind, unsigned int size_points) {
  auto impl = std::make_unique<Font::Impl>();
  // The program opens a dozen faces of one file; opened by path, each would
  // map the file again.
  impl->file = MapFileShared(path);
  if (!impl->file) return nullptr;
  const unsigned char* bytes = impl->file->Bytes();
  const size_t size = impl->file->Size();
  if (kind == FontKind::kTexture) {
    impl->font = std::make_unique<FTTextureFont>(bytes, size);
  } else {
    auto pixmap = std::make_unique<PlacingPixmapFont>(bytes, size);
    impl->pixmap = pixmap.get();
    impl->font = std::move(pixmap);
  }
  if (impl->font->Error() != 0) return nullptr;
  impl->font->FaceSize(size_points, 72);
  impl->font->CharMap(FT_ENCODING_UNICODE);
  impl->font->UseDisplayList(true);
  return std::unique_ptr<Font>(new Font(kind, std::move(impl)));
}

TextLayout::TextLayout() : m_Impl(std::make_unique<Impl>()) {}
TextLayout::~TextLayout() = default;

void TextLayout::SetFont(Font* font) {
  m_Impl->font = font;
  m_Impl->layout.SetFont(font == nullptr ? nullptr : font->m_Impl->font.get());
}
void TextLayout::SetLineLength(float length) { m_Impl->layout.SetLineLength(length); }
void TextLayout::SetAlignment(TextAlignment alignment) {
  m_Impl->layout.SetAlignment(static_cast<FTGL::TextAlignment>(alignment));
}

float TextLayout::MeasureRight(const std::wstring& text) { return m_Impl->layout.BBox(text.c_str()).Upper().Xf(); }
void TextLayout::Render(const std::wstring& text) { m_Impl->layout.Render(text.c_str()); }

void TextLayout::Place(const std::wstring& text, std::vector<PlacedGlyph>& glyphs) {
  glyphs.clear();
  GlyphStore& store = m_Impl->font->m_Impl->pixmap->Store();
  store.placed = &glyphs;
  m_Impl->layout.Render(text.c_str());
  store.placed = nullptr;
}

}  // namespace platform
