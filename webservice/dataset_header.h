#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "webservice/document_records.h"
#include "webservice/language_object.h"

// Reads a data set's "properties" object into a fresh record: "id", "title",
// "legends" (groups "innercolor", "outercolor", "size", "distance",
// "velocity", each with "title" and "range" "1", "2", and "3" for the inner
// colour only), "categories" (each key starts from three empty texts),
// "stringtable" (a repeated key keeps the languages its later entry lacks) and
// "last_updated". Other members, and values of another kind than expected,
// set nothing. Never fails. `Value`: a reader's value (json_tree_value.h).
template <typename Value>
TradingViewRecord ReadDataSetHeader(Value& properties);

namespace dataset_header {

// A legend group's texts: its title, then its range labels "1", "2" (, "3").
struct LegendTexts {
  LocalizedText* entries;
  size_t count;
};

LegendTexts LegendGroup(LegendSet& legends, std::u16string_view name);

template <typename Value>
void ReadLegends(Value& legends, LegendSet& set) {
  legends.ForEachChild([&set](auto& group_value) {
    const LegendTexts group = LegendGroup(set, group_value.Name());
    if (group.entries == nullptr) return;
    group_value.ForEachChild([&group](auto& member) {
      const std::u16string_view name = member.Name();
      if (name == u"title") {
        ReadLanguageObject(member, group.entries[0]);
      } else if (name == u"range") {
        member.ForEachChild([&group](auto& range) {
          const std::u16string_view key = range.Name();
          if (key.size() != 1 || key[0] < u'1' || key[0] > u'3') return;
          const size_t index = key[0] - u'0';
          if (index < group.count) ReadLanguageObject(range, group.entries[index]);
        });
      }
    });
  });
}

// One entry per key; `fresh` empties an entry before its value is read.
template <typename Value>
void ReadTextTable(Value& table, std::map<std::u16string, LocalizedText>& entries, bool fresh) {
  table.ForEachChild([&](auto& member) {
    LocalizedText& entry = entries[std::u16string(member.Name())];
    if (fresh) entry = LocalizedText();
    ReadLanguageObject(member, entry);
  });
}

}  // namespace dataset_header

template <typename Value>
TradingViewRecord ReadDataSetHeader(Value& properties) {
  TradingViewRecord record;
  properties.ForEachChild([&record](auto& member) {
    const std::u16string_view name = member.Name();
    if (name == u"id") record.m_Id = member.Text();
    else if (name == u"title") ReadLanguageObject(member, record.m_Title);
    else if (name == u"legends") dataset_header::ReadLegends(member, record.m_Legends);
    else if (name == u"categories") dataset_header::ReadTextTable(member, record.m_CategoryTitles, true);
    else if (name == u"stringtable") dataset_header::ReadTextTable(member, record.m_StringTable, false);
    else if (name == u"last_updated") record.m_LastUpdated = member.Text();
  });
  return record;
}
