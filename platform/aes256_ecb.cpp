/*
 * Decrypts AES-256-ECB ciphertext through OpenSSL's EVP interface with padding turned off. The
 * single cipher context is owned by a unique_ptr, so it is freed on every return. Whole blocks go
 * straight to DecryptBlocks. A trailing partial block is copied into a zero-filled block and
 * decrypted as a full one. Any OpenSSL failure goes to FatalCheck.
 */
#include "platform/aes256_ecb.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/fatal_check.h"

namespace platform {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Decrypts whole blocks from `input` into `output`.
void DecryptBlocks(EVP_CIPHER_CTX* context, const char* input, size_t size, char* output) {
  int written = 0;
  const bool decrypted = EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(output), &written,
                                           reinterpret_cast<const unsigned char*>(input), static_cast<int>(size)) == 1;
  // With padding off, EVP_DecryptUpdate gives back as many bytes as whole blocks it receives; any
  // other count is treated as failure.
  if (!decrypted || static_cast<size_t>(written) != size) FatalCheck("AES-256 decryption failed");
}

}  // namespace

std::string Aes256EcbDecrypt(const std::string& key, const std::string& ciphertext) {
  if (key.size() != kAes256KeySize) FatalCheck("AES-256 key is not 32 bytes");
  if (ciphertext.empty()) return std::string();
  const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  const bool ready =
      context != nullptr &&
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                         nullptr) == 1 &&
      EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1;
  if (!ready) FatalCheck("AES-256 set-up failed");

  // For example, 37 bytes give whole 32 and rest 5, so the plaintext is 48 bytes long.
  const size_t whole = ciphertext.size() / kAesBlockSize * kAesBlockSize;
  const size_t rest = ciphertext.size() - whole;
  std::string plaintext(whole + (rest > 0 ? kAesBlockSize : 0), '\0');
  if (whole > 0) DecryptBlocks(context.get(), ciphertext.data(), whole, plaintext.data());
  if (rest > 0) {
    std::string last(kAesBlockSize, '\0');  // the partial block filled up with zero bytes
    last.replace(0, rest, ciphertext, whole, rest);
    DecryptBlocks(context.get(), last.data(), kAesBlockSize, plaintext.data() + whole);
  }
  return plaintext;
}

}  // namespace platform
