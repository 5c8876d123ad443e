// Both roads from text to JSON: the validator and the lenient parser with a
// full read of the tree it gives.
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/json_walk.h"
#include "webservice/json_validate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = FuzzInputText(data, size);
  (void)IsValidJsonText(text);
  ParseAndWalk(text);
  return 0;
}
