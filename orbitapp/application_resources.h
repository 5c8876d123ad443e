#pragma once
#include <cstddef>

// The fonts and textures the application loads before its first frame, and
// the pictures it loads when first shown.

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
