#pragma once

namespace platform {

// For the tests only: forgets a quit request, so that later tests of the same
// process may make requests again.
void ForgetQuitRequest();

}  // namespace platform
