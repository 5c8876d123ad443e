#include <cstdio>

#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "platform/unicode.h"

namespace {

// Lower-cases as the "C" locale does: only A to Z change.
std::u16string Lowered(std::u16string text) {
  for (char16_t& unit : text) {
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
  }
  return text;
}

int SearchModeOf(const std::u16string& query) {
  const char16_t first = query.empty() ? u'\0' : query.front();
  if (first >= 0x4E01 && first <= 0x9FC7) return SEARCH_BY_CHINESE_NAME;
  if (first >= u'0' && first <= u'9') return SEARCH_BY_CODE;
  return SEARCH_BY_ENGLISH_NAME;
}

}  // namespace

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

std::list<ActorPtr> CSarvane::SearchStocks(const std::u16string& query) {
  m_SearchMode = SearchModeOf(query);
  const std::u16string pattern = query + u"*";
  std::list<ActorPtr> hits;
  for (const ActorPtr& actor : m_PlanetList) {
    const auto planet = actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
    if (planet->m_Attributes.empty()) continue;
    bool hit = false;
    if (m_SearchMode == SEARCH_BY_CODE) {
      const auto code = planet->m_Attributes.find(m_SearchAttribute);
      if (code == planet->m_Attributes.end()) continue;
      const std::u16string lowered = Lowered(code->second);
      const size_t digits = lowered.find_first_not_of(u'0');
      hit = WildcardMatch(pattern, digits == std::u16string::npos ? u"" : lowered.substr(digits));
    } else if (m_SearchMode == SEARCH_BY_ENGLISH_NAME) {
      hit = WildcardMatch(pattern, Lowered(planet->m_EnglishName));
    } else {
      const std::u16string traditional = Lowered(planet->m_TraditionalName);
      const std::u16string simplified = Lowered(planet->m_SimplifiedName);
      hit = WildcardMatch(pattern, traditional) || WildcardMatch(pattern, simplified);
      if (hit) {
        std::printf("Simplied: %s\nTraditional: %s\n", platform::Utf16ToUtf8(simplified).c_str(),
                    platform::Utf16ToUtf8(traditional).c_str());
      }
    }
    if (hit) hits.push_back(actor);
  }
  return hits;
}
