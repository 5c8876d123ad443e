#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/demo_service/localized_text.h"

namespace demo_service {

// How characters beyond ASCII are written: as \u escapes (answers that the client
// narrows or reads in the system code page) or as UTF-8.
enum class JsonCharset { AsciiEscaped, Utf8 };

// A quoted JSON string of UTF-8 text.
std::string QuoteJsonString(std::string_view utf8, JsonCharset charset);

// Writes one JSON document token by token. Member names may repeat: a stock
// lists "category" once per category.
class JsonWriter {
 public:
  explicit JsonWriter(JsonCharset charset, bool indented = false);

  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view name);
  JsonWriter& String(std::string_view utf8);
  JsonWriter& Number(double value, int decimals);
  JsonWriter& Integer(long long value);
  JsonWriter& Bool(bool value);
  // A member holding the "english", "tchinese" and "schinese" texts.
  JsonWriter& Localized(std::string_view name, const LocalizedText& text);
  // Shorthand for a member whose value is a string.
  JsonWriter& Member(std::string_view name, std::string_view utf8);

  std::string Take();

 private:
  void BeforeValue();
  void NewLine();
  // Starts and ends an object or array with its bracket.
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);

  struct Level {
    bool empty = true;
  };

  JsonCharset m_Charset;
  bool m_Indented;
  bool m_AfterKey = false;
  std::vector<Level> m_Open;
  std::string m_Text;
};

}  // namespace demo_service
