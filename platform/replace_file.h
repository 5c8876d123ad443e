#pragma once
#include <string>

namespace platform {

// Replaces the file's whole content with the bytes: they are written to
// "<path>.tmp" in the same folder, flushed to the disk and renamed over the
// file, so a crash or a full disk leaves either the old file or the new one.
// False (and the old file untouched) when any step fails.
bool ReplaceFileContents(const std::string& path, const std::string& bytes);

// The whole file; false when it cannot be opened or read.
bool ReadFileContents(const std::string& path, std::string& bytes);

}  // namespace platform
