#pragma once
#include <array>
#include <string>

namespace demo_service {

// The three languages of the service's texts, in the order every answer lists them.
enum class Language { English, TraditionalChinese, SimplifiedChinese };

inline constexpr std::array<Language, 3> kAllLanguages = {
    Language::English, Language::TraditionalChinese, Language::SimplifiedChinese};

// Tag used in picture names and on the pictures themselves.
inline const char* LanguageTag(Language language) {
  switch (language) {
    case Language::TraditionalChinese: return "tc";
    case Language::SimplifiedChinese: return "sc";
    default: return "en";
  }
}

// One text in the three languages, each UTF-8.
struct LocalizedText {
  std::string english;
  std::string traditional;
  std::string simplified;

  const std::string& In(Language language) const {
    switch (language) {
      case Language::TraditionalChinese: return traditional;
      case Language::SimplifiedChinese: return simplified;
      default: return english;
    }
  }
};

// A text built per language, such as the three paths of one picture.
template <class MakeText>
LocalizedText PerLanguage(MakeText make) {
  return {make(Language::English), make(Language::TraditionalChinese), make(Language::SimplifiedChinese)};
}

}  // namespace demo_service
