#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "webservice/json_value.h"

// What the three feeds share: reading their answers, the language rule and
// the requests a worker makes (which tests replace with slow or failing ones).

// A text request (address in, body as wide text out) and a byte request
// (nothing when it failed).
using TextFetch = std::function<std::u16string(const std::string& address)>;
using BytesFetch = std::function<std::optional<std::string>(const std::string& address)>;

// Index of a feed item for a language id: 1 and 2 are the two Chinese
// languages, any other value counts as English (0).
inline int FeedLanguageIndex(int language) { return language == 1 || language == 2 ? language : 0; }

// The items of a feed, one per language 0, 1 and 2, each knowing its language.
template <typename Item>
std::map<int, std::shared_ptr<Item>> LanguageItems() {
  std::map<int, std::shared_ptr<Item>> items;
  for (int language = 0; language < 3; ++language) {
    items[language] = std::make_shared<Item>();
    items[language]->m_Language = language;
  }
  return items;
}

// Calls `visit` with each child of an object or array in document order;
// nothing happens for any other value.
template <typename Visit>
void ForEachChild(JsonValue& value, Visit visit) {
  if (value.GetType() != JSON_OBJECT && value.GetType() != JSON_ARRAY) return;
  for (JsonValue* child = value.Begin(); child != value.End(); ++child) visit(*child);
}

// Reads the members "english", "tchinese" and "schinese" (exact names) of an
// object into three narrow texts, each UTF-16 unit cut to its low byte. A
// missing member leaves its output as it was; of two, the later wins.
void ReadLanguageStrings(std::string& english, std::string& traditional, std::string& simplified, JsonValue& value);

// The same into one text field of each of a feed's three language items.
template <typename Item>
void ReadLanguageStrings(std::map<int, std::shared_ptr<Item>>& items, std::string Item::*field, JsonValue& value) {
  ReadLanguageStrings((*items.at(0)).*field, (*items.at(1)).*field, (*items.at(2)).*field, value);
}

// Parses an answer that passes the failed-answer rule and hands its root to
// `read`. False when the answer failed, or parsing or reading threw.
bool ReadFeedAnswer(const std::u16string& text, const std::function<void(JsonValue& root)>& read);
// Fetches the document of a path constant ending in "?token=" (main thread:
// the token is read now) as ReadFeedAnswer reads it.
bool ReadServiceDocument(std::string_view path_constant, const std::function<void(JsonValue& root)>& read);

// Puts a new texture into a slot and deletes the one it replaces (main thread).
void ReplaceTexture(int& slot, int texture);
