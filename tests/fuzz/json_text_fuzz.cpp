// Both roads from text to JSON: the validator and the lenient parser with a
// full read of the tree it gives. A text the validator accepts that holds no
// comment must parse: only a comment after the document makes such a text throw.
#include <cstdlib>
#include <stdexcept>

#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/json_walk.h"
#include "webservice/json_validate.h"

namespace {

// Whether a "#" or "/" stands outside every string before the first NUL: a
// comment, or a lone "/" that ends the document there.
bool MayHoldComment(const std::u16string& text) {
  bool in_string = false;
  for (size_t i = 0; i < text.size() && text[i] != u'\0'; ++i) {
    const char16_t c = text[i];
    if (in_string) {
      if (c == u'\\') {
        ++i;
      } else if (c == u'"') {
        in_string = false;
      }
    } else if (c == u'"') {
      in_string = true;
    } else if (c == u'#' || c == u'/') {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = FuzzInputText(data, size);
  if (IsValidJsonText(text) && !MayHoldComment(text)) {
    JsonValue root;
    try {
      ParseJsonText(text, root);
    } catch (const std::invalid_argument&) {
      std::abort();  // a valid document without comments was refused
    }
  }
  ParseAndWalk(text);
  return 0;
}
