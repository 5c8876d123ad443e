#pragma once
#include "webservice/document_records.h"
#include "webservice/json_value.h"

// Reads a per-language object: its members "english", "tchinese" and
// "schinese" (names compared exactly, a later member wins) set the three texts;
// a missing member leaves its text as it was. A value that is not an object
// has no members and sets nothing.
void ReadLanguageObject(JsonValue& object, LocalizedText& text);
