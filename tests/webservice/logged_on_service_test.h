#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "tests/webservice/logged_on_service.h"

// A test suite sharing one logged-on demo service; every test starts without
// faults and with an empty request log.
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
