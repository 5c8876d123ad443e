#pragma once
#include <string>
#include <vector>

#include "orbitapp/overlay_text.h"

// The query typed or pasted into the "Search" box: lower-cased, at most
// twenty characters, drawn with a blinking caret. The caret's text is taken
// when the query changes or the box is clicked, and goes when the search
// closes.
class CSearchQuery {
 public:
  // Empty, with the caret alone.
  void Reset();
  // False when the query is full already.
  bool Append(char16_t c);
  // The clipboard's text without its leading and trailing white space, cut
  // to the longest query.
  void Paste(const std::u16string& text);
  void EraseLast();
  void ShowCaret();
  void HideCaret() { m_WithCaret.clear(); }

  const std::u16string& Text() const { return m_Text; }
  bool Empty() const { return m_Text.empty(); }
  // The query and its caret at (x, y); the caret is left out on one frame
  // each time 500 ms have passed.
  std::vector<OverlayText> Texts(float x, float y, int font);

 private:
  std::u16string m_Text;
  std::u16string m_WithCaret;
  double m_CaretTime = 0;
};
