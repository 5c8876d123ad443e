/*
 * Builds a JSON data-set document as one string: a fixed centre, then one stock per code joined by
 * commas into the "stocks" array. The string table's "sym" entry is titled "Code" or "Symbol" by
 * the flag.
 */
#include "tests/orbitapp/data_set_documents.h"

namespace orbit_test {

std::string DataSetDocument(const std::vector<std::string>& codes, bool names_code) {
  std::string text = R"({"properties": {"id": "x", "stringtable": {"sym": {"english": ")" +
                     std::string(names_code ? "Code" : "Symbol") + R"("}}},
    "center": {"size": 60, "color": "#FFD24A", "name": {"english": "Centre"}},
    "stocks": [)";
  for (size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) text += ",";
    // Size cycles through 10 to 29 by position, and distance is ten times the one-based position,
    // so the third code gets size 12 and distance 30.
    text += R"({"symbol": ")" + codes[i] + R"(", "category": "Tech", "name": {"english": "Stock)" + codes[i] +
            R"("}, "attributes": {"sym": ")" + codes[i] + R"("},
      "stocparams": {"outercolor": "#20E020", "innercolor": "#E02020", "size": )" +
            std::to_string(10 + i % 20) + R"(, "distance": )" + std::to_string(10 * (i + 1)) +
            R"(, "velocity": 1}})";
  }
  return text + "]}";
}

}  // namespace orbit_test
