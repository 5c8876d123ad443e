#pragma once
#include <string>

namespace platform {

// AES block size in bytes.
constexpr size_t kAesBlockSize = 16;
// AES-256 key size in bytes.
constexpr size_t kAes256KeySize = 32;

// Decrypts with AES-256 in ECB mode, without padding: each 16-byte block
// alone, a last partial block filled up with zero bytes first. The key must
// be 32 bytes. Any input gives some output; an empty input gives nothing.
std::string Aes256EcbDecrypt(const std::string& key, const std::string& ciphertext);

}  // namespace platform
