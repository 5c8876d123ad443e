#include "orbitapp/config_file.h"
#include "orbitapp/sarvane.h"
#include "platform/replace_file.h"

void CSarvane::ReadLanguageSetting() {
  std::vector<std::u16string> words;
  if (ReadConfigWords(kConfigFileName, words)) m_Language = ReadLanguage(words, m_Language);
}

void CSarvane::LoadConfig() {
  std::vector<std::u16string> words;
  if (ReadConfigWords(kConfigFileName, words)) ReadWatchLists(words, m_SarvaneStateMap);
  m_ConfigRead = 1;
}

void CSarvane::SaveConfig() {
  // Written only while the file's watch lists are in memory, so quitting
  // before a load has read them never replaces them.
  if (m_ConfigRead == 0) return;
  if (!platform::ReplaceFileContents(kConfigFileName, EncodeConfig(m_SarvaneStateMap, m_Language))) return;
  for (auto& entry : m_SarvaneStateMap) entry.second.m_NeedsDownload = 1;
  m_ConfigRead = 0;
}
