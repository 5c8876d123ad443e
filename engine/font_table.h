#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/font.h"

// Font kinds of LoadFont: 1 a texture font, any other value a pixmap font.
enum FontKindId { FONT_PIXMAP = 0, FONT_TEXTURE = 1 };

// The loaded fonts by id (unique keys, ordered).
std::map<int, std::unique_ptr<platform::Font>>& FontTable();

// Loads the font file at the face size under the id. The path is narrowed
// unit by unit; a bare file name is found in the font folder. An id in use is
// fatal ("Duplicate Font"), and so is a file that is no readable font
// ("could not load font", naming it).
void LoadFont(unsigned int size_points, int font_id, const std::u16string& path, int kind);
// Deletes every font; needs the OpenGL context the fonts were used with.
void UnloadFonts();

// The id of a pixmap font: its style slot plus 10 per language.
constexpr int FontId(int slot, int language) { return slot + 10 * language; }
