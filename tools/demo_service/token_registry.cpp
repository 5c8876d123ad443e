/*
 * Issues tokens as 32 lowercase hex characters from 16 random bytes and records each under the
 * mutex, so IsIssued on any thread sees every token Issue has returned.
 */
#include "tools/demo_service/token_registry.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace demo_service {

std::string TokenRegistry::Issue() {
  unsigned char bytes[16];
  // On failure it throws before anything is recorded.
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a logon token");
  static const char kHex[] = "0123456789abcdef";
  std::string token;
  for (unsigned char byte : bytes) {
    token.push_back(kHex[byte >> 4]);
    token.push_back(kHex[byte & 0x0F]);
  }
  std::lock_guard<std::mutex> lock(m_Mutex);
  m_Tokens.insert(token);
  return token;
}

bool TokenRegistry::IsIssued(std::string_view token) const {
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_Tokens.count(std::string(token)) > 0;
}

}  // namespace demo_service
