/*
 * Helpers the feeds share for reading their answers: copying the three language members of an
 * object, parsing an answer so that any failure comes back as false, fetching and parsing a
 * service document, and swapping textures in a slot.
 */
#include "webservice/feeds/feed_answer.h"

#include "platform/image_texture.h"
#include "platform/unicode.h"
#include "webservice/http_requests.h"
#include "webservice/json_parse.h"
#include "webservice/request_address.h"

void ReadLanguageStrings(std::string& english, std::string& traditional, std::string& simplified, JsonValue& value) {
  ForEachChild(value, [&](JsonValue& member) {
    const std::u16string name = member.GetName();
    if (name == u"english") english = platform::NarrowLowBytes(member.AsString());
    if (name == u"tchinese") traditional = platform::NarrowLowBytes(member.AsString());
    if (name == u"schinese") simplified = platform::NarrowLowBytes(member.AsString());
  });
}

bool ReadFeedAnswer(const std::u16string& text, const std::function<void(JsonValue& root)>& read) {
  // A failed answer is never handed to the parser, so `read` sees only text that passed
  // IsFailedAnswer.
  if (IsFailedAnswer(text)) return false;
  try {
    JsonValue root;
    ParseJsonText(text, root);
    read(root);
    return true;
  } catch (...) {
    return false;
  }
}

bool ReadServiceDocument(std::string_view path_constant, const std::function<void(JsonValue& root)>& read) {
  return ReadFeedAnswer(HttpGetText(DocumentAddress(path_constant)), read);
}

void ReplaceTexture(int& slot, int texture) {
  // The old texture is deleted only when the slot held one (not -1) and it differs from the new
  // one, so putting the same texture in again keeps it alive.
  if (slot != -1 && slot != texture) platform::DeleteTexture(static_cast<unsigned int>(slot));
  slot = texture;
}
