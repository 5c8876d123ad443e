/*
 * Reads a whole file into a shared string for the document fault mode. It gives null for an empty
 * path, an unopenable file or one over kMaxDocumentBytes.
 */
#include "tools/demo_service/served_document.h"

#include <fstream>
#include <iterator>

namespace demo_service {

namespace {

constexpr std::streamoff kMaxDocumentBytes = std::streamoff{128} * 1024 * 1024;

}  // namespace

std::shared_ptr<const std::string> ReadServedDocument(const std::string& path) {
  if (path.empty()) return nullptr;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return nullptr;
  const std::streamoff size = file.tellg();
  if (size < 0 || size > kMaxDocumentBytes) return nullptr;
  file.seekg(0);
  auto bytes = std::make_shared<std::string>(static_cast<size_t>(size), '\0');
  // An empty file yields an empty string, not null.
  if (size > 0 && !file.read(bytes->data(), size)) return nullptr;
  return bytes;
}

}  // namespace demo_service
