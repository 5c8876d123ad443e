#pragma once
#include <memory>
#include <string>

namespace demo_service {

// The bytes of a file that the "document" fault mode serves in place of an
// answer (a table of contents or data set that a test wants the client to
// meet); null when the file cannot be read or exceeds 128 MiB.
std::shared_ptr<const std::string> ReadServedDocument(const std::string& path);

}  // namespace demo_service
