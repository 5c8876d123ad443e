#pragma once
#include <string>
#include <string_view>

namespace demo_service {

// Number of characters of the content key; their codes are the AES-256 key bytes.
inline constexpr std::size_t kContentKeyLength = 32;

// A data-set document as the client decrypts it: the text as UTF-16LE, zero bytes
// up to a whole 16-byte block, AES-256-ECB under the key characters' codes.
// Throws std::invalid_argument for a key that is not 32 characters long.
std::string EncryptContent(std::string_view utf8Text, std::string_view contentKey);

}  // namespace demo_service
