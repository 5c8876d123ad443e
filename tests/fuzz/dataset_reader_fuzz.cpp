// The data-set reader's two roads must agree on every text: the one pass over
// plain JSON (falling back to the tree for anything else) and the reading of
// the parsed tree, itself checked against the two-tree reading.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_input.h"
#include "tests/readers/two_tree_reader.h"
#include "webservice/dataset_reader.h"
#include "webservice/json_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = FuzzInputText(data, size);
  const std::optional<DataSetContent> one_pass = ReadDataSetText(text, u"fuzz");
  std::optional<DataSetContent> tree;
  std::optional<DataSetContent> two_trees;
  try {
    JsonValue root;
    ParseJsonText(text, root);
    tree = ReadDataSet(root, u"fuzz");
    JsonValue raw;
    JsonValue stripped;
    ParseJsonText(text, raw);
    ParseJsonText(text, stripped);
    two_trees = ReadTwoTrees(raw, stripped, u"fuzz").content;
  } catch (...) {
  }
  const std::string described = Describe(one_pass);
  if (described != Describe(tree) || described != Describe(two_trees)) {
    std::fprintf(stderr, "the readings differ:\n%s\n---\n%s\n", described.c_str(), Describe(tree).c_str());
    std::abort();
  }
  return 0;
}
