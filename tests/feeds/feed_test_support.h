#pragma once
// Small helpers shared by the feed tests.
#include <string>

#include "webservice/json_parse.h"
#include "webservice/json_value.h"

namespace feed_test {

// The value tree of a JSON text (the test's own documents are well formed).
inline JsonValue Parse(const std::u16string& text) {
  JsonValue root;
  ParseJsonText(text, root);
  return root;
}

// A commentary answer with the given members' texts.
inline std::u16string CommentaryJson(const std::u16string& company, const std::u16string& last_update,
                                     const std::u16string& english, const std::u16string& traditional = u"T",
                                     const std::u16string& simplified = u"S") {
  return u"{\"company_id\":\"" + company + u"\",\"last_update\":\"" + last_update +
         u"\",\"content\":{\"english\":\"" + english + u"\",\"tchinese\":\"" + traditional + u"\",\"schinese\":\"" +
         simplified + u"\"}}";
}

}  // namespace feed_test
