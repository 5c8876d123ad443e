#pragma once
#include <optional>
#include <string>

// Decrypts a downloaded data set (AES-256, ECB, no padding) with a key text
// whose first 32 characters are the key bytes, and reads the plaintext as
// UTF-16LE up to its first zero unit (the zero fill of the last block ends
// the text), without a leading byte-order mark. Any bytes give some text; an
// empty body gives the empty text.
std::u16string DecryptContent(const std::string& bytes, const std::string& key_text);

// The decrypted text of a data set when it is a valid JSON document: read as
// whole UTF-16LE units (DecryptContent) first, then, when that is no valid
// document, as the service's documents were first read: the low byte of each
// unit, those of 0x80 and above dropped, up to the first zero byte. Nothing
// when neither reading is valid.
std::optional<std::u16string> DecryptValidDocument(const std::string& bytes, const std::string& key_text);

// The content key of the settings (KAVLEN_CONTENT_KEY), which the start has
// checked to be exactly 32 characters long; a missing one ends the program
// with a clear message.
const std::string& ContentKey();
