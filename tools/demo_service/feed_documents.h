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

// The forms of the feed answers that the client's readers must cope with,
// switched on by fault modes of the same names.
enum class FeedForm {
  Regular,
  MissingLanguage,  // every per-language member lacks "schinese"
  BadTime,          // the commentary's "last_update" holds the date alone ("YYYYMMDD")
  Accented,         // the commentary's English text has accented letters and ends on one
  EmptyLink,        // the watch banner's links are empty texts
};

// Ad-box answer, plain ASCII: the client reads it once as bytes and once as text.
std::string AdBoxAnswer(FeedForm form = FeedForm::Regular);

// Commentary answer, UTF-8 followed by CR LF: the commentary of a turn (the
// service moves to the next one as time passes, so a refresh shows a new one).
std::string CommentaryAnswer(std::size_t turn, FeedForm form = FeedForm::Regular);

// Company information and watch banner as JSON text (UTF-8); the service sends
// them as UTF-16LE after a byte-order mark.
std::string CompanyInfoAnswer(FeedForm form = FeedForm::Regular);
std::string WatchBannerAnswer(std::string_view publicBase, FeedForm form = FeedForm::Regular);

}  // namespace demo_service
