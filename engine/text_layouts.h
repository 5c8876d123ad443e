#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/font.h"

// What laying out one left-aligned text gave: a pixmap text's placed glyphs and the text's
// measured right edge, each filled on first need.
struct KeptLayout {
  bool placed = false;
  std::vector<platform::PlacedGlyph> glyphs;
  bool measured = false;
  float right = 0.0f;
};

// Layouts kept from frame to frame: a layout depends only on the font, the
// line length and the text, and most texts are drawn again every frame, while
// laying one out through the font library saves and restores GL state for
// every glyph. Past kLimit texts all are dropped, so texts that keep changing
// cannot grow it without bound.
class CTextLayouts {
 public:
  static constexpr size_t kLimit = 1024;

  // The kept layout of the text, empty when it is new. The reference holds
  // until the next call.
  KeptLayout& Find(int font_id, float line_length, const std::wstring& text);
  // Drops every layout (fonts unloaded).
  void Clear() { m_Layouts.clear(); }
  // How many layouts were started anew (tests).
  size_t Made() const { return m_Made; }

 private:
  struct Key {
    int font_id;
    float line_length;
    std::wstring text;
    bool operator==(const Key& other) const {
      return font_id == other.font_id && line_length == other.line_length && text == other.text;
    }
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  std::unordered_map<Key, KeptLayout, KeyHash> m_Layouts;
  size_t m_Made = 0;
};

// The layouts of the loaded fonts.
CTextLayouts& TextLayouts();
