#pragma once

// The main loop's fixed-step arithmetic: the time since the previous frame plus
// the remainder it left, capped at 1/15 s, is spent in steps of 1/60 s.
// Kept in double so that long runs neither stutter nor slow down.
class CFrameTimer {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr double kCap = 1.0 / 15.0;

  // Takes the frame's time in seconds since the first frame and returns how
  // many update steps the frame runs.
  int Advance(double frame_time);
  double Remainder() const { return m_Remainder; }

 private:
  double m_PreviousTime = 0.0;
  double m_Remainder = 0.0;
};
