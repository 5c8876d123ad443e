#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Percent-encodes every byte but the unreserved characters (letters, digits,
// "-", ".", "_", "~"), so the value stays one query value or one path segment
// whatever it holds ("&", "#", "?", "/", blanks, UTF-8).
std::string PercentEncode(std::string_view value);

// A relative path taken from a service answer, made safe to append to the
// base address: each "/"-separated segment percent-encoded. Nothing when the
// path could leave the service's tree or change the request: a ".." segment,
// a scheme ("http:", "file:"), "?", "#", a backslash or a control character.
std::optional<std::string> CheckedRelativePath(std::string_view path);

}  // namespace platform
