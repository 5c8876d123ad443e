#include "engine/application_manager.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/embedded_files.h"
#include "engine/game_state_manager.h"
#include "engine/input.h"
#include "engine/render_engine.h"
#include "engine/texture_manager.h"
#include "platform/clock.h"
#include "platform/quit_request.h"

namespace {

// Seconds since the first call, on the high-resolution counter.
double SecondsSinceFirstFrame() {
  static const uint64_t start = platform::PerformanceCounter();
  static const double frequency = static_cast<double>(platform::PerformanceFrequency());
  return static_cast<double>(platform::PerformanceCounter() - start) / frequency;
}

}  // namespace

CApplicationManager& CApplicationManager::GetInstance() {
  static CApplicationManager instance;
  return instance;
}

CApplicationManager::CApplicationManager() : m_Clock(SecondsSinceFirstFrame) {}

void CApplicationManager::Initialize() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // The pictures decode on a worker thread while the window and its context
  // are made; the video system starts before it (no thread may run then).
  platform::StartVideoSystem();
  CTextureManager::DecodeAhead();
  m_Window = platform::CreateMainWindow("Kavlen-qx", kWindowWidth, kWindowHeight);
  // Programs built without the compiled-in pictures keep the default icon.
  if (const CEmbeddedFile* icon = FindEmbeddedFile("icon.png")) m_Window->SetIcon(icon->data, icon->size);
  CRenderEngine::GetInstance().Init();
  m_FrameTiming = CFrameTiming::FromSettings();
}

void CApplicationManager::CreateApplication() {
  m_Application = CreateFromRegistry(ApplicationRegistry(), kApplicationId);
  m_Application->Start();
}

void CApplicationManager::Run() {
  while (m_Application->IsRunning()) RunPass();
}

void CApplicationManager::RunPass() {
  UpdateMouseInWindow();
  platform::WindowMessage message;
  if (m_Window->PeekMessage(message)) {
    if (message.message == platform::WM_QUIT) {
      m_Application->SetRunning(false);
    } else {
      WndProc(message);
    }
    return;
  }
  if (m_Window->IsBackgroundAndHidden()) {
    m_Window->WaitMessage();
    return;
  }
  RunFrame();
}

void CApplicationManager::WndProc(const platform::WindowMessage& message) {
  switch (message.message) {
    case platform::WM_KEYDOWN:
    case platform::WM_KEYUP:
    case platform::WM_MOUSEMOVE:
    case platform::WM_LBUTTONDOWN:
    case platform::WM_LBUTTONUP:
    case platform::WM_LBUTTONDBLCLK:
    case platform::WM_RBUTTONDOWN:
    case platform::WM_RBUTTONUP:
    case platform::WM_MOUSEWHEEL:
      CInput::GetInstance().HandleWindowMessage(message.message, message.wParam, message.lParam);
      break;
    default:
      break;
  }
}

void CApplicationManager::UpdateMouseInWindow() {
  CInput::GetInstance().SetCursorInside(m_Window->IsCursorInClientArea());
}

void CApplicationManager::RunFrame() {
  CFrameTiming* const timing = m_FrameTiming.get();
  const int steps = m_FrameTimer.Advance(m_Clock() - (timing ? timing->MeasuringSeconds() : 0.0));
  CInput::GetInstance().Update();
  if (timing) timing->StartFrame();
  for (int i = 0; i < steps && !platform::QuitRequested(); ++i) {
    m_Application->Update(static_cast<float>(CFrameTimer::kStep));
  }
  // A quit that came during the steps ended the request they waited on; what
  // that failure led to (an error page, a message) is never drawn.
  if (platform::QuitRequested()) {
    m_Application->SetRunning(false);
    return;
  }
  if (timing) {
    timing->UpdatesDone(steps);
    timing->DrawFloor();
  }
  m_Application->Render();
  if (timing) timing->RenderDone();
  m_Window->SwapBuffers();
  if (timing) timing->Presented(CGameStateManager::GetInstance().CurrentStateId());
}

void CApplicationManager::Shutdown() {
  m_Application->Stop();
  m_Application.reset();
  m_Window.reset();
  std::fflush(stdout);
  std::exit(0);
}
