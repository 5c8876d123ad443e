#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "webservice/json_shared_text.h"

// The kind of a JSON value.
enum JsonType : uint8_t {
  JSON_NULL = 0,  // null, and every value whose text cannot be read as its kind
  JSON_STRING = 1,
  JSON_NUMBER = 2,
  JSON_BOOL = 3,
  JSON_ARRAY = 4,
  JSON_OBJECT = 5,
};

class JsonValueData;

// A handle on a shared, reference-counted JSON node. Nodes are read lazily:
// an array or object keeps its raw text and is split into children, one level
// at a time, when it is first read. A handle that iterates a node that another
// handle shares copies the node first (copy on write). The library only reads
// documents; there are no setters. Handles and nodes are not thread-safe: a
// tree belongs to the thread that parsed it.
class JsonValue {
 public:
  // A handle on a new, empty null node.
  JsonValue();
  // Takes over a node that has just been created with a count of 1.
  explicit JsonValue(JsonValueData* node);
  JsonValue(const JsonValue& other);
  // A moved-from handle may only be assigned to or destroyed.
  JsonValue(JsonValue&& other) noexcept;
  JsonValue& operator=(JsonValue other) noexcept;
  ~JsonValue();

  // The kind after reading: an array or object whose text cannot be split reads as JSON_NULL.
  JsonType GetType() const;
  // The member name (empty for array elements and the root); the node is not read.
  std::u16string GetName() const;
  // The comment the parser attached to this value (empty when none).
  std::u16string GetComment() const;
  // A string's unescaped contents, a number's text as written, "true"/"false",
  // "null" (or "" for an empty value), and "" for an array or object.
  std::u16string AsString() const;
  // GetName and AsString without a copy, for readers that walk a large tree:
  // views into the node, valid while the node lives.
  std::u16string_view NameView() const;
  std::u16string_view StringView() const;
  // The number (a string is read as a number first; a bool gives 0 or 1;
  // null, arrays and objects give 0), truncated toward zero and saturated.
  int AsInt() const;
  double AsFloat() const;

  // The children of an array or object in document order; an empty range for
  // any other kind. Makes an array's or object's node unique first, so keep
  // one handle per node you iterate: iterating through a copy copies the node.
  JsonValue* Begin();
  JsonValue* End();

  // Replaces a shared node by a deep copy that this handle alone holds.
  void MakeUnique();
  // A handle on a deep copy whenever the node is shared.
  JsonValue Duplicate() const;
  // An array shared as it is; an object read as an array of its values (names
  // cleared, the object itself untouched); any other kind a new empty array.
  JsonValue AsArray() const;

  // Number of handles on this node.
  uint32_t UseCount() const;

 private:
  JsonValueData* node_;
};

using JsonChildList = std::vector<JsonValue>;

// One JSON value. Strings, numbers, arrays and objects start with their raw
// text and are read once, on first use (Fetch).
class JsonValueData {
 public:
  // An empty, read node of the given kind (arrays and objects without children).
  static JsonValueData* Create(JsonType type);
  // The root of a document from its stripped text: an array or object by its
  // first character, otherwise a read null.
  static JsonValueData* CreateFromText(const JsonSharedText& text);
  // A child from the text between its name's quotation marks and its raw value text.
  static JsonValueData* CreateMember(const JsonSharedText& name, const JsonSharedText& raw_value);
  // A deep copy: read children are copied, unread text is shared.
  JsonValueData* Clone() const;

  // Reads the raw text once; text that cannot be read as its kind makes the node null.
  void Fetch();
  std::u16string GetName() const { return std::u16string(name_.View()); }
  std::u16string AsString();
  std::u16string_view StringView();

  // Used by the parser while it splits a node.
  void AppendChild(JsonValueData* child);
  void SetComment(const JsonSharedText& comment) { comment_ = comment; }

 private:
  friend class JsonValue;

  JsonValueData(JsonType type, JsonSharedText name, JsonSharedText text, double value, bool fetched);
  void FetchString();
  void FetchNumber();
  void FetchArray();
  void FetchObject();
  void SetNull();
  bool HasChildren() const { return type_ == JSON_ARRAY || type_ == JSON_OBJECT; }

  // Laid out to keep a node at 72 bytes: a data set has a hundred thousand of them.
  JsonType type_;
  bool fetched_;
  uint32_t reference_count_ = 1;
  double value_;
  JsonSharedText name_;
  JsonSharedText text_;
  JsonSharedText comment_;
  std::unique_ptr<JsonChildList> children_;
};
