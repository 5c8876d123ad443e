#include "tools/demo_service/toc_document.h"

#include "tools/demo_service/asset_paths.h"
#include "tools/demo_service/json_writer.h"

namespace demo_service {

std::string TableOfContents(const SampleMarket& market) {
  // Indented: the client reads Chinese texts from a copy without white space and
  // English ones from the text as it came, so the two must differ only there.
  JsonWriter writer(JsonCharset::AsciiEscaped, true);
  writer.BeginObject();
  for (const GroupRecord& group : market.Groups()) {
    writer.Key(group.key)
        .BeginObject()
        .Localized("title", group.title)
        .Localized("intro_page", PerLanguage([&group](Language language) {
                     return FromBase(InfoPicturePath(group.key, language));
                   }));
    for (const DataSetRecord& dataSet : group.dataSets) {
      writer.Key(dataSet.tocKey).BeginObject().Member("name", dataSet.name).Localized("title", dataSet.title).EndObject();
    }
    writer.EndObject();
  }
  return writer.EndObject().Take() + "\n";
}

}  // namespace demo_service
