#pragma once
#include <chrono>
#include <memory>
#include <vector>

#include "engine/draw_batch.h"

// Frame timing for benchmarks, switched on by the setting KAVLEN_FRAME_TIMING=N
// (never in a normal run). Each frame's drawing is finished before the swap, so
// that the software renderer's threads count as drawing, and every N frames
// drawn on one screen print one line:
//   frame timing: screen S, N frames, K update steps: update U ms/step,
//   render R ms/frame, swap W ms/frame, floor F ms/frame,
//   floor with overlay O ms/frame
// A frame on another screen starts the count again. The floor is what drawing
// this frame's own scene quads costs at the least: before a frame is
// drawn, the scene list's visible quads, built beforehand and outside every
// timed stage, are drawn after a clear as one vertex array per draw state;
// the frame's own drawing clears that away. The floor with overlay goes on to
// draw the 2-D overlay list's visible quads the same way over the scene's,
// through the overlay's projection and with the blending the overlay is drawn
// with, so that a screen whose overlay covers much of the window has a floor
// it can reach. Each frame has one of the two drawn before it, in turns,
// starting with the floor with overlay; each figure is the mean over its own
// frames. The floors' time is taken off the main loop's clock
// (MeasuringSeconds), so it adds no update steps.
class CFrameTiming {
 public:
  // Nothing unless the setting is a positive number of frames.
  static std::unique_ptr<CFrameTiming> FromSettings();
  explicit CFrameTiming(int frames_per_report) : m_FramesPerReport(frames_per_report) {}

  // Marks the frame's stages as they end; Presented closes the frame drawn
  // on the screen with the given id.
  void StartFrame();
  void UpdatesDone(int steps);
  void DrawFloor();
  void RenderDone();
  void Presented(int screen);

  // All the time spent building and drawing floors so far. The main loop
  // takes it off its clock, so that the loop runs the update steps it would
  // run without the measurement.
  double MeasuringSeconds() const { return m_MeasuringSeconds; }

 private:
  using Clock = std::chrono::steady_clock;
  double LapSeconds();
  void Restart();

  int m_FramesPerReport;
  Clock::time_point m_LapStart;
  int m_Screen = -1;
  int m_Frames = 0;
  int m_Steps = 0;
  int m_FloorFrames = 0, m_FloorWithOverlayFrames = 0;
  bool m_OverlayFloorNext = true;
  double m_UpdateSeconds = 0.0, m_RenderSeconds = 0.0, m_SwapSeconds = 0.0;
  double m_FloorSeconds = 0.0, m_FloorWithOverlaySeconds = 0.0;
  double m_MeasuringSeconds = 0.0;
};
