/*
 * Keeps text layouts in one process-wide cache, keyed by font, line length and text.
 */
#include "engine/text_layouts.h"

#include <functional>

size_t CTextLayouts::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<std::wstring>()(key.text);
  // Each field is mixed into the running hash with shifts, so the same values in another field
  // give another hash.
  hash ^= std::hash<int>()(key.font_id) + 0x9e3779b9 + (hash << 6) + (hash >> 2);
  hash ^= std::hash<float>()(key.line_length) + 0x9e3779b9 + (hash << 6) + (hash >> 2);
  return hash;
}

KeptLayout& CTextLayouts::Find(int font_id, float line_length, const std::wstring& text) {
  Key key{font_id, line_length, text};
  const auto kept = m_Layouts.find(key);
  if (kept != m_Layouts.end()) return kept->second;
  // Clearing before the insert keeps the map at kLimit entries or fewer; e.g. the 1025th new text
  // empties it and becomes its only entry.
  if (m_Layouts.size() >= kLimit) m_Layouts.clear();
  ++m_Made;
  return m_Layouts[std::move(key)];
}

CTextLayouts& TextLayouts() {
  static CTextLayouts layouts;
  return layouts;
}
