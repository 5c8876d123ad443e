#include "webservice/content_decryption.h"

#include <cstdio>
#include <cstdlib>

#include "platform/aes256_ecb.h"
#include "platform/fatal_check.h"
#include "platform/settings.h"

namespace {

std::string LoadContentKey() {
  std::string key = platform::ProcessSettings().Require("KAVLEN_CONTENT_KEY");
  if (key.size() < platform::kAes256KeySize) {
    std::fprintf(stderr, "The setting KAVLEN_CONTENT_KEY must be 32 characters long\n");
    std::exit(EXIT_FAILURE);
  }
  return key;
}

}  // namespace

std::u16string DecryptContent(const std::string& bytes, const std::string& key_text) {
  if (key_text.size() < platform::kAes256KeySize) platform::FatalCheck("content key shorter than 32 characters");
  const std::string plain = platform::Aes256EcbDecrypt(key_text.substr(0, platform::kAes256KeySize), bytes);
  // Whole UTF-16LE units: reading only the low bytes would corrupt every non-ASCII character.
  std::u16string text;
  text.reserve(plain.size() / 2);
  for (size_t i = 0; i + 1 < plain.size(); i += 2) {
    const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(plain[i]) |
                                                (static_cast<unsigned char>(plain[i + 1]) << 8));
    if (unit == 0) break;
    text += unit;
  }
  return text;
}

const std::string& ContentKey() {
  static const std::string key = LoadContentKey();
  return key;
}
