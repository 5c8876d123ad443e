#pragma once
#include <string>

namespace platform {

// For the tests of the client only: trust exactly the certificates of this
// PEM file instead of the system's (an empty name: the system's again), so
// that a test can serve https on 127.0.0.1 with a certificate of its own.
void TrustOnlyCertificatesOfFile(const std::string& pem_file);

}  // namespace platform
