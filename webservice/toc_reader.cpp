#include "webservice/toc_reader.h"

#include <utility>

#include "platform/unicode.h"
#include "webservice/json_parse.h"
#include "webservice/json_validate.h"

namespace {

// Calls visit(member, partner) for each member of `raw` in order, with the
// member of `stripped` at the same position, or null where `stripped` has
// fewer members (the two trees should agree; never read past the shorter).
template <typename Visit>
void ForEachPair(JsonValue& raw, JsonValue* stripped, Visit visit) {
  JsonValue* partner = stripped != nullptr ? stripped->Begin() : nullptr;
  JsonValue* const partners_end = stripped != nullptr ? stripped->End() : nullptr;
  for (JsonValue* member = raw.Begin(); member != raw.End(); ++member) {
    visit(*member, partner != partners_end ? partner : nullptr);
    if (partner != partners_end) ++partner;
  }
}

std::u16string NormalisedName(const JsonValue& member) { return NormaliseTocText(member.GetName()); }

void ReadLanguagePair(JsonValue& raw, JsonValue* stripped, LocalizedText& text) {
  ForEachPair(raw, stripped, [&](JsonValue& member, JsonValue* partner) {
    const std::u16string name = NormalisedName(member);
    if (name == u"english") text.m_English = NormaliseTocText(member.AsString());
    else if (name == u"tchinese" && partner != nullptr) text.m_TChinese = NormaliseTocText(partner->AsString());
    else if (name == u"schinese" && partner != nullptr) text.m_SChinese = NormaliseTocText(partner->AsString());
  });
}

void ReadDataSetPair(JsonValue& raw, JsonValue* stripped, TocDataSetEntry& entry) {
  ForEachPair(raw, stripped, [&](JsonValue& member, JsonValue* partner) {
    const std::u16string name = NormalisedName(member);
    if (name == u"name") entry.m_Name = DataSetKey(member.AsString());
    else if (name == u"title") ReadLanguagePair(member, partner, entry.m_Title);
  });
}

void ReadGroupPair(JsonValue& raw, JsonValue* stripped, TocGroupRecord& group) {
  ForEachPair(raw, stripped, [&](JsonValue& member, JsonValue* partner) {
    const std::u16string name = NormalisedName(member);
    if (name.find(u"dataset") != std::u16string::npos) ReadDataSetPair(member, partner, group.m_DataSets[name]);
    else if (name == u"intro_page") ReadLanguagePair(member, partner, group.m_IntroPage);
    else if (name == u"title") ReadLanguagePair(member, partner, group.m_Title);
  });
}

}  // namespace

std::u16string DataSetKey(const std::u16string& name) { return platform::WithoutWideSpace(NormaliseTocText(name)); }

void ReadTocTrees(JsonValue& raw, JsonValue& stripped, TocGroupMap& groups) {
  if (raw.GetType() != JSON_OBJECT) return;
  ForEachPair(raw, &stripped, [&](JsonValue& member, JsonValue* partner) {
    const std::u16string name = NormalisedName(member);
    if (name.find(u"group") != std::u16string::npos) ReadGroupPair(member, partner, groups[name]);
  });
}

std::optional<std::u16string> ReadTableOfContents(const TrimmedText& answer, TocGroupMap& groups) {
  if (IsFailedAnswer(answer.raw) || !IsValidJsonText(answer.stripped)) return std::nullopt;
  // A fresh map per answer: groups of an earlier answer must neither block
  // this one (an empty first group) nor outlive it (a tab of a dropped group).
  TocGroupMap read;
  try {
    JsonValue raw;
    JsonValue stripped;
    ParseJsonText(answer.raw, raw);
    ParseJsonText(answer.stripped, stripped);
    ReadTocTrees(raw, stripped, read);
  } catch (...) {
    return std::nullopt;
  }
  if (read.empty() || read.begin()->second.m_DataSets.empty()) return std::nullopt;
  groups = std::move(read);
  return groups.begin()->second.m_DataSets.begin()->second.m_Name;
}
