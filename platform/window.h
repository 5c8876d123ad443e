#pragma once
#include <cstddef>
#include <memory>

#include "platform/window_message.h"

namespace platform {

// The program's one window with its OpenGL context, as the main loop uses it.
class IWindow {
 public:
  virtual ~IWindow() = default;
  // Takes one pending event off the queue; false when none waits. Events the
  // engine ignores arrive as WM_NULL, the close request and any other quit
  // request (platform/quit_request.h) as WM_QUIT.
  virtual bool PeekMessage(WindowMessage& message) = 0;
  // True while the window is in the background and cannot be seen (minimised or hidden).
  virtual bool IsBackgroundAndHidden() const = 0;
  // Blocks until the next event arrives, leaving it queued, or a quit is requested.
  virtual void WaitMessage() = 0;
  virtual void SwapBuffers() = 0;
  // Whether the cursor lies in the client area, 0 <= x < width and 0 <= y < height.
  virtual bool IsCursorInClientArea() const = 0;
  // Shows the window, brings it to the front and gives it the keyboard focus.
  virtual void Raise() = 0;
  // Takes the window off the screen (around the update dialog); Raise shows it again.
  virtual void Hide() = 0;
  // Shows the picture (PNG bytes) as the window's icon; undecodable bytes leave the icon as it is.
  virtual void SetIcon(const unsigned char* png, size_t size) = 0;
};

// Starts the video system, once; a display that cannot be reached ends the
// program. Its start forks a helper (the session bus), so it comes before the
// program starts any thread: a child forked while another thread holds the
// allocator's lock would wait for it forever.
void StartVideoSystem();

// Creates the fixed-size, double-buffered window with a compatibility OpenGL
// context made current, starting the video system first when needed. A
// failure is reported and ends the program.
std::unique_ptr<IWindow> CreateMainWindow(const char* title, int width, int height);

// Asks the main loop to end through the orderly shutdown, as closing the window does.
void PostQuitMessage();

}  // namespace platform
