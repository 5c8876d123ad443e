#pragma once
#include <functional>
#include <memory>

#include "engine/application.h"
#include "engine/frame_timer.h"
#include "engine/frame_timing.h"
#include "platform/window.h"

// The process's one application manager: the window, the application and the
// fixed-step main loop.
class CApplicationManager {
 public:
  static constexpr int kWindowWidth = 1024;
  static constexpr int kWindowHeight = 768;
  static constexpr int kApplicationId = 1;

  static CApplicationManager& GetInstance();

  // Opens the window with its OpenGL context and sets the render state.
  void Initialize();
  // Creates the application registered under id 1 and starts it.
  void CreateApplication();
  // Runs the main loop until the application stops running.
  void Run();
  // Stops and releases the application, closes the window and exits with code 0.
  [[noreturn]] void Shutdown();

  // Runs one pass of the main loop: one window message, or one frame when none waits.
  void RunPass();
  // The window messages of input go to CInput; the rest are ignored.
  void WndProc(const platform::WindowMessage& message);

  const std::shared_ptr<IApplication>& GetApplication() const { return m_Application; }
  platform::IWindow* GetWindow() const { return m_Window.get(); }
  // Presents the back buffer outside the main loop (a screen's own waiting frame).
  void SwapBuffers() { m_Window->SwapBuffers(); }

 private:
  // The loop's tests put in another window and another clock (seconds).
  friend class CApplicationManagerTestPeer;

  CApplicationManager();
  void UpdateMouseInWindow();
  void RunFrame();

  std::shared_ptr<IApplication> m_Application;
  std::unique_ptr<platform::IWindow> m_Window;
  std::function<double()> m_Clock;
  CFrameTimer m_FrameTimer;
  std::unique_ptr<CFrameTiming> m_FrameTiming;  // only when a benchmark asks for it
};
