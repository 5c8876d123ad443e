#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "webservice/json_shared_text.h"
#include "webservice/json_value.h"

// The lenient road from text to a value tree. It checks only that the stripped
// document opens and closes an array or object; everything inside is split
// when it is read, and what cannot be read becomes null. Run IsValidJsonText
// first where the document must be well formed.

// Parses the text (up to its first NUL) into `root`. Throws
// std::invalid_argument with an empty message when the stripped text does not
// begin with "[" or "{" (after leading comments) or does not end with the
// matching bracket: an empty text, an error page, a document followed by a
// comment or cut at a character that is not printable ASCII outside strings.
void ParseJsonText(const std::u16string& text, JsonValue& root);

// The parse buffer: white space outside strings dropped, every escaped
// quotation mark in a string written as U+0001 after its backslash, each
// comment written as its text between two "#". Stops early (keeping what it
// wrote) at a control or non-ASCII character outside a string, a lone "/",
// an unclosed block comment or string, or a comment that reaches the end.
JsonSharedText JsonStripToBuffer(std::u16string_view text);
// The root from a parse buffer, with the leading comments as its comment; throws as ParseJsonText.
void JsonBuildRoot(const JsonSharedText& buffer, JsonValue& root);

// Index of the first `sought` at or after `start` that stands outside every
// string and bracket group; npos when the text ends first, when a string does
// not close, or at a "]" or "}" that closes nothing.
size_t JsonFindOutside(std::u16string_view text, char16_t sought, size_t start);

// Split an object's or array's raw text into the node's children; false when
// the text cannot be split (the node then reads as null).
bool JsonParseObject(JsonValueData& node, const JsonSharedText& raw);
bool JsonParseArray(JsonValueData& node, const JsonSharedText& raw);
// Append one member (its name text with quotation marks, its raw value text)
// or one element to the parent; leading comments become the child's comment.
void JsonParseMember(JsonValueData& parent, const JsonSharedText& name_text, const JsonSharedText& value_text);
void JsonParseElement(JsonValueData& parent, const JsonSharedText& element_text);

// Decodes the backslash escapes of a string's contents or a member name.
// Escapes cut off by the end of the text give nothing; nothing past the end is read.
std::u16string JsonUnescape(std::u16string_view text);
