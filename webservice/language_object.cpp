/*
 * Wraps a JsonValue in a JsonTreeValue so the template reader applies.
 */
#include "webservice/language_object.h"

#include "webservice/json_tree_value.h"

void ReadLanguageObject(JsonValue& object, LocalizedText& text) {
  JsonTreeValue value(object);
  ReadLanguageObject(value, text);
}
