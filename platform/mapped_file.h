#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// A file's bytes, mapped read-only.
class MappedFile {
 public:
  MappedFile(const unsigned char* bytes, size_t size) : m_Bytes(bytes), m_Size(size) {}
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const unsigned char* Bytes() const { return m_Bytes; }
  size_t Size() const { return m_Size; }

 private:
  const unsigned char* m_Bytes;
  size_t m_Size;
};

// The file at the path, mapped once for everyone who holds it at the same
// time: each mapping of a file counts the pages read through it as resident
// again. Unmapped when the last holder lets go. Nothing for a file that cannot
// be opened, is empty or is not a regular file. Safe on any thread.
std::shared_ptr<const MappedFile> MapFileShared(const std::string& path);

}  // namespace platform
