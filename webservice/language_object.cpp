#include "webservice/language_object.h"

void ReadLanguageObject(JsonValue& object, LocalizedText& text) {
  for (JsonValue* member = object.Begin(); member != object.End(); ++member) {
    const std::u16string name = member->GetName();
    if (name == u"english") text.m_English = member->AsString();
    else if (name == u"tchinese") text.m_TChinese = member->AsString();
    else if (name == u"schinese") text.m_SChinese = member->AsString();
  }
}
