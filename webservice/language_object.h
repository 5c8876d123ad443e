#pragma once
#include <string_view>

#include "webservice/document_records.h"
#include "webservice/json_value.h"

// Reads a per-language object: its members "english", "tchinese" and
// "schinese" (names compared exactly, a later member wins) set the three texts;
// a missing member leaves its text as it was. A value that is not an object
// has no members and sets nothing. `Value`: a reader's value (json_tree_value.h).
template <typename Value>
void ReadLanguageObject(Value& object, LocalizedText& text) {
  object.ForEachChild([&text](auto& member) {
    const std::u16string_view name = member.Name();
    if (name == u"english") text.m_English = member.Text();
    else if (name == u"tchinese") text.m_TChinese = member.Text();
    else if (name == u"schinese") text.m_SChinese = member.Text();
  });
}

// The same over a JsonValue tree.
void ReadLanguageObject(JsonValue& object, LocalizedText& text);
