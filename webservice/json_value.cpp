/*
 * Builds and reads reference-counted JSON nodes lazily. CreateFromText and CreateMember sort raw
 * text into a kind by its first and last characters. Fetch then reads that text once: it unescapes
 * strings, reads numbers, or passes arrays and objects to JsonParseArray or JsonParseObject, which
 * append children through AppendChild. Text that cannot be read as its kind becomes null through
 * SetNull. JsonValue handles share one node through its count; Begin, End and AsArray clone a
 * shared node before handing out children, so iterating through one handle never changes what
 * another handle sees.
 */
#include "webservice/json_value.h"

#include <utility>

#include "webservice/json_number.h"
#include "webservice/json_parse.h"

namespace {

// The text of a null made from unreadable text or by SetNull; an empty raw value keeps its own
// empty text instead.
JsonSharedText NullText() { return JsonSharedText::Literal(u"null"); }

// At least two characters are needed so one character cannot be both ends: a lone quotation mark
// fails, while two quotation marks pass as an empty string.
bool Encloses(std::u16string_view text, char16_t first, char16_t last) {
  return text.size() >= 2 && text.front() == first && text.back() == last;
}

// The text unescaped, sharing the original when it holds no escape.
JsonSharedText Unescaped(const JsonSharedText& text) {
  // A single search of the view; only text holding a backslash pays for JsonUnescape and a newly
  // owned buffer.
  if (text.View().find(u'\\') == std::u16string_view::npos) return text;
  return JsonSharedText::Own(JsonUnescape(text.View()));
}

}  // namespace

// ---- JsonValueData ----

JsonValueData::JsonValueData(JsonType type, JsonSharedText name, JsonSharedText text, double value, bool fetched)
    : type_(type), fetched_(fetched), value_(value), name_(std::move(name)), text_(std::move(text)) {
  // Only arrays and objects get a list; other kinds keep children_ null, which Clone tests to skip
  // child copying.
  if (HasChildren()) children_ = std::make_unique<JsonChildList>();
}

JsonValueData* JsonValueData::Create(JsonType type) {
  // Marked read so that Fetch never tries to split its empty text.
  return new JsonValueData(type, JsonSharedText(), JsonSharedText(), 0.0, true);
}

JsonValueData* JsonValueData::CreateFromText(const JsonSharedText& text) {
  const std::u16string_view view = text.View();
  // Only the first character decides. "[1,2" becomes an unread array, and its Fetch turns it null
  // if JsonParseArray rejects it. Empty or other text is a null that is already read.
  if (view.empty() || (view[0] != u'[' && view[0] != u'{')) {
    return new JsonValueData(JSON_NULL, JsonSharedText(), NullText(), 0.0, true);
  }
  return new JsonValueData(view[0] == u'[' ? JSON_ARRAY : JSON_OBJECT, JsonSharedText(), text, 0.0, false);
}

JsonValueData* JsonValueData::CreateMember(const JsonSharedText& name, const JsonSharedText& raw_value) {
  const std::u16string_view raw = raw_value.View();
  JsonType type = JSON_NULL;
  JsonSharedText text = raw_value;
  bool fetched = false;
  double value = 0.0;
  // An empty raw value is a read null whose text stays empty, so AsString gives "" rather than
  // "null".
  if (raw.empty()) {
    fetched = true;
  } else if (Encloses(raw, u'"', u'"')) {
    type = JSON_STRING;
  } else if (raw == u"true" || raw == u"false") {
    type = JSON_BOOL;
    // Bools are read at creation, not in Fetch: value_ holds 1 or 0 for AsFloat, and text_ becomes
    // the matching literal.
    value = raw == u"true" ? 1.0 : 0.0;
    text = JsonSharedText::Literal(value != 0.0 ? u"true" : u"false");
    fetched = true;
  } else if (Encloses(raw, u'[', u']')) {
    type = JSON_ARRAY;
  } else if (Encloses(raw, u'{', u'}')) {
    type = JSON_OBJECT;
  } else if (JsonIsNumberText(raw)) {
    type = JSON_NUMBER;
  } else {
    // "null", and everything that is no value: True, NULL, a lone quotation mark.
    text = NullText();
    fetched = true;
  }
  // The name is unescaped now because GetName and NameView read name_ without calling Fetch.
  return new JsonValueData(type, Unescaped(name), std::move(text), value, fetched);
}

JsonValueData* JsonValueData::Clone() const {
  // fetched_ is copied too. An unread clone shares the raw text and later splits it by itself, and
  // the clone's count starts at 1.
  JsonValueData* copy = new JsonValueData(type_, name_, text_, value_, fetched_);
  copy->comment_ = comment_;
  if (children_ != nullptr) {
    // The copy already has a list, because the constructor makes one for the same array or object
    // type.
    copy->children_->reserve(children_->size());
    // Duplicate's temporary handle raises each child's count to at least 2, so every child is
    // cloned rather than shared.
    for (const JsonValue& child : *children_) copy->children_->push_back(child.Duplicate());
  }
  return copy;
}

void JsonValueData::AppendChild(JsonValueData* child) {
  // The first append reserves eight slots; after that the vector grows on its own.
  if (children_->capacity() == 0) children_->reserve(8);
  // The new JsonValue takes over the child's initial count of 1 without raising it.
  children_->emplace_back(child);
}

void JsonValueData::Fetch() {
  // A node is read at most once: fetched_ is set even when reading failed and made the node null.
  if (fetched_) return;
  switch (type_) {
    case JSON_STRING: FetchString(); break;
    case JSON_NUMBER: FetchNumber(); break;
    case JSON_ARRAY: FetchArray(); break;
    case JSON_OBJECT: FetchObject(); break;
    default: SetNull(); break;
  }
  fetched_ = true;
}

