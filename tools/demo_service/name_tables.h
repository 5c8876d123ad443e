#pragma once
#include <vector>

#include "tools/demo_service/localized_text.h"

namespace demo_service {

// A category as the stocks name it, with its title.
struct CategoryEntry {
  const char* key;
  LocalizedText title;
};

// The business word of a company name; it decides the company's category.
struct BusinessWord {
  LocalizedText word;
  const char* category;
};

// The extra category of the largest companies.
inline constexpr char kBlueChipCategory[] = "bluechip";

const std::vector<CategoryEntry>& Categories();

// Company names are prefix + business word + suffix.
const std::vector<LocalizedText>& NamePrefixes();
const std::vector<BusinessWord>& BusinessWords();
const std::vector<LocalizedText>& NameSuffixes();

}  // namespace demo_service
