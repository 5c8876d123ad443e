/*
 * Starts its own logged-on service and makes it hold back one document for 20 seconds while the
 * client's stall limit is 1 second. It then checks that the request ends with a failed answer
 * after roughly that second rather than waiting out the delay.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/http_client_test_seam.h"
#include "tests/webservice/logged_on_service.h"
#include "webservice/constants.h"
#include "webservice/http_requests.h"
#include "webservice/request_address.h"

namespace {

TEST(StalledRequestTest, EndsAtTheTimeOutInsteadOfHanging) {
  const std::unique_ptr<DemoServiceProcess> service = StartServiceAndLogOn();
  ASSERT_NE(service, nullptr);
  // The service sends nothing for 20 s; the client gives up after 1 s without a byte.
  platform::SetStallSeconds(1);
  ASSERT_TRUE(service->SetFault("tmpjson/getAdBox.json", "delay", "&seconds=20"));
  const auto start = std::chrono::steady_clock::now();
  const std::u16string text = HttpGetString(DocumentAddress(Constants::PATH_AD_BOX));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Set back to 0 right after the request, so later requests in this process do not run under the
  // 1 s limit.
  platform::SetStallSeconds(0);
  EXPECT_TRUE(IsFailedAnswer(text));
  // The lower bound allows for timer slack; the upper bound stays far below the service's 20 s
  // delay.
  EXPECT_GE(seconds, 0.9);
  EXPECT_LT(seconds, 10.0);
}

}  // namespace
