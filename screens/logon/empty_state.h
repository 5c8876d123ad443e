#pragma once
#include <cstdint>

#include "platform/clock.h"
#include "screens/base/screen_base.h"
#include "webservice/feeds/feed_refresh.h"

// A pause of about two seconds over the main scene that then pops itself; it
// builds nothing and ignores input.
class CEmptyState : public CScreenBase {
 public:
  static constexpr float kPauseMs = 2000.0f;

  // The clock the pause is measured on; tests put in their own.
  void SetClock(MillisecondClock clock) { m_Clock = std::move(clock); }

  void Update(float dt) override;
  void Render() override;

 private:
  void OnEnter() override;
  MillisecondClock m_Clock = platform::MonotonicMilliseconds;
  uint64_t m_EnteredAt = 0;
};
