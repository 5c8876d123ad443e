#pragma once
#include <string_view>
#include <type_traits>

#include "webservice/json_value.h"

// The reading operations the document readers use, over a JsonValue tree
// (see json_plain_text.h for the same over a plain text in one pass):
//   Kind(), Name(), Text() (as AsString, a view valid until the next read),
//   Float(), Int() and ForEachChild(visit), where visit(child) may return a
//   value that, when it converts to true, stops the walk and is returned.
class JsonTreeValue {
 public:
  explicit JsonTreeValue(JsonValue& value) : value_(value) {}

  JsonType Kind() const { return value_.GetType(); }
  std::u16string_view Name() const { return value_.NameView(); }
  std::u16string_view Text() const { return value_.StringView(); }
  double Float() const { return value_.AsFloat(); }
  int Int() const { return value_.AsInt(); }

  template <typename Visit>
  auto ForEachChild(Visit visit) {
    using Result = decltype(visit(std::declval<JsonTreeValue&>()));
    for (JsonValue* child = value_.Begin(); child != value_.End(); ++child) {
      JsonTreeValue child_value(*child);
      if constexpr (std::is_void_v<Result>) {
        visit(child_value);
      } else if (Result stop = visit(child_value)) {
        return stop;
      }
    }
    if constexpr (!std::is_void_v<Result>) return Result();
  }

 private:
  JsonValue& value_;
};
