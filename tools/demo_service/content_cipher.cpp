/*
 * Encrypts a UTF-8 document the way the client decrypts it. The text is converted to UTF-16LE
 * bytes, filled with zeros to a multiple of 16 bytes, and run through one AES-256-ECB pass in an
 * OpenSSL context that the unique_ptr frees.
 */
#include "tools/demo_service/content_cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "tools/demo_service/text_encoding.h"

namespace demo_service {

std::string EncryptContent(std::string_view utf8Text, std::string_view contentKey) {
  if (contentKey.size() != kContentKeyLength) {
    throw std::invalid_argument("the content key must be 32 characters long");
  }
  std::string plain = Utf16LeBytes(Utf8ToUtf16(utf8Text), false);
  constexpr std::size_t kBlock = 16;
  // Rounds up to whole blocks: 5 characters make 10 bytes, filled to 16, while 8 characters make
  // exactly 16 bytes and get no fill. Empty text stays zero bytes long.
  plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, '\0');

  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                         &EVP_CIPHER_CTX_free);
  // The key characters' bytes are used as they are, as the 32 bytes of the AES-256 key.
  const auto* key = reinterpret_cast<const unsigned char*>(contentKey.data());
  std::string cipher(plain.size(), '\0');
  int written = 0;
  int finalWritten = 0;
  // The fill is ours, so the cipher adds no padding of its own.
  const bool ok = context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key, nullptr) == 1 &&
                  EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
                  EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(cipher.data()), &written,
                                    reinterpret_cast<const unsigned char*>(plain.data()),
                                    static_cast<int>(plain.size())) == 1 &&
                  EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(cipher.data()) + written,
                                      &finalWritten) == 1;
  // Throws when any OpenSSL step fails. With padding switched off, the output must be exactly as
  // long as the filled input, so any other length also counts as a failure.
  if (!ok || static_cast<std::size_t>(written + finalWritten) != plain.size()) {
    throw std::runtime_error("AES-256-ECB encryption failed");
  }
  return cipher;
}

}  // namespace demo_service
