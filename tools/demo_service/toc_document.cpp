#include "tools/demo_service/toc_document.h"

#include <cctype>

#include "tools/demo_service/asset_paths.h"
#include "tools/demo_service/dataset_text_forms.h"
#include "tools/demo_service/json_writer.h"

namespace demo_service {
namespace {

// A key as people write it, which the client's normalisation (a blank between
// two characters dropped, lower case) turns back into the key: "group1" ->
// "Group 1", "dataset2" -> "Data Set 2".
std::string SpelledKey(const std::string& key) {
  const std::size_t digits = key.find_first_of("0123456789");
  std::string word = key.substr(0, digits);
  if (word == "dataset") word = "Data Set";
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return digits == std::string::npos ? word : word + " " + key.substr(digits);
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string TableOfContents(const SampleMarket& market) {
  // Indented: the client reads Chinese texts from a copy without white space and
  // English ones from the text as it came, so the two must differ only there.
  // Groups and data sets come last first, and keys and names are spelled in
  // capitals with blanks, so that the client must normalise and sort the keys to
  // find the first data set (group1, dataset1).
  JsonWriter writer(JsonCharset::AsciiEscaped, true);
  writer.BeginObject();
  for (auto group = market.Groups().rbegin(); group != market.Groups().rend(); ++group) {
    writer.Key(SpelledKey(group->key))
        .BeginObject()
        .Localized("title", group->title)
        .Localized("intro_page", PerLanguage([&group](Language language) {
                     return FromBase(InfoPicturePath(group->key, language));
                   }));
    for (auto dataSet = group->dataSets.rbegin(); dataSet != group->dataSets.rend(); ++dataSet) {
      if (dataSet->name == kTextFormsSourceName) {
        writer.Key(SpelledKey(kTextFormsTocKey))
            .BeginObject()
            .Member("name", Upper(kTextFormsDataSetName))
            .Localized("title", kTextFormsTitle)
            .EndObject();
      }
      writer.Key(SpelledKey(dataSet->tocKey))
          .BeginObject()
          .Member("name", Upper(dataSet->name))
          .Localized("title", dataSet->title)
          .EndObject();
    }
    writer.EndObject();
  }
  return writer.EndObject().Take() + "\n";
}

}  // namespace demo_service
