#pragma once
#include <stdexcept>

#include "webservice/json_parse.h"
#include "webservice/json_value.h"

// Reads every value of a tree the ways the readers do: names, texts, numbers,
// copies that share and copies that clone. Stops below a nesting depth, as
// the readers do, so that a deep document cannot exhaust the stack here.
inline void WalkJsonTree(JsonValue& value, int depth = 0) {
  (void)value.GetName();
  (void)value.GetComment();
  (void)value.AsString();
  (void)value.AsInt();
  (void)value.AsFloat();
  if (depth > 64) return;
  JsonValue shared = value;
  (void)shared.AsArray();
  for (JsonValue* child = value.Begin(); child != value.End(); ++child) WalkJsonTree(*child, depth + 1);
  for (JsonValue* child = shared.Begin(); child != shared.End(); ++child) (void)child->GetType();
}

// Parses the text leniently and walks the tree; a parse that throws is a
// rejected document, as the readers treat it.
inline void ParseAndWalk(const std::u16string& text) {
  JsonValue root;
  try {
    ParseJsonText(text, root);
  } catch (const std::invalid_argument&) {
    return;
  }
  WalkJsonTree(root);
}
