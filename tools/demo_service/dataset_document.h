#pragma once
#include <string>

#include "tools/demo_service/sample_market.h"

namespace demo_service {

// The string-table key of the attribute that holds every stock's code; its
// English text is "Code", by which the client finds it.
inline constexpr char kCodeAttribute[] = "code";

// Plain JSON of one data set: "properties" (title, legends, categories, string
// table), "center", then the array "stocks". Characters beyond ASCII are \u
// escapes, since the client keeps only the low byte of each decrypted unit.
std::string DataSetDocument(const DataSetRecord& dataSet);

class JsonWriter;
// The member "properties" of a data set's document.
void WriteDataSetProperties(JsonWriter& writer, const DataSetRecord& dataSet);

}  // namespace demo_service
