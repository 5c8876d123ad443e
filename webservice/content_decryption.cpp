#include "webservice/content_decryption.h"

#include <string>

#include "platform/aes256_ecb.h"
#include "platform/fatal_check.h"
#include "platform/settings.h"
#include "platform/unicode.h"
#include "webservice/json_validate.h"

namespace {

// The setting is the key itself: any other length is a mistake in it. Only
// the length is said, never the key.
std::string ContentKeyFinding(const std::string& key) {
  if (key.size() == platform::kAes256KeySize) return std::string();
  return "has " + std::to_string(key.size()) + " characters";
}

const platform::RequiredSetting kContentKeySetting("KAVLEN_CONTENT_KEY", "32 characters long", ContentKeyFinding);

std::string DecryptPlaintext(const std::string& bytes, const std::string& key_text) {
  if (key_text.size() < platform::kAes256KeySize) platform::FatalCheck("content key shorter than 32 characters");
  return platform::Aes256EcbDecrypt(key_text.substr(0, platform::kAes256KeySize), bytes);
}

// Whole units: reading only the low bytes would corrupt every non-ASCII character.
std::u16string WholeUnits(const std::string& plain) {
  std::u16string text = platform::Utf16LeBytesToText(plain);
  if (!text.empty() && text[0] == u'\uFEFF') text.erase(0, 1);
  return text;
}

std::u16string LowBytes(const std::string& plain) {
  std::u16string text;
  for (size_t i = 0; i < plain.size(); i += 2) {
    const auto low = static_cast<unsigned char>(plain[i]);
    if (low == 0) break;
    if (low < 0x80) text += static_cast<char16_t>(low);
  }
  return text;
}

}  // namespace

std::u16string DecryptContent(const std::string& bytes, const std::string& key_text) {
  return WholeUnits(DecryptPlaintext(bytes, key_text));
}

std::optional<std::u16string> DecryptValidDocument(const std::string& bytes, const std::string& key_text) {
  const std::string plain = DecryptPlaintext(bytes, key_text);
  std::u16string text = WholeUnits(plain);
  if (IsValidJsonText(text)) return text;
  // A document with a non-ASCII character outside its strings fails as whole
  // units but passes as the service's own clients read it.
  text = LowBytes(plain);
  if (IsValidJsonText(text)) return text;
  return std::nullopt;
}

const std::string& ContentKey() {
  static const std::string key = platform::ProcessSettings().Require(kContentKeySetting.name);
  return key;
}
