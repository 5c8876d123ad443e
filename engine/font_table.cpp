/*
 * Owns the loaded fonts in one id-keyed map built on first use. LoadFont resolves and opens a file
 * under a fresh id, and UnloadFonts clears the glyph atlases and kept layouts before the fonts.
 */
#include "engine/font_table.h"

#include "engine/glyph_atlas.h"
#include "engine/text_layouts.h"
#include "platform/fatal_check.h"
#include "platform/unicode.h"

std::map<int, std::unique_ptr<platform::Font>>& FontTable() {
  static std::map<int, std::unique_ptr<platform::Font>> fonts;
  return fonts;
}

void LoadFont(unsigned int size_points, int font_id, const std::u16string& path, int kind) {
  auto& fonts = FontTable();
  // Checked before opening the file, so a repeated id never replaces a font.
  if (fonts.count(font_id) != 0) platform::FatalCheck("Duplicate Font");
  const std::string name = platform::NarrowLowBytes(path);
  const std::string file = platform::ResolveFontFile(name);
  const platform::FontKind font_kind = kind == FONT_TEXTURE ? platform::FontKind::kTexture : platform::FontKind::kPixmap;
  std::unique_ptr<platform::Font> font = platform::OpenFont(file, font_kind, size_points);
  // The message names the resolved file, and adds the given name before it in parentheses when the
  // two differ.
  if (!font) platform::FatalCheck("could not load font: " + (file == name ? file : name + " (" + file + ")"));
  fonts[font_id] = std::move(font);
}

void UnloadFonts() {
  DeleteGlyphAtlases();
  TextLayouts().Clear();
  FontTable().clear();
}
