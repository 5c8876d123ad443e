#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

namespace {

// The kernel's own limit on links followed in one path.
constexpr int kMaxLinkHops = 40;

bool WriteAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// The path the file's data lives at: symbolic links followed to the last one's
// target, which need not exist yet. None for a loop or an unreadable link.
std::optional<std::string> FinalTarget(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(current, error);
    if (status.type() == fs::file_type::not_found) return current.string();
    if (error) return std::nullopt;
    if (status.type() != fs::file_type::symlink) return current.string();
    const fs::path target = fs::read_symlink(current, error);
    if (error) return std::nullopt;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return std::nullopt;
}

// IsReplaceable for a path that is no link; the file's mode when it exists.
bool IsReplaceableTarget(const std::string& target, std::optional<mode_t>& mode) {
  struct stat info;
  if (::stat(target.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISREG(info.st_mode) || (info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return false;
  mode = info.st_mode & 07777;
  return true;
}

// Whether ReadFileContents may read a file of this kind and size.
bool IsReadableKindAndSize(const struct stat& info) {
  return S_ISREG(info.st_mode) && static_cast<size_t>(info.st_size) <= kMaxReadableFileSize;
}

// Without blocking: a FIFO or device that slipped in anyway must not hold the start.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// What OpenHeldRegularFile gives when /proc is not there to reopen through.
constexpr int kNoProc = -2;

FileReadResult ResultOfFailedLook() { return errno == ENOENT ? FileReadResult::kMissing : FileReadResult::kUnreadable; }

// The kind comes before the open: opening a device can act by itself (a tape
// rewinds on close, a serial line changes its modem lines), and opening a
// FIFO lets a waiting writer through. An O_PATH descriptor opens nothing (no
// device's or FIFO's open runs), and what it holds stays that one file, so
// reopening it through /proc/self/fd lets no swap of the name slip in between.
// The file for reading, -1 with `failure` set, or kNoProc.
int OpenHeldRegularFile(const std::string& path, FileReadResult& failure) {
  const int held = ::open(path.c_str(), O_PATH | O_CLOEXEC);
  if (held < 0) {
    failure = ResultOfFailedLook();
    return -1;
  }
  struct stat info;
  int fd = -1;
  if (::fstat(held, &info) == 0 && IsReadableKindAndSize(info)) {
    fd = ::open(("/proc/self/fd/" + std::to_string(held)).c_str(), kReadFlags);
    if (fd < 0 && errno == ENOENT) fd = kNoProc;  // the held descriptor's entry is missing only without /proc
  }
  ::close(held);
  failure = FileReadResult::kUnreadable;
  return fd;
}

// Without /proc: the kind by the name, then the open, confirmed on the
// descriptor, since the name may have changed between the two.
int OpenLookedAtRegularFile(const std::string& path, FileReadResult& failure) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    failure = ResultOfFailedLook();
    return -1;
  }
  failure = FileReadResult::kUnreadable;
  if (!IsReadableKindAndSize(info)) return -1;
  const int fd = ::open(path.c_str(), kReadFlags);
  if (fd < 0) {
    failure = ResultOfFailedLook();
    return -1;
  }
  if (::fstat(fd, &info) != 0 || !IsReadableKindAndSize(info)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool IsReplaceable(const std::string& path) {
  const std::optional<std::string> target = FinalTarget(path);
  std::optional<mode_t> mode;
  return target && IsReplaceableTarget(*target, mode);
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
  const std::optional<std::string> target = FinalTarget(path);
  std::optional<mode_t> mode;
  if (!target || !IsReplaceableTarget(*target, mode)) return false;
  const std::string temporary = *target + ".tmp";
  // Exclusively a file of our own: a link at that name would have us write and
  // re-mode whatever it names.
  if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return false;
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = (!mode || ::fchmod(fd, *mode) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), target->c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

FileReadResult ReadFileContents(const std::string& path, std::string& bytes) {
  FileReadResult failure = FileReadResult::kUnreadable;
  int fd = OpenHeldRegularFile(path, failure);
  if (fd == kNoProc) fd = OpenLookedAtRegularFile(path, failure);
  if (fd < 0) return failure;
  std::string content;
  char buffer[1 << 16];
  ssize_t n = 0;
  // A file that grows while it is read is cut off at the cap as well.
  while (content.size() <= kMaxReadableFileSize && (n = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (n > 0) {
      content.append(buffer, static_cast<size_t>(n));
    } else if (errno != EINTR) {
      break;
    }
  }
  ::close(fd);
  if (n != 0) return FileReadResult::kUnreadable;
  bytes = std::move(content);
  return FileReadResult::kRead;
}

}  // namespace platform
