#include "webservice/content_decryption.h"

#include <cstdio>
#include <cstdlib>

#include "platform/aes256_ecb.h"
#include "platform/fatal_check.h"
#include "platform/settings.h"
#include "platform/unicode.h"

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
  return platform::Utf16LeBytesToText(plain);
}

const std::string& ContentKey() {
  static const std::string key = LoadContentKey();
  return key;
}
