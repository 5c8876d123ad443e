#pragma once
#include <functional>

// Runs `check` in a forked child; true when it returned true. A child that
// runs past `seconds` or grows past 1 GiB (a read without end, a lock held by
// a thread the fork left behind) is killed and the test fails, so a check
// that would hang or eat the machine fails in seconds instead of holding the
// suite until its time-out. A check that throws ends the child with a failure.
bool PassesInAChild(const std::function<bool()>& check, double seconds = 30);
