#pragma once
#include <string>

namespace platform {

// For the tests of the client only: trust exactly the certificates of this
// PEM file instead of the system's (an empty name: the system's again), so
// that a test can serve https on 127.0.0.1 with a certificate of its own.
void TrustOnlyCertificatesOfFile(const std::string& pem_file);

// For the tests only: a request that moves under 1 byte/s for this many
// seconds is abandoned (0: the program's own 30 s again), so that a test of
// the stall need not wait half a minute.
void SetStallSeconds(long seconds);

}  // namespace platform
