#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Fonts and text layout over FreeType and FTGL. Texture fonts draw their text
// at the model-view origin; pixmap fonts draw nothing themselves but place
// their glyph bitmaps, which the caller draws.
namespace platform {

enum class FontKind { kPixmap, kTexture };

// A pixmap glyph's coverage, one byte a pixel, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

// A glyph as a layout placed it: the font's glyph number (Font::Glyph) and
// the whole-pixel step from the text's raster origin to the bitmap's lower-left
// corner. Glyphs without pixels (spaces) are not placed.
struct PlacedGlyph {
  int glyph;
  int dx;
  int dy;
};

// How a layout places a line within its line length; the values are FTGL's.
enum class TextAlignment { kLeft = 0, kCentre = 1, kRight = 2, kJustify = 3 };

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  FontKind Kind() const { return m_Kind; }
  // The bitmap of a glyph number a layout of this pixmap font has placed.
  const GlyphBitmap& Glyph(int glyph) const;

 private:
  friend class TextLayout;
  friend std::unique_ptr<Font> OpenFont(const std::string& path, FontKind kind, unsigned int size_points);
  struct Impl;
  Font(FontKind kind, std::unique_ptr<Impl> impl);
  FontKind m_Kind;
  std::unique_ptr<Impl> m_Impl;
};

// The file a font name stands for. A name with a '/' is a path and kept; any
// other name lies in the folder of the KAVLEN_FONT_DIR setting, or, when that
// is unset, is one of ARIAL.TTF, ARIALBD.TTF, msyh.ttf and msyhbd.ttf, for
// which the Debian fonts stand in.
std::string ResolveFontFile(const std::string& name);

// Opens the font file at the face size (points at 72 dpi) with the Unicode
// character map and display lists; nothing when the file cannot be read as a font.
std::unique_ptr<Font> OpenFont(const std::string& path, FontKind kind, unsigned int size_points);

// One simple layout: wraps lines at its line length and aligns them.
class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  void SetFont(Font* font);
  void SetLineLength(float length);
  void SetAlignment(TextAlignment alignment);

  // Text reaches the font library only as wide characters: its 8-bit form
  // reads the bytes as UTF-8 and runs past the end of a cut-off sequence.
  // The x of the upper corner of the text's bounding box, laid out at the origin.
  float MeasureRight(const std::wstring& text);
  // Renders the whole text of a texture font at the origin with all render modes.
  void Render(const std::wstring& text);
  // Lays out the whole text of a pixmap font, replacing `glyphs` with its
  // glyphs in drawing order. Needs the OpenGL context: the font library
  // saves and restores pixel state around a layout.
  void Place(const std::wstring& text, std::vector<PlacedGlyph>& glyphs);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace platform
