/*
 * Loads the application's fonts and its main-view textures from tables, and fetches the help
 * pictures on demand. For each language, the fonts come from its regular and bold files: pixmap
 * fonts per size slot, then bold texture fonts whose id is a base plus the language. Textures go
 * through the texture manager's cache, so a repeated request returns the cached name.
 */
#include "orbitapp/application_resources.h"

#include "engine/font_table.h"
#include "engine/texture_manager.h"
#include "webservice/document_records.h"

namespace {

struct LanguageFonts {
  int language;
  const char16_t* regular_file;
  const char16_t* bold_file;
};

constexpr LanguageFonts kLanguageFonts[] = {
    {LANGUAGE_ENGLISH, u"ARIAL.TTF", u"ARIALBD.TTF"},
    {LANGUAGE_CHINESE_T, u"msyh.ttf", u"msyhbd.ttf"},
    {LANGUAGE_CHINESE_S, u"msyh.ttf", u"msyhbd.ttf"},
};

// Pixmap slots by size, in load order; the bold face takes the slot after.
struct PixmapSize {
  unsigned points;
  int slot;
};
constexpr PixmapSize kPixmapSizes[] = {
    {20, FONT_REGULAR_20}, {16, FONT_REGULAR_16}, {14, FONT_REGULAR_14}, {12, FONT_REGULAR_12}};

// Bold texture fonts: id base + language.
struct TextureSize {
  unsigned points;
  int id_base;
};
constexpr TextureSize kTextureSizes[] = {
    {14, FONT_TEXTURE_BOLD_14}, {18, FONT_TEXTURE_BOLD_18}, {24, FONT_TEXTURE_BOLD_24}};

struct CommonTexture {
  const char* file;
  // Methods 2 and 3 are neither mipmapped nor nearest-linear, so those textures filter nearest
  // both ways; a later request must pass the same method.
  int tex_gen_method;
};
// The larger cores and the plain orbit ring are drawn nowhere: they are made
// only if something asks for them.
constexpr CommonTexture kCommonTextures[] = {
    {"Core64.png", 1},  {"Sheet.png", 2},       {"Sheet2.png", 3},       {"Sheet3.png", 3},
    {"Orbit2x.png", 1}, {"DirectionOn.png", 2}, {"DirectionOff.png", 2},
};

constexpr const char* kHelpPictures[] = {"1.png", "2.png", "3.png", "4.png"};

}  // namespace

void LoadApplicationFonts() {
  for (const LanguageFonts& fonts : kLanguageFonts) {
    for (const PixmapSize& size : kPixmapSizes) {
      // Regular faces take each size's own slot; e.g. 16 pt takes FONT_REGULAR_16 (4), made per
      // language by FontId.
      LoadFont(size.points, FontId(size.slot, fonts.language), fonts.regular_file, FONT_PIXMAP);
    }
    for (const PixmapSize& size : kPixmapSizes) {
      // The bold pass repeats the sizes one slot up; e.g. 20 pt regular is in slot 8, and bold is
      // in slot 9.
      LoadFont(size.points, FontId(size.slot + 1, fonts.language), fonts.bold_file, FONT_PIXMAP);
    }
    for (const TextureSize& size : kTextureSizes) {
      // Texture fonts add the language id to their base directly instead of going through FontId.
      LoadFont(size.points, size.id_base + fonts.language, fonts.bold_file, FONT_TEXTURE);
    }
  }
}

void PreloadCommonTextures() {
  for (const CommonTexture& texture : kCommonTextures) {
    CTextureManager::GetInstance().LoadTexture(texture.file, texture.tex_gen_method);
  }
}

int HelpPictureTexture(size_t page) {
  // The first call for a page decodes its picture; later calls find it cached with
  // TEXGEN_NEAREST_LINEAR.
  return CTextureManager::GetInstance().LoadTexture(kHelpPictures[page], TEXGEN_NEAREST_LINEAR);
}
