#pragma once
#include <cstdint>
#include <string>

#include "platform/font.h"

// The text-drawing state: the id of the font set last and one simple layout.
// Drawing sites share one (Shared()); a screen may keep its own.
class CTextContext {
 public:
  static CTextContext& Shared();

  int m_FontId = -1;
  platform::TextLayout m_Layout;
};

// Draws the text at the window pixel of the 2-D overlay point (x, y), left-
// aligned from there or, when `centred` is set, centred on it, in the colour
// 0x00BBGGRR (the top byte is ignored) and the font of that id (an id never
// loaded is fatal, "Font not found"). The caller has set the projection to
// window pixels (PushOrtho2D), the model-view and texture matrices to the
// identity. The current colour is white afterwards.
void DrawText(CTextContext& context, const std::u16string& text, float x, float y, uint8_t centred, int colour,
              int font_id);
// The same for narrow text, read as Latin-1 (one character a byte).
void DrawText(CTextContext& context, const std::string& text, float x, float y, uint8_t centred, int colour,
              int font_id);
