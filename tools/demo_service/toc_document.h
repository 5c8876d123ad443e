#pragma once
#include <string>

#include "tools/demo_service/sample_market.h"

namespace demo_service {

// Table of contents: one member per group with its title, its information
// picture ("intro_page") and one member per data set with its name and title.
std::string TableOfContents(const SampleMarket& market);

}  // namespace demo_service
