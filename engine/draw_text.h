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

// The window pixel of the 2-D overlay point (x, y), with the overlay's
// current size and aspect.
struct OverlayPixel {
  float x;
  float y;
};
OverlayPixel OverlayPointToPixel(float x, float y);

// Draws the text at the window pixel of the 2-D overlay point (x, y), left-
// aligned from there or, when `centred` is set, centred on it, in the colour
// 0x00BBGGRR (the top byte is ignored) and the font of that id (an id never
// loaded is fatal, "Font not found"). The caller has set the projection to
// window pixels (CScopedOrtho2D), the model-view and texture matrices to the
// identity. The current colour is white afterwards.
void DrawText(CTextContext& context, const std::u16string& text, float x, float y, uint8_t centred, int colour,
              int font_id);
// The same for narrow text, read as Latin-1 (one character a byte).
void DrawText(CTextContext& context, const std::string& text, float x, float y, uint8_t centred, int colour,
              int font_id);

// A white paragraph of a pixmap font wrapped at `line_length` pixels, its
// first line starting at the window pixel of the 2-D point (x, y); the
// projection as for DrawText.
void DrawParagraph(const std::u16string& text, float x, float y, int font_id, float line_length);

// Draws a text with a texture font in the projection in force (scene texts
// such as the selected planet's name), centred on a line of `line_length`
// whose origin is (1.02 x - 10, 1.02 y). The caller makes the texture matrix
// the identity (SetTextureScaleY(1)).
void DrawSceneText(const std::u16string& text, float x, float y, int colour, int font_id, float line_length);
// The same for a narrow (Latin-1) text.
void DrawSceneText(const std::string& text, float x, float y, int colour, int font_id, float line_length);

// Texture matrix := a scale by (1, y, 1); model-view := identity. Texture
// fonts need y = 1; the renderer's own textures y = -1.
void SetTextureScaleY(float y);
