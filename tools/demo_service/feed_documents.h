#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/demo_service/localized_text.h"

namespace demo_service {

// A company that writes the market commentary; its logo shows beside it.
struct CommentaryCompany {
  const char* id;
  LocalizedText name;
  const char* logoText;  // what the logo picture spells
};

const std::vector<CommentaryCompany>& CommentaryCompanies();

// Ad-box answer, plain ASCII: the client reads it once as bytes and once as text.
std::string AdBoxAnswer();

// Commentary answer, UTF-8 followed by CR LF. The service hands out its
// commentaries in turn, so a refresh shows a new one.
std::string CommentaryAnswer(std::size_t turn);

// Company information and watch banner as JSON text (UTF-8); the service sends
// them as UTF-16LE after a byte-order mark.
std::string CompanyInfoAnswer();
std::string WatchBannerAnswer(std::string_view publicBase);

}  // namespace demo_service
