/*
 * Turns frame times into fixed update steps and carries the unspent remainder.
 */
#include "engine/frame_timer.h"

#include <algorithm>

int CFrameTimer::Advance(double frame_time) {
  // E.g. 0.2 s since the last frame is capped at 1/15 s: four steps.
  double accumulated = std::min(frame_time - m_PreviousTime + m_Remainder, kCap);
  int steps = 0;
  while (accumulated >= kStep) {
    accumulated -= kStep;
    ++steps;
  }
  m_Remainder = accumulated;
  m_PreviousTime = frame_time;
  return steps;
}
