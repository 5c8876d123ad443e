#pragma once
#include <cstddef>

// The fonts and textures the application loads before its first frame, and
// the pictures it loads when first shown.

// The pixmap fonts' style slots: a font id is the slot plus 10 per language
// (FontId); the bold face of a size takes the slot after the regular one.
enum FontSlot : int { FONT_REGULAR_12 = 0, FONT_BOLD_12 = 1, FONT_REGULAR_14 = 2, FONT_BOLD_14 = 3,
                      FONT_REGULAR_16 = 4, FONT_BOLD_16 = 5, FONT_REGULAR_20 = 8, FONT_BOLD_20 = 9 };

// The bold texture fonts' ids in English; each language adds its id.
enum TextureFont : int { FONT_TEXTURE_BOLD_14 = 30, FONT_TEXTURE_BOLD_18 = 33, FONT_TEXTURE_BOLD_24 = 36 };

// The 33 fonts: per language the regular and bold pixmap fonts at 20, 16, 14
// and 12 pt and the bold texture fonts at 14, 18 and 24 pt; English first,
// then Traditional, then Simplified Chinese (both from the same two files).
void LoadApplicationFonts();

// The textures of the main view (atlases, the planets' core, the orbit rings
// and the direction arrows), found in the cache when it draws.
void PreloadCommonTextures();

// The texture of help page `page` (0 to 3: "1.png" to "4.png"), loaded when
// first asked for: the help screen alone shows them, and 16 MB of pictures
// need not stay in memory for a user who never opens it.
int HelpPictureTexture(size_t page);
