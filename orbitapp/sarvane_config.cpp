#include <cstdio>

#include "orbitapp/config_file.h"
#include "orbitapp/sarvane.h"

namespace {

void ReportConfigLeftAsItIs() { std::printf("%s cannot be read or written; it is left as it is\n", kConfigFileName); }

}  // namespace

void CSarvane::ReadLanguageSetting() {
  std::vector<std::u16string> words;
  if (ReadConfigWords(kConfigFileName, words) == platform::FileReadResult::kRead) {
    m_Language = ReadLanguage(words, m_Language);
  }
}

void CSarvane::LoadConfig() {
  std::vector<std::u16string> words;
  const platform::FileReadResult read = ReadConfigWords(kConfigFileName, words);
  if (read == platform::FileReadResult::kRead) ReadWatchLists(words, m_SarvaneStateMap);
  // A file we could not read holds watch lists that are not in memory, and a
  // read-only one is the user's choice: neither is ever replaced.
  if (read == platform::FileReadResult::kUnreadable || !platform::IsReplaceable(kConfigFileName)) {
    ReportConfigLeftAsItIs();
    m_ConfigRead = 0;
    return;
  }
  m_ConfigRead = 1;
}

void CSarvane::SaveConfig() {
  // Written only while the file's watch lists are in memory, so quitting
  // before a load has read them never replaces them.
  if (m_ConfigRead == 0) return;
  if (!platform::ReplaceFileContents(kConfigFileName, EncodeConfig(m_SarvaneStateMap, m_Language))) {
    ReportConfigLeftAsItIs();
    return;
  }
  for (auto& entry : m_SarvaneStateMap) entry.second.m_NeedsDownload = 1;
  m_ConfigRead = 0;
}
