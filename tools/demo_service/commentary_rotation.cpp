/*
 * Counts the whole commentary periods since construction, reading time from the clock function it
 * was given.
 */
#include "tools/demo_service/commentary_rotation.h"

namespace demo_service {

CommentaryRotation::CommentaryRotation(int seconds, std::function<Clock::time_point()> now)
    : m_Now(std::move(now)), m_Start(m_Now()), m_Period(std::chrono::seconds(seconds)) {}

// Dividing durations truncates, so with 30-second periods a time of 95 seconds gives turn 3.
std::size_t CommentaryRotation::Turn() const { return static_cast<std::size_t>((m_Now() - m_Start) / m_Period); }

}  // namespace demo_service
