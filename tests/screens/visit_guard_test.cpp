// A screen's visit guard: every entry clears it before the screen's own entry
// runs, so a request made while entering is that visit's one request.
#include <gtest/gtest.h>

#include "screens/base/screen_base.h"

namespace {

class CPoppingScreen : public CScreenBase {
 public:
  bool PopAgain() { return RequestPop(); }
  bool popped_on_entry = false;

 private:
  void OnEnter() override { popped_on_entry = RequestPop(); }
};

TEST(VisitGuard, EachEntryOpensANewVisitBeforeTheScreensOwnEntry) {
  CPoppingScreen screen;
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    screen.popped_on_entry = false;
    screen.Enter();
    EXPECT_TRUE(screen.popped_on_entry);
    EXPECT_FALSE(screen.PopAgain()) << "one request per visit";
  }
}

}  // namespace
