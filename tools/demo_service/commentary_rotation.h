#pragma once
#include <chrono>
#include <cstddef>
#include <functional>

namespace demo_service {

// Which commentary the service hands out: the next one every `seconds`
// seconds from the service's start. The client reads a commentary with two
// requests and shows the second answer, so a commentary that changed on every
// request would hide half of them.
class CommentaryRotation {
 public:
  using Clock = std::chrono::steady_clock;

  explicit CommentaryRotation(int seconds, std::function<Clock::time_point()> now = Clock::now);

  // The number of whole periods since the start.
  std::size_t Turn() const;

 private:
  std::function<Clock::time_point()> m_Now;
  Clock::time_point m_Start;
  Clock::duration m_Period;
};

}  // namespace demo_service
