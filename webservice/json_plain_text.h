#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "webservice/json_number.h"
#include "webservice/json_value.h"

// One pass over a document in plain JSON, giving every value as the value
// library reads it (same kinds, texts, numbers, names and unescaping) without
// building a tree. Plain JSON: white space only as blank, tab, CR and LF
// between tokens; names quoted; values that are strings, numbers by the
// library's number test, the lower-case literals, arrays and objects; no
// comments, no empty values, at most 128 levels, nothing after the document.
// Anything else throws JsonPlainText::NotPlain, and the caller reads the
// document through the tree instead, which gives such texts their meaning.
class JsonPlainText {
 public:
  struct NotPlain {};

  // The text up to its first NUL.
  explicit JsonPlainText(std::u16string_view text);

  class Value;
  // The document's root (an array or object).
  Value Root();
  // Checks that the whole document is plain and nothing follows the root:
  // after a walk that stopped early, the rest is scanned too.
  void CheckWhole(Value& root);

 private:
  static constexpr int kMaxDepth = 128;

  char16_t At(size_t pos) const;
  size_t SkipBlanks(size_t pos) const;
  size_t Expect(size_t pos, char16_t c) const;
  // A string starting at pos: its end (after the closing quotation mark) and whether it holds an escape.
  size_t StringEnd(size_t pos, bool& escaped) const;
  // The end of the plain value at pos, checking all of it.
  size_t SkipValue(size_t pos, int depth) const;
  Value ValueAt(size_t pos, std::u16string_view name, int depth);
  // A member's name and the colon after it; returns the position of its value.
  size_t ReadName(size_t pos, std::u16string_view& name, std::u16string& storage) const;

  std::u16string_view text_;
  size_t root_ = 0;
  std::u16string unescaped_;  // Text() of the last escaped string
};

// One value of the document, read at most once, in document order.
class JsonPlainText::Value {
 public:
  JsonType Kind() const { return kind_; }
  std::u16string_view Name() const { return name_; }
  // As JsonValue::AsString; a view valid until the next string with escapes is read.
  std::u16string_view Text();
  double Float();
  int Int() { return JsonNumberToInt(Float()); }

  template <typename Visit>
  auto ForEachChild(Visit visit) {
    using Result = decltype(visit(std::declval<Value&>()));
    if (kind_ != JSON_ARRAY && kind_ != JSON_OBJECT) {
      if constexpr (!std::is_void_v<Result>) return Result();
      else return;
    }
    const bool object = kind_ == JSON_OBJECT;
    const char16_t close = object ? u'}' : u']';
    size_t pos = document_->SkipBlanks(start_ + 1);
    if (document_->At(pos) == close) {
      end_ = pos + 1;
      if constexpr (!std::is_void_v<Result>) return Result();
      else return;
    }
    std::u16string escaped_name;
    for (;;) {
      std::u16string_view name;
      if (object) pos = document_->ReadName(pos, name, escaped_name);
      Value child = document_->ValueAt(pos, name, depth_ + 1);
      if constexpr (std::is_void_v<Result>) {
        visit(child);
      } else if (Result stop = visit(child)) {
        return stop;
      }
      pos = document_->SkipBlanks(child.End());
      if (document_->At(pos) == close) break;
      pos = document_->SkipBlanks(document_->Expect(pos, u','));
    }
    end_ = pos + 1;
    if constexpr (!std::is_void_v<Result>) return Result();
  }

 private:
  friend class JsonPlainText;
  Value(JsonPlainText* document, size_t start, std::u16string_view name, int depth);
  // The position after the value, checking the parts not read.
  size_t End();

  JsonPlainText* document_;
  size_t start_;
  size_t end_ = std::u16string_view::npos;  // known once read
  std::u16string_view name_;
  int depth_;
  JsonType kind_ = JSON_NULL;
  bool escaped_ = false;  // a string holding an escape
};
