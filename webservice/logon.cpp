/*
 * Requests a logon over HTTP, parses the answer and stores its token. ReadLogonReply walks the
 * root's members once, and RequestLogon turns a failed answer, or any exception from parsing or
 * reading, into false.
 */
#include "webservice/logon.h"

#include "platform/unicode.h"
#include "webservice/http_requests.h"
#include "webservice/json_parse.h"
#include "webservice/logon_token.h"
#include "webservice/request_address.h"

bool ReadLogonReply(JsonValue& root) {
  bool success = false;
  for (JsonValue* member = root.Begin(); member != root.End(); ++member) {
    const std::u16string name = member->GetName();
    if (name == u"success") success = member->AsString() == u"true";
    if (name == u"token") SetLogonToken(platform::NarrowLowBytes(member->AsString()));
  }
  return success;
}

bool RequestLogon() {
  const std::u16string answer = HttpGetString(LogonAddress());
  if (IsFailedAnswer(answer)) return false;
  try {
    JsonValue root;
    ParseJsonText(answer, root);
    return ReadLogonReply(root);
  } catch (...) {
    return false;
  }
}