void JsonValueData::FetchString() {
  // If the text is not enclosed in quotation marks, the node becomes null. Otherwise both
  // quotation marks are dropped and the rest is unescaped.
  if (!Encloses(text_.View(), u'"', u'"')) return SetNull();
  text_ = Unescaped(text_.Sub(1, text_.Size() - 2));
}

// text_ is kept as written, so AsString gives the number as the document spelled it.
void JsonValueData::FetchNumber() { value_ = JsonReadNumber(text_.View()); }

void JsonValueData::FetchArray() {
  if (!JsonParseArray(*this, text_)) return SetNull();
  // Once the children are appended, the raw text is dropped, so AsString of an array or object
  // reads empty.
  text_ = JsonSharedText();
}

void JsonValueData::FetchObject() {
  if (!JsonParseObject(*this, text_)) return SetNull();
  text_ = JsonSharedText();
}

void JsonValueData::SetNull() {
  // Resetting children_ discards any children appended before the split failed, and HasChildren
  // turns false.
  type_ = JSON_NULL;
  text_ = NullText();
  children_.reset();
}

std::u16string JsonValueData::AsString() { return std::u16string(StringView()); }

std::u16string_view JsonValueData::StringView() {
  // The view points into text_, which Fetch has settled, and it stays valid while the node lives.
  Fetch();
  return text_.View();
}

// ---- JsonValue ----

JsonValue::JsonValue() : node_(JsonValueData::Create(JSON_NULL)) {}

// The count is not raised: the node must arrive with its initial count of 1.
JsonValue::JsonValue(JsonValueData* node) : node_(node) {}

JsonValue::JsonValue(const JsonValue& other) : node_(other.node_) { ++node_->reference_count_; }

// The source is left null, so its destructor releases nothing.
JsonValue::JsonValue(JsonValue&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}

// The argument is taken by value, so the copy or move happens in the parameter. The swap hands the
// old node to that parameter, whose destructor releases it; self-assignment goes the same way.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
  std::swap(node_, other.node_);
  return *this;
}

JsonValue::~JsonValue() {
  // The null check covers moved-from handles.
  if (node_ != nullptr && --node_->reference_count_ == 0) delete node_;
}

JsonType JsonValue::GetType() const {
  node_->Fetch();
  return node_->type_;
}

std::u16string JsonValue::GetName() const { return node_->GetName(); }

std::u16string JsonValue::GetComment() const { return std::u16string(node_->comment_.View()); }

std::u16string JsonValue::AsString() const { return node_->AsString(); }

std::u16string_view JsonValue::NameView() const { return node_->name_.View(); }

std::u16string_view JsonValue::StringView() const { return node_->StringView(); }

double JsonValue::AsFloat() const {
  JsonValueData& node = *node_;
  node.Fetch();
  switch (node.type_) {
    // A string is read as a number on every call and cached in value_. After Fetch, text_ holds
    // the unescaped contents, so a string "42" gives 42.
    case JSON_STRING: node.value_ = JsonReadNumber(node.text_.View()); return node.value_;
    case JSON_NUMBER:
    case JSON_BOOL: return node.value_;
    default: return 0.0;
  }
}

int JsonValue::AsInt() const { return JsonNumberToInt(AsFloat()); }

JsonValue* JsonValue::Begin() {
  if (!node_->HasChildren()) return nullptr;  // no children to hand out: no need to copy
  // The node is made unique before Fetch, so the split appends children to this handle's own node.
  MakeUnique();
  node_->Fetch();
  // Fetch may have turned an unreadable array or object null and dropped its list, so HasChildren
  // is checked again.
  return node_->HasChildren() ? node_->children_->data() : nullptr;
}

JsonValue* JsonValue::End() {
  if (!node_->HasChildren()) return nullptr;
  // After Begin has made the node unique, the count is 1, so End returns a pointer into the same
  // list.
  MakeUnique();
  node_->Fetch();
  return node_->HasChildren() ? node_->children_->data() + node_->children_->size() : nullptr;
}

void JsonValue::MakeUnique() {
  // A count of 1 means this handle alone holds the node, so there is nothing to copy.
  if (node_->reference_count_ <= 1) return;
  // This handle gives up its share first; the other holders keep the original node, and the clone
  // starts at a count of 1.
  --node_->reference_count_;
  node_ = node_->Clone();
}

JsonValue JsonValue::Duplicate() const {
  // The temporary copy raises the count to at least 2, so MakeUnique always clones and the result
  // never shares this node.
  JsonValue copy(*this);
  copy.MakeUnique();
  return copy;
}

JsonValue JsonValue::AsArray() const {
  // Checked without Fetch: an unread array is shared as it is and is read only when iterated.
  if (node_->type_ == JSON_ARRAY) return *this;
  if (node_->type_ != JSON_OBJECT) return JsonValue(JsonValueData::Create(JSON_ARRAY));
  // Read the copy as an object first, so that its members become the elements.
  JsonValue copy(node_->Clone());
  copy.node_->Fetch();
  // A clone whose text could not be split became null, so an empty array is returned.
  if (copy.node_->type_ != JSON_OBJECT) return JsonValue(JsonValueData::Create(JSON_ARRAY));
  copy.node_->type_ = JSON_ARRAY;
  // Clearing the names makes the values read as array elements: {"a":1,"b":2} gives elements 1 and
  // 2 with empty names.
  for (JsonValue& child : *copy.node_->children_) child.node_->name_ = JsonSharedText();
  return copy;
}

uint32_t JsonValue::UseCount() const { return node_->reference_count_; }
