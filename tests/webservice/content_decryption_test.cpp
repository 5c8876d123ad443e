/*
 * Checks the AES-256 block decryption against a known vector, then DecryptContent on an empty
 * body, a zero-filled block, non-ASCII text, a partial last block and an over-long key.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/aes256_ecb.h"
#include "webservice/content_decryption.h"

namespace {

// It is 32 characters long, the count that the last test shows DecryptContent reads.
const std::string kKeyText = "0123456789abcdef0123456789abcdef";

// Turns each pair of hex digits into one byte; an odd last digit is dropped because of the i + 1
// bound, so "0a1" gives the single byte 0x0a.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// 64 hex digits make the 32-byte key; the ciphertext is one 16-byte block.
TEST(ContentDecryptionTest, Aes256MatchesTheStandardsExampleVector) {
  const std::string key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  EXPECT_EQ(platform::Aes256EcbDecrypt(key, FromHex("8ea2b7ca516745bfeafc49904b496089")),
            FromHex("00112233445566778899aabbccddeeff"));
}

struct DecryptionCase {
  const char* what;
  std::string ciphertext_hex;
  std::u16string text;
};

TEST(ContentDecryptionTest, ReadsWholeUtf16UnitsUpToTheFirstZeroUnit) {
  const DecryptionCase cases[] = {
      {"empty body", "", u""},
      {"empty object, zero-filled block", "007eab3dc6d69642df65fbe274bc41d2", u"{}"},
      // U+4E00 has a zero low byte and U+00E9 a high one: both must come through whole.
      {"non-ASCII text", "a78d44102f2b118ab0d3435362d95363ef8f06f4ea946838fdc1c0fbb763d5fb",
       u"{\"a\":\"\u4E00\u00E9\"}"},
      // 20 bytes: the last 4 are filled up with zeros to a block of their own.
      {"partial last block", "007eab3dc6d69642df65fbe274bc41d2deadbeef", u"{}"},
  };
  // SCOPED_TRACE puts the case's name on any failure inside the loop.
  for (const DecryptionCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecryptContent(FromHex(c.ciphertext_hex), kKeyText), c.text);
  }
}

TEST(ContentDecryptionTest, UsesOnlyTheFirst32CharactersOfTheKey) {
  // Characters past the 32nd leave the result unchanged.
  EXPECT_EQ(DecryptContent(FromHex("007eab3dc6d69642df65fbe274bc41d2"), kKeyText + "ignored"), u"{}");
}

}  // namespace
