#pragma once
#include <cstddef>
#include <string>

namespace platform {

enum class FileReadResult {
  kRead,        // the whole file is in the bytes
  kMissing,     // there is no such file
  kUnreadable,  // anything else: no regular file, too large, no permission, an I/O error
};

// The largest file ReadFileContents reads: far above anything the program
// writes, so that a device or a runaway file cannot hold the start.
inline constexpr size_t kMaxReadableFileSize = size_t{16} << 20;

// The whole file, through symbolic links, when it is a regular file of at most
// kMaxReadableFileSize bytes. Its kind is known before it is opened: a FIFO,
// device or folder is never opened. Never throws: every failure but a missing
// file is kUnreadable, and the bytes are then left as they were.
FileReadResult ReadFileContents(const std::string& path, std::string& bytes);

// Whether ReplaceFileContents may replace the file: it does not exist yet, or
// it is a regular file that this process may write and whose mode lets
// someone write it (a file the user made read-only stays so, also for root).
// Symbolic links are followed to the file they finally name.
bool IsReplaceable(const std::string& path);

// Replaces the file's whole content with the bytes: they are written to a new
// file "<file>.tmp" in the same folder, flushed to the disk and renamed over
// the file, so a crash or a full disk leaves either the old file or the new
// one. Whatever already stands at the temporary's name (a file left by a
// crash, a link to another file) is removed, never written through.
// A symbolic link stays a link: the file it finally names is replaced, with
// the temporary file beside it. The file keeps its mode. False (and the old
// file untouched) when it is not replaceable or any step fails.
bool ReplaceFileContents(const std::string& path, const std::string& bytes);

}  // namespace platform
