#pragma once
// Small data-set documents for tests and benchmarks that serve their own
// through the demo service's "document" mode.
#include <string>
#include <vector>

namespace orbit_test {

// A centre and one stock per code (English name "Stock" + code, category
// "Tech", the code as attribute "sym", distance growing with the position),
// whose string table names "sym" the code attribute unless told not to.
std::string DataSetDocument(const std::vector<std::string>& codes, bool names_code = true);

}  // namespace orbit_test
