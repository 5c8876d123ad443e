#pragma once
#include "webservice/json_value.h"

// The logon of the service account. The application object's Login calls
// RequestLogon; the screens decide what a refusal shows.

// Reads a logon answer: true when its "success" member's text is exactly
// "true" (a later member of the same name wins; none gives false). A "token"
// member replaces the logon token (each unit cut to its low byte) whatever
// "success" says, so a refused answer's token is kept too. A root that is not
// an object gives false and keeps the token.
bool ReadLogonReply(JsonValue& root);

// Asks the service for a token with the account of the settings and reads the
// answer. False for a failed answer (nothing arrived, HTTP error, a proxy
// page), a text that is not JSON, or a refused logon.
bool RequestLogon();
