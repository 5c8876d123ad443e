#pragma once
#include <optional>
#include <string>

#include "webservice/dataset_reader.h"
#include "webservice/json_value.h"

// The data-set reading as the document format describes it, kept as the
// yardstick of the one-walk reader: two trees of one document walked in step,
// every child held through a copied handle, partners' names compared ("KEYS
// Error") and stocks' member counts compared ("INVALID NODES"), English texts
// and all other values from `raw`, the Chinese texts from `stripped`.
struct TwoTreeReading {
  std::optional<DataSetContent> content;
  std::string line;  // the rejection line written, without its line feed; empty when none
};
TwoTreeReading ReadTwoTrees(JsonValue raw, JsonValue stripped, const std::u16string& trading_view_name);

// Every value of a reading as text, to compare two readings and show where they differ.
std::string Describe(const std::optional<DataSetContent>& content);
