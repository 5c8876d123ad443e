#include "webservice/dataset_header.h"

#include <string_view>

#include "webservice/language_object.h"

namespace {

// A legend group's texts: its title, then its range labels "1", "2" (, "3").
struct LegendTexts {
  LocalizedText* entries;
  size_t count;
};

template <size_t N>
LegendTexts Texts(std::array<LocalizedText, N>& group) {
  return {group.data(), N};
}

LegendTexts LegendGroup(LegendSet& legends, std::u16string_view name) {
  if (name == u"innercolor") return Texts(legends.m_InnerColourLegend);
  if (name == u"outercolor") return Texts(legends.m_OuterColourLegend);
  if (name == u"size") return Texts(legends.m_SizeLegend);
  if (name == u"distance") return Texts(legends.m_DistanceLegend);
  if (name == u"velocity") return Texts(legends.m_VelocityLegend);
  return {nullptr, 0};
}

void ReadRanges(JsonValue& range, LegendTexts group) {
  for (JsonValue* member = range.Begin(); member != range.End(); ++member) {
    const std::u16string name = member->GetName();
    if (name.size() != 1 || name[0] < u'1' || name[0] > u'3') continue;
    const size_t index = name[0] - u'0';
    if (index < group.count) ReadLanguageObject(*member, group.entries[index]);
  }
}

void ReadLegends(JsonValue& legends, LegendSet& set) {
  for (JsonValue* group_value = legends.Begin(); group_value != legends.End(); ++group_value) {
    const LegendTexts group = LegendGroup(set, group_value->GetName());
    if (group.entries == nullptr) continue;
    for (JsonValue* member = group_value->Begin(); member != group_value->End(); ++member) {
      const std::u16string name = member->GetName();
      if (name == u"title") ReadLanguageObject(*member, group.entries[0]);
      else if (name == u"range") ReadRanges(*member, group);
    }
  }
}

// One entry per key; `fresh` empties an entry before its value is read.
void ReadTextTable(JsonValue& table, std::map<std::u16string, LocalizedText>& entries, bool fresh) {
  for (JsonValue* member = table.Begin(); member != table.End(); ++member) {
    LocalizedText& entry = entries[member->GetName()];
    if (fresh) entry = LocalizedText();
    ReadLanguageObject(*member, entry);
  }
}

}  // namespace

TradingViewRecord ReadDataSetHeader(JsonValue& properties) {
  TradingViewRecord record;
  for (JsonValue* member = properties.Begin(); member != properties.End(); ++member) {
    const std::u16string name = member->GetName();
    if (name == u"id") record.m_Id = member->AsString();
    else if (name == u"title") ReadLanguageObject(*member, record.m_Title);
    else if (name == u"legends") ReadLegends(*member, record.m_Legends);
    else if (name == u"categories") ReadTextTable(*member, record.m_CategoryTitles, true);
    else if (name == u"stringtable") ReadTextTable(*member, record.m_StringTable, false);
    else if (name == u"last_updated") record.m_LastUpdated = member->AsString();
  }
  return record;
}
