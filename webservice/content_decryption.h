#pragma once
#include <string>

// Decrypts a downloaded data set (AES-256, ECB, no padding) with a key text
// whose first 32 characters are the key bytes, and reads the plaintext as
// UTF-16LE up to its first zero unit (the zero fill of the last block ends
// the text). Any bytes give some text; an empty body gives the empty text.
std::u16string DecryptContent(const std::string& bytes, const std::string& key_text);

// The content key of the settings (KAVLEN_CONTENT_KEY). A missing key or one
// shorter than 32 characters ends the program with a clear message.
const std::string& ContentKey();
