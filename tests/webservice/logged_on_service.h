#pragma once
#include <memory>

#include "tests/webservice/demo_service_process.h"

// Points this process's settings at a fresh demo service (account, content
// key, base address; no settings file), sets up HTTP and logs on, so that the
// request helpers carry a valid token. Call once per process, before anything
// reads the settings. Null when the service could not be started or refused the logon.
std::unique_ptr<DemoServiceProcess> StartServiceAndLogOn();
