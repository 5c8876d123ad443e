#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "tests/webservice/logged_on_service.h"
#include "webservice/constants.h"
#include "webservice/http_requests.h"
#include "webservice/request_address.h"

namespace {

TEST(StalledRequestTest, EndsAtTheTimeOutInsteadOfHanging) {
  const std::unique_ptr<DemoServiceProcess> service = StartServiceAndLogOn();
  ASSERT_NE(service, nullptr);
  // The service sends nothing for 45 s; the client gives up after 30 s without a byte.
  ASSERT_TRUE(service->SetFault("tmpjson/getAdBox.json", "delay", "&seconds=45"));
  const auto start = std::chrono::steady_clock::now();
  const std::u16string text = HttpGetString(DocumentAddress(Constants::PATH_AD_BOX));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(IsFailedAnswer(text));
  EXPECT_GE(seconds, 29.0);
  EXPECT_LT(seconds, 40.0);
}

}  // namespace
