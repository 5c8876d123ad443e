/*
 * Reads and writes Config.txt, a little-endian UTF-16 file of words separated by white space and
 * grouped in brace blocks. ReadConfigWords splits the file into words. ReadLanguage and
 * ReadWatchLists then scan those words for the Language setting and for each Dataset block's three
 * watch codes and their English, Simplified and Traditional names, merging them into the
 * per-data-set views. EncodeConfig writes the watch lists and the language back in the same form,
 * with "Empty" for a missing value, so every key has one word after it.
 */
#include "orbitapp/config_file.h"

#include <algorithm>
#include <cstdio>

#include "platform/unicode.h"

namespace {

// Constant-initialised: EncodeConfig may run in another file's static initialiser.
constexpr char16_t kEmptyValue[] = u"Empty";

struct LanguageName {
  int language;
  const char16_t* name;
};
constexpr LanguageName kLanguageNames[] = {
    {LANGUAGE_ENGLISH, u"English"}, {LANGUAGE_CHINESE_T, u"ChineseT"}, {LANGUAGE_CHINESE_S, u"ChineseS"}};

// Any language id the table lacks is written as Traditional Chinese.
const char16_t* LanguageWord(int language) {
  for (const LanguageName& entry : kLanguageNames) {
    if (entry.language == language) return entry.name;
  }
  return u"ChineseT";
}

// Takes the words one by one; past the end every word is empty.
class WordCursor {
 public:
  explicit WordCursor(const std::vector<std::u16string>& words) : m_Words(words) {}
  bool AtEnd() const { return m_Next >= m_Words.size(); }
  const std::u16string& Next() {
    static const std::u16string none;
    // Past the end it returns a shared empty string and never advances, so callers can compare the
    // result against keys with no bounds check.
    return AtEnd() ? none : m_Words[m_Next++];
  }

 private:
  // A reference: the cursor must not outlive the vector of words it was built on.
  const std::vector<std::u16string>& m_Words;
  size_t m_Next = 0;
};

// Both an empty word and the word "Empty" mean no value.
bool IsValue(const std::u16string& word) { return !word.empty() && word != kEmptyValue; }

std::u16string WatchKey(int i, const char16_t* suffix) {
  // Only i from 0 to 9 gives a digit; e.g. WatchKey(1, u"E ") gives "Watch1E ".
  return u"Watch" + std::u16string(1, static_cast<char16_t>(u'0' + i)) + suffix;
}

// One data-set block after its "Dataset" word.
void ReadBlock(WordCursor& words, std::map<std::u16string, DataSetViewState>& views) {
  // Past the end of the words, the name is empty and the block is stored under the empty name.
  const std::u16string name = words.Next();
  auto found = views.find(name);
  if (found == views.end()) {
    found = views.emplace(name, DataSetViewState()).first;
  } else {
    // A data set named twice has its earlier watch list replaced, and its planet cache is marked
    // for a new download.
    if (!found->second.m_WatchCodes.empty()) std::printf("Warning... not removed\n");
    found->second.m_WatchCodes.clear();
    found->second.m_WatchNames.clear();
    found->second.m_NeedsDownload = 1;
  }
  DataSetViewState& view = found->second;
  // Exactly three words are taken as keys; a key other than Watch0 to Watch2 is skipped without
  // taking a value. Codes are appended in the order they are met, so an "Empty" value leaves no
  // gap.
  for (int step = 0; step < 3; ++step) {
    const std::u16string& key = words.Next();
    if (key != WatchKey(0, u"") && key != WatchKey(1, u"") && key != WatchKey(2, u"")) continue;
    const std::u16string& value = words.Next();
    if (IsValue(value)) view.m_WatchCodes.push_back(value);
  }
  for (int i = 0; i < 3; ++i) {
    LocalizedText names;
    const struct {
      std::u16string key;
      std::u16string* text;
    } fields[] = {{WatchKey(i, u"E"), &names.m_English},
                  {WatchKey(i, u"S"), &names.m_SChinese},
                  {WatchKey(i, u"T"), &names.m_TChinese}};
    // A word matching none of the E, S or T keys of entry i is taken without a value.
    for (int step = 0; step < 3; ++step) {
      const std::u16string& key = words.Next();
      for (const auto& field : fields) {
        if (key != field.key) continue;
        const std::u16string& value = words.Next();
        if (IsValue(value)) *field.text = value;
        break;
      }
    }
    // A saved code keeps its (possibly empty) names, so codes and names stay in step.
    const bool has_text = !names.m_English.empty() || !names.m_TChinese.empty() || !names.m_SChinese.empty();
    // E.g. with two saved codes, entries 0 and 1 always get a names record, and entry 2 gets one
    // only when some name is set.
    if (static_cast<size_t>(i) < view.m_WatchCodes.size() || has_text) view.m_WatchNames.push_back(names);
  }
}

// A value as one word that reads back as itself, or "Empty" for none.
std::u16string ValueWord(const std::u16string& text) {
  // White space is removed so the value reads back as one word; a text left empty becomes "Empty".
  const std::u16string word = platform::WithoutWideSpace(text);
  return word.empty() ? kEmptyValue : word;
}

void AppendLine(std::u16string& text, const std::u16string& line) { text += line + u"\r\n"; }

void AppendBlock(std::u16string& text, const std::u16string& name, const DataSetViewState& view) {
  // An entry whose code cannot be read back as a code is left out, so the
  // entries after it keep their names.
  std::vector<std::u16string> codes;
  std::vector<LocalizedText> names;
  // Keeps the first three codes that survive, each with the names at its own index k, or blank
  // names when the list of names is shorter.
  for (size_t k = 0; k < view.m_WatchCodes.size() && codes.size() < 3; ++k) {
    const std::u16string code = platform::WithoutWideSpace(view.m_WatchCodes[k]);
    if (!IsValue(code)) continue;
    codes.push_back(code);
    names.push_back(k < view.m_WatchNames.size() ? view.m_WatchNames[k] : LocalizedText());
  }
  AppendLine(text, u"{");
  AppendLine(text, u"Dataset " + name);
  for (int i = 0; i < 3; ++i) {
    AppendLine(text, WatchKey(i, u" ") + (static_cast<size_t>(i) < codes.size() ? codes[i] : kEmptyValue));
  }
  for (int i = 0; i < 3; ++i) {
    // E.g. one kept code writes Watch0E, S and T from its names, and "Empty" for every Watch1 and
    // Watch2 name.
    const bool present = static_cast<size_t>(i) < names.size();
    const LocalizedText none;
    const LocalizedText& entry = present ? names[i] : none;
    AppendLine(text, WatchKey(i, u"E ") + (present ? ValueWord(entry.m_English) : kEmptyValue));
    AppendLine(text, WatchKey(i, u"S ") + (present ? ValueWord(entry.m_SChinese) : kEmptyValue));
    AppendLine(text, WatchKey(i, u"T ") + (present ? ValueWord(entry.m_TChinese) : kEmptyValue));
  }
  AppendLine(text, u"}");
}

}  // namespace

