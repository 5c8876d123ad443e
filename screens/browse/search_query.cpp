/*
 * Holds the search box's query and a copy of it with a caret appended; every edit lower-cases
 * ASCII letters, keeps at most twenty characters and rebuilds that copy, and Texts times the
 * caret's blink on the platform's monotonic clock.
 */
#include "screens/browse/search_query.h"

#include <algorithm>
#include <cctype>

#include "platform/clock.h"

namespace {

constexpr size_t kMaxQueryLength = 20;
constexpr char16_t kCaret = u'|';
constexpr double kCaretBlinkMs = 500;

bool IsCSpace(char16_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::u16string LowerCased(std::u16string text) {
  for (char16_t& c : text) {
    // Only ASCII code units pass through tolower, so Chinese characters are kept as they are.
    if (c < 0x80) c = static_cast<char16_t>(std::tolower(c));
  }
  return text;
}

}  // namespace

void CSearchQuery::Reset() {
  m_Text.clear();
  ShowCaret();
  m_CaretTime = 0;
}

bool CSearchQuery::Append(char16_t c) {
  if (m_Text.size() >= kMaxQueryLength) return false;
  m_Text = LowerCased(m_Text + c);
  ShowCaret();
  return true;
}

void CSearchQuery::Paste(const std::u16string& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsCSpace(text[first])) ++first;
  while (last > first && IsCSpace(text[last - 1])) --last;
  // Trimmed first, then cut: "  abc  " gives "abc", and text of white space alone gives an empty
  // query.
  m_Text = LowerCased(text.substr(first, std::min(last - first, kMaxQueryLength)));
  ShowCaret();
}

void CSearchQuery::EraseLast() {
  if (!m_Text.empty()) m_Text.pop_back();
  ShowCaret();
}

void CSearchQuery::ShowCaret() { m_WithCaret = m_Text + kCaret; }

std::vector<OverlayText> CSearchQuery::Texts(float x, float y, int font) {
  std::vector<OverlayText> texts;
  if (!m_Text.empty()) texts.push_back({m_Text, x, y, false, kBlack, font});
  const double now = static_cast<double>(platform::MonotonicMilliseconds());
  if (now - m_CaretTime >= kCaretBlinkMs) {
    m_CaretTime = now;
  } else {
    // The caret text repeats the query, so drawn at the same point its bar falls just after the
    // query's last character.
    texts.push_back({m_WithCaret, x, y, false, kBlack, font});
  }
  return texts;
}
