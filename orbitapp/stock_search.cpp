/*
 * Finds the planets whose stock code or name matches a typed query, using a glob matcher where '*'
 * stands for any run of units and '?' for one unit. SearchStocks picks the mode from the query's
 * first unit and appends '*' so the query matches as a prefix. It lower-cases each candidate text
 * through Lowered and keeps the actors that WildcardMatch accepts. Lowered reuses caller-owned
 * buffers, so a text is copied only when it has upper-case letters.
 */
#include <algorithm>
#include <cstdio>

#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "platform/unicode.h"

namespace {

bool IsUpperAscii(char16_t unit) { return unit >= u'A' && unit <= u'Z'; }

// The text lower-cased as the "C" locale does (only A to Z change); copied
// into `buffer` only when something changes, since a search lower-cases
// thousands of texts per keystroke.
std::u16string_view Lowered(const std::u16string& text, std::u16string& buffer) {
  // Returning the text itself avoids a copy; the view stays valid as long as `text` does.
  if (std::none_of(text.begin(), text.end(), IsUpperAscii)) return text;
  buffer = text;
  for (char16_t& unit : buffer) {
    if (IsUpperAscii(unit)) unit = static_cast<char16_t>(unit - u'A' + u'a');
  }
  return buffer;
}

// Only the first UTF-16 unit decides the mode. A unit within 0x4E01..0x9FC7 selects Chinese names
// and a digit selects codes. Anything else selects English names, including the empty query, whose
// first unit is taken as '\0'. Example: u"700" is a code search and u"ten" an English one.
int SearchModeOf(const std::u16string& query) {
  const char16_t first = query.empty() ? u'\0' : query.front();
  if (first >= 0x4E01 && first <= 0x9FC7) return SEARCH_BY_CHINESE_NAME;
  if (first >= u'0' && first <= u'9') return SEARCH_BY_CODE;
  return SEARCH_BY_ENGLISH_NAME;
}

}  // namespace

// Greedy glob match with backtracking to the last star. The first loop matches the literal part
// before the first '*'; for example, pattern "ab*" against "abc" consumes "ab" there and leaves p
// on the star.
bool WildcardMatch(std::u16string_view pattern, std::u16string_view text) {
  size_t p = 0, t = 0;
  while (t < text.size() && (p == pattern.size() || pattern[p] != u'*')) {
    if (p == pattern.size() || (pattern[p] != text[t] && pattern[p] != u'?')) return false;
    ++p;
    ++t;
  }
  // Backtracking to the last star: it takes one more character of the text.
  size_t star_resume = 0, text_resume = 0;
  bool seen_star = false;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      // A star at the end of the pattern matches whatever text remains, so the match ends at once.
      if (++p == pattern.size()) return true;
      star_resume = p;
      text_resume = t + 1;
      seen_star = true;
    } else if (p < pattern.size() && (pattern[p] == text[t] || pattern[p] == u'?')) {
      ++p;
      ++t;
    } else {
      if (!seen_star) return false;
      p = star_resume;
      t = text_resume++;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

// Stores the chosen mode in m_SearchMode as a side effect; planets without attributes are skipped
// in every mode.
std::list<ActorPtr> CSarvane::SearchStocks(const std::u16string& query) {
  m_SearchMode = SearchModeOf(query);
  // The appended star makes the query a prefix match: "70" finds "700" and "7001".
  const std::u16string pattern = query + u"*";
  std::list<ActorPtr> hits;
  // There are two buffers because the Chinese branch holds two lowered views at once, and a second
  // Lowered call into the same buffer would overwrite the first view.
  std::u16string buffer, second_buffer;
  for (const ActorPtr& actor : m_PlanetList) {
    const auto planet = actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
    if (planet->m_Attributes.empty()) continue;
    bool hit = false;
    if (m_SearchMode == SEARCH_BY_CODE) {
      const auto code = planet->m_Attributes.find(m_SearchAttribute);
      if (code == planet->m_Attributes.end()) continue;
      std::u16string_view text = Lowered(code->second, buffer);
      // Leading zeros are dropped so that "0700" matches the query "700". For an all-zero code
      // find_first_not_of gives npos, and min clamps it so the whole text is removed.
      text.remove_prefix(std::min(text.size(), text.find_first_not_of(u'0')));
      hit = WildcardMatch(pattern, text);
    } else if (m_SearchMode == SEARCH_BY_ENGLISH_NAME) {
      hit = WildcardMatch(pattern, Lowered(planet->m_EnglishName, buffer));
    } else {
      const std::u16string_view traditional = Lowered(planet->m_TraditionalName, buffer);
      const std::u16string_view simplified = Lowered(planet->m_SimplifiedName, second_buffer);
      // A planet matches when either its traditional or its simplified name does.
      hit = WildcardMatch(pattern, traditional) || WildcardMatch(pattern, simplified);
      if (hit) {
        std::printf("Simplied: %s\nTraditional: %s\n", platform::Utf16ToUtf8(std::u16string(simplified)).c_str(),
                    platform::Utf16ToUtf8(std::u16string(traditional)).c_str());
      }
    }
    if (hit) hits.push_back(actor);
  }
  return hits;
}
