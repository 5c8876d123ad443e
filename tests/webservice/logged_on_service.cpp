/*
 * Prepares the environment settings, starts a demo service and logs on to it, leaving the logon
 * token set for later requests. The service's address goes into the settings only once the process
 * has started. The answer from the logon address is parsed, and the service is returned only when
 * its success member reads "true".
 */
#include "tests/webservice/logged_on_service.h"

#include <cstdlib>
#include <string>

#include "platform/http_client.h"
#include "platform/unicode.h"
#include "webservice/http_requests.h"
#include "webservice/json_parse.h"
#include "webservice/logon_token.h"
#include "webservice/request_address.h"

std::unique_ptr<DemoServiceProcess> StartServiceAndLogOn() {
  // Points the settings folder away from the user's own, so that no settings file is read.
  setenv("XDG_CONFIG_HOME", "/nonexistent-kavlen-test-config", 1);
  setenv("KAVLEN_USERNAME", "demoUser1234", 1);
  setenv("KAVLEN_PASSWORD", "demoUser1234", 1);
  setenv("KAVLEN_COMPANY", "VELTRANO", 1);
  setenv("KAVLEN_CONTENT_KEY", "0123456789abcdef0123456789abcdef", 1);
  platform::HttpGlobalInit();
  auto service = std::make_unique<DemoServiceProcess>();
  if (!service->started()) return nullptr;
  // The base address is known only from the running service, so it is set after the start check.
  setenv("KAVLEN_URL_BASE", service->BaseAddress().c_str(), 1);

  const std::u16string answer = HttpGetString(LogonAddress());
  JsonValue root;
  // A malformed answer returns null rather than letting the exception escape into suite setup.
  try {
    ParseJsonText(answer, root);
  } catch (...) {
    return nullptr;
  }
  bool success = false;
  for (JsonValue* member = root.Begin(); member != root.End(); ++member) {
    // Compares the raw text, so a bool true and a string "true" both count as success.
    if (member->GetName() == u"success") success = member->AsString() == u"true";
    if (member->GetName() == u"token") SetLogonToken(platform::Utf16ToUtf8(member->AsString()));
  }
  return success ? std::move(service) : nullptr;
}
