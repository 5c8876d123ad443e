#pragma once
#include <map>
#include <string>

// The environment that the real program runs in under the tests, with the
// leak check on: Mesa's software driver preloaded and kept until exit, so that
// the suppressions can name its blocks. Other settings may be added to it.
std::map<std::string, std::string> LeakCheckedProgramEnvironment();
