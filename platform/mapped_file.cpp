/*
 * Maps whole regular files read-only and shares one mapping per path among everyone holding it at
 * the same time. MapFileShared keeps a process-wide table from path to weak pointer, guarded by a
 * mutex. A live entry is handed out again; an expired or empty one leads to a fresh MapFile.
 * MappedFile's destructor unmaps the bytes when the last shared pointer is released.
 */
#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace platform {

namespace {

std::shared_ptr<const MappedFile> MapFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return nullptr;
  struct stat status {};
  void* bytes = MAP_FAILED;
  // Only a regular file of at least one byte is mapped; otherwise bytes stays MAP_FAILED and the
  // result is null.
  if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    bytes = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
  }
  close(file);  // the mapping stays valid without the descriptor
  if (bytes == MAP_FAILED) return nullptr;
  return std::make_shared<const MappedFile>(static_cast<const unsigned char*>(bytes),
                                            static_cast<size_t>(status.st_size));
}

}  // namespace

MappedFile::~MappedFile() { munmap(const_cast<unsigned char*>(m_Bytes), m_Size); }

std::shared_ptr<const MappedFile> MapFileShared(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<const MappedFile>> mapped;
  std::lock_guard<std::mutex> lock(mutex);
  // operator[] adds an empty entry for a new path, so lock() gives null both there and when every
  // earlier holder has let go.
  std::weak_ptr<const MappedFile>& entry = mapped[path];
  std::shared_ptr<const MappedFile> file = entry.lock();
  if (!file) {
    file = MapFile(path);
    // A failed map stores an empty pointer, so the next call for the path tries again.
    entry = file;
  }
  return file;
}

}  // namespace platform
