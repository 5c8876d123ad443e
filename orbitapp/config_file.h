#pragma once
#include <map>
#include <string>
#include <vector>

#include "orbitapp/app_records.h"
#include "platform/replace_file.h"

// Config.txt: the language and every data set's watch list, UTF-16LE with two
// byte-order marks and CR LF line ends. Readers see the text as words split
// at white space; the writer removes that white space from every value, so a
// value is always read back as one word.

inline constexpr char kConfigFileName[] = "Config.txt";

// The words (split at platform::IsWideSpace) of the file's text after its
// first unit (when that is a byte-order mark) and one more; the words are
// left as they were unless the file was read.
platform::FileReadResult ReadConfigWords(const std::string& path, std::vector<std::u16string>& words);

// The language the last recognised "Language" entry names; `language` when none.
int ReadLanguage(const std::vector<std::u16string>& words, int language);

// Reads every "Dataset" block's watch codes and names into its view (created
// when absent). An existing view's watch list is replaced and its planet
// cache marked stale.
void ReadWatchLists(const std::vector<std::u16string>& words, std::map<std::u16string, DataSetViewState>& views);

// The whole file: a block per view in key order, then the language block.
std::string EncodeConfig(const std::map<std::u16string, DataSetViewState>& views, int language);
