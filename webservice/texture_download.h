#pragma once
#include <optional>
#include <string>

// The bytes of an image at a relative path taken from an answer (the base
// address, the path, the token); nothing when the path is refused or the
// request fails. Makes no OpenGL call, so the feed workers use it.
std::optional<std::string> DownloadImageBytes(const std::string& relative_path);

// The body of a byte request; nothing when the request failed (an HTTP status
// of 400 or above included). Safe on any thread.
std::optional<std::string> HttpGetBytes(const std::string& address);

// Downloads an image and makes it a new texture. True and the texture name in
// `texture` on success; false leaves `texture` unchanged and no texture
// behind. Main thread only: it needs the OpenGL context.
bool DownloadTexture(const std::string& relative_path, unsigned int& texture);
