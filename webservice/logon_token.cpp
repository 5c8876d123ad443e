/*
 * Keeps the token in function-local statics built on first use; every read and write holds the
 * mutex, and readers get a copy.
 */
#include "webservice/logon_token.h"

#include <mutex>

namespace {

std::mutex& TokenMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& TokenText() {
  static std::string token;
  return token;
}

}  // namespace

std::string LogonToken() {
  const std::lock_guard<std::mutex> lock(TokenMutex());
  return TokenText();
}

void SetLogonToken(const std::string& token) {
  const std::lock_guard<std::mutex> lock(TokenMutex());
  TokenText() = token;
}
