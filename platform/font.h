#pragma once
#include <memory>
#include <string>

// Fonts and text layout over FreeType and FTGL. Text is drawn at the current
// raster position (pixmap fonts) or at the model-view origin (texture fonts).
namespace platform {

enum class FontKind { kPixmap, kTexture };

// How a layout places a line within its line length; the values are FTGL's.
enum class TextAlignment { kLeft = 0, kCentre = 1, kRight = 2, kJustify = 3 };

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  FontKind Kind() const { return m_Kind; }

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
  // Renders the whole text at the origin with all render modes.
  void Render(const std::wstring& text);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace platform
