/*
 * Keeps compiled-in files in one name-keyed map, built on first use so that static-initialiser
 * registrations find it.
 */
#include "engine/embedded_files.h"

#include <map>

namespace {

std::map<std::string, CEmbeddedFile>& EmbeddedFiles() {
  static std::map<std::string, CEmbeddedFile> files;
  return files;
}

}  // namespace

void RegisterEmbeddedFile(const std::string& name, const unsigned char* data, size_t size) {
  // Only the pointer and size are kept, so the bytes must stay valid while lookups can return
  // them.
  EmbeddedFiles()[name] = CEmbeddedFile{data, size};
}

const CEmbeddedFile* FindEmbeddedFile(const std::string& name) {
  const auto& files = EmbeddedFiles();
  const auto found = files.find(name);
  return found == files.end() ? nullptr : &found->second;
}
