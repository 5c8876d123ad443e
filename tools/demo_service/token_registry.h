#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace demo_service {

// The logon tokens this service has issued. Each logon gets a fresh random
// token; a token stays valid for the life of the service.
class TokenRegistry {
 public:
  std::string Issue();
  bool IsIssued(std::string_view token) const;

 private:
  mutable std::mutex m_Mutex;
  std::unordered_set<std::string> m_Tokens;
};

}  // namespace demo_service
