/*
 * Produces JSON text incrementally. QuoteJsonString escapes a UTF-8 string for one of two
 * charsets, and JsonWriter appends keys and values to a single string. A stack of open containers
 * places commas and indentation, and a flag set by Key attaches the next value without a
 * separator. Inside objects, callers must alternate Key with a value, and close every container
 * before calling Take.
 */
#include "tools/demo_service/json_writer.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "tools/demo_service/text_encoding.h"

namespace demo_service {
namespace {

// One UTF-16 unit (callers pass values up to 0xFFFF) as a \u escape.
void AppendUnitEscape(std::string& out, unsigned unit) {
  char buffer[8];
  // The mask keeps the escape to four hex digits.
  std::snprintf(buffer, sizeof buffer, "\\u%04x", unit & 0xFFFFu);
  out += buffer;
}

}  // namespace

std::string QuoteJsonString(std::string_view utf8, JsonCharset charset) {
  std::string out = "\"";
  for (char32_t c : Utf8ToCodePoints(utf8)) {
    switch (c) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\b': out += "\\b"; continue;
      case '\f': out += "\\f"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      default: break;
    }
    if (c < 0x20 || c == 0x7F) {
      AppendUnitEscape(out, c);
    } else if (c < 0x80 || charset == JsonCharset::Utf8) {
      AppendUtf8(out, c);
    } else if (c < 0x10000) {
      AppendUnitEscape(out, c);
    } else {
      AppendUnitEscape(out, 0xD800 + ((c - 0x10000) >> 10));
      AppendUnitEscape(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  out += '"';
  return out;
}

JsonWriter::JsonWriter(JsonCharset charset, bool indented) : m_Charset(charset), m_Indented(indented) {}

void JsonWriter::NewLine() {
  if (!m_Indented) return;
  m_Text += '\n';
  m_Text.append(m_Open.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
  // A value right after a key gets no comma or new line; the flag is consumed here.
  if (m_AfterKey) {
    m_AfterKey = false;
    return;
  }
  // A top-level value has no container to be separated within.
  if (m_Open.empty()) return;
  if (!m_Open.back().empty) m_Text += ',';
  m_Open.back().empty = false;
  NewLine();
}

JsonWriter& JsonWriter::Open(char bracket) {
  BeforeValue();
  m_Text += bracket;
  m_Open.push_back({});
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  // An empty container closes right after its bracket, as "{}" or "[]", with no new line.
  const bool wasEmpty = m_Open.back().empty;
  // Popping first makes NewLine indent the closing bracket to the parent's depth.
  m_Open.pop_back();
  if (!wasEmpty) NewLine();
  m_Text += bracket;
  return *this;
}

JsonWriter& JsonWriter::BeginObject() { return Open('{'); }
JsonWriter& JsonWriter::EndObject() { return Close('}'); }
JsonWriter& JsonWriter::BeginArray() { return Open('['); }
JsonWriter& JsonWriter::EndArray() { return Close(']'); }

JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  m_Text += QuoteJsonString(name, m_Charset);
  m_Text += m_Indented ? ": " : ":";
  m_AfterKey = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  m_Text += QuoteJsonString(utf8, m_Charset);
  return *this;
}

JsonWriter& JsonWriter::Number(double value, int decimals) {
  // Throws before anything is appended, so the text so far stays valid.
  if (!std::isfinite(value)) throw std::invalid_argument("JSON has no text for a non-finite number");
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // A rounded negative zero would read as "-0.00"; the value is zero.
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
  BeforeValue();
  m_Text += text;
  return *this;
}

JsonWriter& JsonWriter::Integer(long long value) {
  BeforeValue();
  m_Text += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  m_Text += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Localized(std::string_view name, const LocalizedText& text) {
  return Key(name)
      .BeginObject()
      .Member("english", text.english)
      .Member("tchinese", text.traditional)
      .Member("schinese", text.simplified)
      .EndObject();
}

JsonWriter& JsonWriter::Member(std::string_view name, std::string_view utf8) {
  return Key(name).String(utf8);
}

// Moves the text out, leaving the member in a moved-from state whose contents the standard does
// not specify.
std::string JsonWriter::Take() { return std::move(m_Text); }

}  // namespace demo_service
