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

void CFrameTiming::DrawFloor() {
  const Clock::time_point measuring_start = Clock::now();
  const CSceneManager& scene = CSceneManager::GetInstance();
  if (scene.HasActiveCamera()) {
    const std::vector<CDrawRun> runs = CRenderQueue::GetInstance().CollectScene();
    if (!runs.empty()) {
      glFinish();
      const Clock::time_point start = Clock::now();
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      scene.ApplyCameraProjection();
      for (const CDrawRun& run : runs) SubmitToOpenGL(run);
      glFinish();
      m_FloorSeconds += std::chrono::duration<double>(Clock::now() - start).count();
      ++m_FloorFrames;
    }
  }
  // Building and drawing the floor count in no stage of the frame.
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
      "swap %.3f ms/frame, floor %.3f ms/frame\n",
      m_Screen, m_Frames, m_Steps, m_Steps > 0 ? 1000.0 * m_UpdateSeconds / m_Steps : 0.0,
      1000.0 * m_RenderSeconds / frames, 1000.0 * m_SwapSeconds / frames,
      m_FloorFrames > 0 ? 1000.0 * m_FloorSeconds / m_FloorFrames : 0.0);
  Restart();
}

void CFrameTiming::Restart() {
  m_Frames = 0;
  m_Steps = 0;
  m_FloorFrames = 0;
  m_UpdateSeconds = m_RenderSeconds = m_SwapSeconds = m_FloorSeconds = 0.0;
}
