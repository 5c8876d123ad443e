#pragma once
#include <string>

namespace demo_service {

// The service account the logon checks against; the same settings the client reads.
struct ServiceAccount {
  std::string username;
  std::string password;
  std::string company;
};

struct ServiceConfig {
  ServiceAccount account;
  std::string contentKey;  // 32 characters
  std::string logFile;     // empty: the request log stays in memory only
  int commentarySeconds = 30;  // a new commentary every so many seconds
};

}  // namespace demo_service
