/*
 * Checks EncryptContent against a fixed cipher text. It decrypts the output with the test helper
 * to see the plain bytes, and it checks that keys of the wrong length are refused.
 */
#include "tools/demo_service/content_cipher.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tools/demo_service/tests/test_support.h"

namespace demo_service {
namespace {

using test_support::DecryptEcb;
using test_support::kTestContentKey;

// Turns bytes into lowercase hex, two digits per byte, so cipher text can be compared against a
// readable fixture.
std::string Hex(const std::string& bytes) {
  std::string hex;
  char pair[3];
  for (unsigned char byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", byte);
    hex += pair;
  }
  return hex;
}

TEST(EncryptContent, MatchesTheFixtureOfAnEmptyObject) {
  EXPECT_EQ(Hex(EncryptContent("{}", kTestContentKey)), "007eab3dc6d69642df65fbe274bc41d2");
}

TEST(EncryptContent, DecryptsToUtf16LeTextFilledWithZerosToWholeBlocks) {
  struct Case {
    std::string text;
    std::string expectedPlain;  // UTF-16LE before the zero fill
  };
  // The plain text is the UTF-16LE form of the input, padded with zero bytes to a multiple of 16.
  // Eight ASCII characters fill exactly 16 bytes, nine need 32, and the empty string gives no
  // blocks at all. Escapes already in the text stay as ASCII, while a UTF-8 character becomes its
  // single UTF-16 unit.
  const Case cases[] = {
      {"", ""},
      {"12345678", test_support::AsciiAsUtf16Le("12345678")},    // exactly one block: no fill
      {"123456789", test_support::AsciiAsUtf16Le("123456789")},  // one unit into a second block
      {"{\"a\":\"\\u4e2d\"}", test_support::AsciiAsUtf16Le("{\"a\":\"\\u4e2d\"}")},
      {"\xE4\xB8\xAD", std::string("\x2D\x4E", 2)},  // U+4E2D, written as its two bytes
  };
  for (const Case& c : cases) {
    const std::string cipher = EncryptContent(c.text, kTestContentKey);
    // Rounds up to whole blocks: 18 bytes give (18 + 15) / 16 = 2 blocks.
    const std::size_t blocks = (c.expectedPlain.size() + 15) / 16;
    ASSERT_EQ(cipher.size(), blocks * 16) << c.text;
    std::string expected = c.expectedPlain;
    expected.resize(blocks * 16, '\0');
    EXPECT_EQ(DecryptEcb(cipher, kTestContentKey), expected) << c.text;
  }
}

TEST(EncryptContent, RefusesAKeyThatIsNot32CharactersLong) {
  // The empty key, a key one character short of 32 and a key one character over must each throw.
  for (const std::string key : {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0"}) {
    EXPECT_THROW(EncryptContent("{}", key), std::invalid_argument) << key.size();
  }
}

}  // namespace
}  // namespace demo_service