platform::FileReadResult ReadConfigWords(const std::string& path, std::vector<std::u16string>& words) {
  std::string bytes;
  const platform::FileReadResult read = platform::ReadFileContents(path, bytes);
  if (read != platform::FileReadResult::kRead) return read;
  std::u16string units;
  // Pairs the bytes low byte first; an odd trailing byte is dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
  }
  // Our files begin with two byte-order marks; the reader skips a mark and one more unit.
  size_t start = (!units.empty() && units[0] == 0xFEFF) ? 1 : 0;
  // E.g. FF FE FF FE gives the units FEFF FEFF, so start is 2; with no leading mark start is 1,
  // and an empty file gives 0.
  start = std::min(units.size(), start + 1);
  words.clear();
  std::u16string word;
  // Runs one unit past the end so the last word is flushed; a run of white space yields no empty
  // words.
  for (size_t i = start; i <= units.size(); ++i) {
    if (i == units.size() || platform::IsWideSpace(units[i])) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word.push_back(units[i]);
    }
  }
  return read;
}

int ReadLanguage(const std::vector<std::u16string>& words, int language) {
  WordCursor cursor(words);
  while (!cursor.AtEnd()) {
    // Every Language pair is read, so the last known name wins; an unknown value keeps the earlier
    // result.
    if (cursor.Next() != u"Language") continue;
    const std::u16string& value = cursor.Next();
    for (const LanguageName& entry : kLanguageNames) {
      if (value == entry.name) language = entry.language;
    }
  }
  return language;
}

void ReadWatchLists(const std::vector<std::u16string>& words, std::map<std::u16string, DataSetViewState>& views) {
  WordCursor cursor(words);
  while (!cursor.AtEnd()) {
    // Only the word Dataset starts a block; every other word, braces included, is skipped one at a
    // time.
    if (cursor.Next() == u"Dataset") ReadBlock(cursor, views);
  }
}

std::string EncodeConfig(const std::map<std::u16string, DataSetViewState>& views, int language) {
  std::u16string text;
  // Map order sorts the blocks by name; a name left empty once white space is removed is not
  // written.
  for (const auto& [name, view] : views) {
    const std::u16string word = platform::WithoutWideSpace(name);
    if (!word.empty()) AppendBlock(text, word, view);
  }
  AppendLine(text, u"{");
  AppendLine(text, std::u16string(u"Language ") + LanguageWord(language));
  AppendLine(text, u"}");
  std::string bytes = "\xFF\xFE\xFF\xFE";
  for (char16_t unit : text) {
    // Each unit is written low byte first, matching how ReadConfigWords pairs the bytes.
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}
