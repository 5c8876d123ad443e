/*
 * Reads a plain-JSON document in place, in document order. The constructor cuts the text at its
 * first NUL and checks the root bracket, and Root makes a Value for that root. A container Value's
 * ForEachChild walks its children through ReadName, ValueAt and SkipValue. A scalar is checked in
 * full when its Value is made, but a container's end is only known once ForEachChild finishes or
 * End skips what was not visited; this is why CheckWhole after a partial walk still checks the
 * rest. Anything outside plain JSON throws NotPlain from wherever the scan has reached.
 */
#include "webservice/json_plain_text.h"

#include "webservice/json_parse.h"

namespace {

// Only these four count as blanks; any other white space leaves the text not plain.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Characters that end a number or literal.
bool EndsToken(char16_t c) { return IsBlank(c) || c == u',' || c == u'}' || c == u']' || c == 0; }

}  // namespace

JsonPlainText::JsonPlainText(std::u16string_view text) : text_(text.substr(0, text.find(u'\0'))) {
  root_ = SkipBlanks(0);
  // For an empty text At gives 0, which also throws.
  if (At(root_) != u'{' && At(root_) != u'[') throw NotPlain();
}

JsonPlainText::Value JsonPlainText::Root() { return ValueAt(root_, std::u16string_view(), 1); }

void JsonPlainText::CheckWhole(Value& root) {
  // End forces a full SkipValue of a root that was not walked; only blanks may follow it.
  if (SkipBlanks(root.End()) != text_.size()) throw NotPlain();
}

// The text is cut at its first NUL, so 0 can only mean the end.
char16_t JsonPlainText::At(size_t pos) const { return pos < text_.size() ? text_[pos] : 0; }

size_t JsonPlainText::SkipBlanks(size_t pos) const {
  while (pos < text_.size() && IsBlank(text_[pos])) ++pos;
  return pos;
}

size_t JsonPlainText::Expect(size_t pos, char16_t c) const {
  if (At(pos) != c) throw NotPlain();
  return pos + 1;
}

size_t JsonPlainText::StringEnd(size_t pos, bool& escaped) const {
  escaped = false;
  for (++pos; pos < text_.size(); ++pos) {
    const char16_t c = text_[pos];
    if (c == u'"') return pos + 1;
    if (c == u'\\') {
      escaped = true;
      // Stepping over the escaped character keeps "\"" from closing the string; reaching the end
      // throws.
      ++pos;
    }
  }
  throw NotPlain();
}

size_t JsonPlainText::ReadName(size_t pos, std::u16string_view& name, std::u16string& storage) const {
  if (At(pos) != u'"') throw NotPlain();
  bool escaped = false;
  const size_t end = StringEnd(pos, escaped);
  // The name excludes both quotation marks: for "ab" at 0, end is 4 and the view is substr(1, 2).
  name = text_.substr(pos + 1, end - pos - 2);
  if (escaped) {
    storage = JsonUnescape(name);
    // The name then views storage, so it stays valid only until storage is reused for the next
    // escaped name.
    name = storage;
  }
  return SkipBlanks(Expect(SkipBlanks(end), u':'));
}

JsonPlainText::Value JsonPlainText::ValueAt(size_t pos, std::u16string_view name, int depth) {
  return Value(this, pos, name, depth);
}

size_t JsonPlainText::SkipValue(size_t pos, int depth) const {
  const char16_t first = At(pos);
  if (first == u'"') {
    bool escaped = false;
    return StringEnd(pos, escaped);
  }
  if (first != u'{' && first != u'[') {
    size_t end = pos;
    while (!EndsToken(At(end))) ++end;
    const std::u16string_view token = text_.substr(pos, end - pos);
    if (token.empty() || !(token == u"true" || token == u"false" || token == u"null" || JsonIsNumberText(token))) {
      throw NotPlain();
    }
    return end;
  }
  if (depth > kMaxDepth) throw NotPlain();
  const bool object = first == u'{';
  const char16_t close = object ? u'}' : u']';
  pos = SkipBlanks(pos + 1);
  if (At(pos) == close) return pos + 1;
  std::u16string_view name;
  std::u16string storage;
  for (;;) {
    if (object) pos = ReadName(pos, name, storage);
    // A trailing comma, as in "[1,]", reaches SkipValue at "]" with an empty token, which throws.
    pos = SkipBlanks(SkipValue(pos, depth + 1));
    if (At(pos) == close) return pos + 1;
    pos = SkipBlanks(Expect(pos, u','));
  }
}

JsonPlainText::Value::Value(JsonPlainText* document, size_t start, std::u16string_view name, int depth)
    : document_(document), start_(start), name_(name), depth_(depth) {
  const char16_t first = document->At(start);
  if (first == u'{' || first == u'[') {
    // Only containers are depth-checked; their contents stay unread until walked.
    if (depth > kMaxDepth) throw NotPlain();
    kind_ = first == u'{' ? JSON_OBJECT : JSON_ARRAY;
    return;
  }
  end_ = document->SkipValue(start, depth);
  if (first == u'"') {
    kind_ = JSON_STRING;
    // The backslash search covers the quotation marks too, which never match.
    escaped_ = document->text_.substr(start, end_ - start).find(u'\\') != std::u16string_view::npos;
    return;
  }
  const std::u16string_view token = document->text_.substr(start, end_ - start);
  // Anything else that SkipValue accepted passed the number test.
  kind_ = token == u"true" || token == u"false" ? JSON_BOOL : token == u"null" ? JSON_NULL : JSON_NUMBER;
}

size_t JsonPlainText::Value::End() {
  // npos marks a container not yet walked, and SkipValue then checks all of it.
  if (end_ == std::u16string_view::npos) end_ = document_->SkipValue(start_, depth_);
  return end_;
}

std::u16string_view JsonPlainText::Value::Text() {
  switch (kind_) {
    case JSON_STRING: {
      const std::u16string_view contents = document_->text_.substr(start_ + 1, end_ - start_ - 2);
      if (!escaped_) return contents;
      // unescaped_ is shared by the document, so the next escaped string read overwrites this
      // view.
      document_->unescaped_ = JsonUnescape(contents);
      return document_->unescaped_;
    }
    case JSON_NUMBER:
    case JSON_BOOL:
    case JSON_NULL: return document_->text_.substr(start_, end_ - start_);
    default: return std::u16string_view();
  }
}

double JsonPlainText::Value::Float() {
  switch (kind_) {
    case JSON_STRING: return JsonReadNumber(Text());
    case JSON_NUMBER: return JsonReadNumber(document_->text_.substr(start_, end_ - start_));
    // Only "true" and "false" have this kind, so the first letter decides.
    case JSON_BOOL: return document_->text_[start_] == u't' ? 1.0 : 0.0;
    default: return 0.0;
  }
}
