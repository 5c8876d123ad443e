#pragma once
#include <string>

// The process-wide token of the last logon, appended to every request after
// it. The logon writes it on the main thread while feed workers may be
// building addresses, so both go through one mutex; readers get a copy.
std::string LogonToken();
void SetLogonToken(const std::string& token);
