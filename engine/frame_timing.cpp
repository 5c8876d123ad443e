#include "engine/frame_timing.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "platform/settings.h"

std::unique_ptr<CFrameTiming> CFrameTiming::FromSettings() {
  const std::optional<std::string> value = platform::ProcessSettings().Get("KAVLEN_FRAME_TIMING");
  const int frames = value ? std::atoi(value->c_str()) : 0;
  if (frames <= 0) return nullptr;
  return std::make_unique<CFrameTiming>(frames);
}

double CFrameTiming::LapSeconds() {
  const Clock::time_point now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - m_LapStart).count();
  m_LapStart = now;
  return seconds;
}

void CFrameTiming::StartFrame() { m_LapStart = Clock::now(); }

void CFrameTiming::UpdatesDone(int steps) {
  m_UpdateSeconds += LapSeconds();
  m_Steps += steps;
}

namespace {

// Seconds that clearing and drawing the scene's runs, and then the overlay's
// over them, take from a finished pipeline to a finished picture.
double SecondsToDraw(const std::vector<CDrawRun>& scene_runs, const std::vector<CDrawRun>& overlay_runs) {
  const CSceneManager& scene = CSceneManager::GetInstance();
  glFinish();
  const auto start = std::chrono::steady_clock::now();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  scene.ApplyCameraProjection();
  for (const CDrawRun& run : scene_runs) SubmitToOpenGL(run);
  if (!overlay_runs.empty()) {
    scene.ApplyOrthoProjection();
    for (const CDrawRun& run : overlay_runs) SubmitToOpenGL(run);
  }
  glFinish();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MillisecondsPerFrame(double seconds, int frames) { return frames > 0 ? 1000.0 * seconds / frames : 0.0; }

}  // namespace

void CFrameTiming::DrawFloor() {
  const Clock::time_point measuring_start = Clock::now();
  const CSceneManager& scene = CSceneManager::GetInstance();
  if (scene.HasActiveCamera()) {
    const CRenderQueue& queue = CRenderQueue::GetInstance();
    const std::vector<CDrawRun> scene_runs = queue.CollectScene();
    if (!scene_runs.empty()) {
      // One floor picture a frame, the two kinds taking turns: the timed
      // frames (which the end-to-end tests wait for) draw no more than they
      // did with one floor, and each picture is drawn in one go, as the
      // frame draws.
      if (m_OverlayFloorNext) {
        m_FloorWithOverlaySeconds += SecondsToDraw(scene_runs, queue.CollectOverlay());
        ++m_FloorWithOverlayFrames;
      } else {
        m_FloorSeconds += SecondsToDraw(scene_runs, {});
        ++m_FloorFrames;
      }
      m_OverlayFloorNext = !m_OverlayFloorNext;
      // The frame finds the camera's projection, whichever floor was drawn.
      scene.ApplyCameraProjection();
    }
  }
  // Building and drawing the floors count in no stage of the frame.
  m_LapStart = Clock::now();
  m_MeasuringSeconds += std::chrono::duration<double>(m_LapStart - measuring_start).count();
}

void CFrameTiming::RenderDone() {
  glFinish();
  m_RenderSeconds += LapSeconds();
}

void CFrameTiming::Presented(int screen) {
  m_SwapSeconds += LapSeconds();
  if (screen != m_Screen) {
    // Every report is of one screen; the frame that changed screens is not counted.
    m_Screen = screen;
    Restart();
    return;
  }
  if (++m_Frames < m_FramesPerReport) return;
  const double frames = m_Frames;
  std::printf(
      "frame timing: screen %d, %d frames, %d update steps: update %.3f ms/step, render %.3f ms/frame, "
      "swap %.3f ms/frame, floor %.3f ms/frame, floor with overlay %.3f ms/frame\n",
      m_Screen, m_Frames, m_Steps, m_Steps > 0 ? 1000.0 * m_UpdateSeconds / m_Steps : 0.0,
      1000.0 * m_RenderSeconds / frames, 1000.0 * m_SwapSeconds / frames,
      MillisecondsPerFrame(m_FloorSeconds, m_FloorFrames),
      MillisecondsPerFrame(m_FloorWithOverlaySeconds, m_FloorWithOverlayFrames));
  Restart();
}

void CFrameTiming::Restart() {
  m_Frames = 0;
  m_Steps = 0;
  m_FloorFrames = m_FloorWithOverlayFrames = 0;
  m_UpdateSeconds = m_RenderSeconds = m_SwapSeconds = m_FloorSeconds = m_FloorWithOverlaySeconds = 0.0;
}
