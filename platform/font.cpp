#include "platform/font.h"

#include <FTGL/ftgl.h>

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

}  // namespace

struct Font::Impl {
  std::unique_ptr<FTFont> font;
};

struct TextLayout::Impl {
  FTSimpleLayout layout;
};

Font::Font(FontKind kind, std::unique_ptr<Impl> impl) : m_Kind(kind), m_Impl(std::move(impl)) {}
Font::~Font() = default;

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
  if (kind == FontKind::kTexture) {
    impl->font = std::make_unique<FTTextureFont>(path.c_str());
  } else {
    impl->font = std::make_unique<FTPixmapFont>(path.c_str());
  }
  if (impl->font->Error() != 0) return nullptr;
  impl->font->FaceSize(size_points, 72);
  impl->font->CharMap(FT_ENCODING_UNICODE);
  impl->font->UseDisplayList(true);
  return std::unique_ptr<Font>(new Font(kind, std::move(impl)));
}

TextLayout::TextLayout() : m_Impl(std::make_unique<Impl>()) {}
TextLayout::~TextLayout() = default;

void TextLayout::SetFont(Font* font) { m_Impl->layout.SetFont(font == nullptr ? nullptr : font->m_Impl->font.get()); }
void TextLayout::SetLineLength(float length) { m_Impl->layout.SetLineLength(length); }
void TextLayout::SetAlignment(TextAlignment alignment) {
  m_Impl->layout.SetAlignment(static_cast<FTGL::TextAlignment>(alignment));
}

float TextLayout::MeasureRight(const std::wstring& text) { return m_Impl->layout.BBox(text.c_str()).Upper().Xf(); }
void TextLayout::Render(const std::wstring& text) { m_Impl->layout.Render(text.c_str()); }

}  // namespace platform
