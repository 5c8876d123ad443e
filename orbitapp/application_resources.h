#pragma once
#include <array>

// The fonts and textures the application loads before its first frame.

// The 33 fonts: per language the regular and bold pixmap fonts at 20, 16, 14
// and 12 pt and the bold texture fonts at 14, 18 and 24 pt; English first,
// then Traditional, then Simplified Chinese (both from the same two files).
void LoadApplicationFonts();

// The common textures of the screens, found in the cache when they draw.
void PreloadCommonTextures();

// The help screen's pictures "1.png" to "4.png"; returns their textures in
// that order (the ids need not follow one another).
std::array<int, 4> LoadHelpPictures();
