#pragma once
#include <optional>
#include <string>

// The bytes of an image at a relative path taken from an answer (the base
// address, the path, the token); nothing when the path is refused or the
// request fails. Makes no OpenGL call, so the feed workers use it.
std::optional<std::string> DownloadImageBytes(const std::string& relative_path);

// Downloads an image and makes it a new texture. True and the texture name in
// `texture` on success; false leaves `texture` unchanged and no texture
// behind. Main thread only: it needs the OpenGL context.
bool DownloadTexture(const std::string& relative_path, unsigned int& texture);
