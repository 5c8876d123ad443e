#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "tests/webservice/demo_service_process.h"

// Points this process's settings at a fresh demo service (account, content
// key, base address; no settings file), sets up HTTP and logs on, so that the
// request helpers carry a valid token. Call once per process, before anything
// reads the settings. Null when the service could not be started or refused the logon.
std::unique_ptr<DemoServiceProcess> StartServiceAndLogOn();

// A test suite against one such service: each test starts without faults and with an empty log.
class LoggedOnServiceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { service_ = StartServiceAndLogOn(); }
  static void TearDownTestSuite() { service_.reset(); }
  void SetUp() override {
    ASSERT_NE(service_, nullptr) << "the demo service did not start or refused the logon";
    service_->ClearFaults();
    service_->ClearLog();
  }

  static inline std::unique_ptr<DemoServiceProcess> service_;
};
