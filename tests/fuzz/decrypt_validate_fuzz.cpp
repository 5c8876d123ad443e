// The data-set road: decryption of any body, then validation and parsing of
// what it gives, as DownloadWebContentEnc and the loaders do.
#include <optional>
#include <string>

#include "tests/fuzz/json_walk.h"
#include "webservice/content_decryption.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<std::u16string> text = DecryptValidDocument(
      std::string(reinterpret_cast<const char*>(data), size), "0123456789abcdef0123456789abcdef");
  if (text) ParseAndWalk(*text);
  return 0;
}
