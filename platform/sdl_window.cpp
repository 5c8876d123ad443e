#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/event_translator.h"
#include "platform/image_texture.h"
#include "platform/quit_request.h"
#include "platform/window.h"

namespace platform {

namespace {

// A display that is busy may refuse a connection now and take one a moment
// later, so the start is tried a few times before it counts as failed.
bool StartVideo() {
  constexpr int kAttempts = 3;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    if (attempt < kAttempts) {
      std::fprintf(stderr, "the video system did not start (%s); trying again\n", SDL_GetError());
      SDL_Delay(1000);
    }
  }
  return false;
}

[[noreturn]] void FailStartup(const char* what, const std::string& remedy = std::string()) {
  std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
  if (!remedy.empty()) std::fprintf(stderr, "%s\n", remedy.c_str());
  std::exit(1);
}

// SDL's error does not say which display it tried.
std::string DisplayRemedy() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    return "the program needs an X display: set DISPLAY to one (for instance DISPLAY=:0), "
           "or start it with ./run.sh, which runs it on a private Xvfb display when there is none";
  }
  return std::string("the X display that DISPLAY names (") + display +
         ") cannot be reached: start its X server or set DISPLAY to another one; "
         "with DISPLAY unset, ./run.sh runs the program on a private Xvfb display";
}

constexpr int kQuitLookMilliseconds = 250;

class SdlWindow : public IWindow {
 public:
  SdlWindow(const char* title, int width, int height) : m_Width(width), m_Height(height) {
    StartVideoSystem();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    m_Window = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (m_Window == nullptr) FailStartup("could not create the window");
    m_Context = SDL_GL_CreateContext(m_Window);
    if (m_Context == nullptr) FailStartup("could not create the OpenGL context");
    if (SDL_GL_MakeCurrent(m_Window, m_Context) != 0) FailStartup("could not make the OpenGL context current");
    // The X server's times of button presses, for double clicks.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    Raise();
  }

  ~SdlWindow() override {
    SDL_GL_MakeCurrent(m_Window, nullptr);
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_Quit();
  }

  bool PeekMessage(WindowMessage& message) override {
    if (QuitRequested()) {
      message = WindowMessage{WM_QUIT, 0, 0};
      return true;
    }
    SDL_Event event;
    // Window-system events only carry times for the translator; they take no
    // pass of the loop of their own.
    do {
      if (SDL_PollEvent(&event) == 0) return false;
      message = m_Translator.Translate(event).value_or(WindowMessage{});
    } while (event.type == SDL_SYSWMEVENT);
    return true;
  }

  bool IsBackgroundAndHidden() const override {
    const uint32_t flags = SDL_GetWindowFlags(m_Window);
    return (flags & SDL_WINDOW_INPUT_FOCUS) == 0 && (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }

  // A signal sets the quit request without an event: the wait looks at it
  // now and then.
  void WaitMessage() override {
    while (!QuitRequested() && SDL_WaitEventTimeout(nullptr, kQuitLookMilliseconds) == 0) {
    }
  }

  void SwapBuffers() override { SDL_GL_SwapWindow(m_Window); }

  bool IsCursorInClientArea() const override {
    int cursor_x = 0, cursor_y = 0, window_x = 0, window_y = 0;
    SDL_GetGlobalMouseState(&cursor_x, &cursor_y);
    SDL_GetWindowPosition(m_Window, &window_x, &window_y);
    const int x = cursor_x - window_x;
    const int y = cursor_y - window_y;
    return x >= 0 && x < m_Width && y >= 0 && y < m_Height;
  }

  void SetIcon(const unsigned char* png, size_t size) override {
    const std::optional<DecodedImage> image = DecodeImage({reinterpret_cast<const char*>(png), size});
    if (!image || image->channels != 4) return;  // the icon is our own RGBA artwork
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.get(), image->size.width,
                                                           image->size.height, 32, static_cast<int>(image->RowBytes()),
                                                           SDL_PIXELFORMAT_RGBA32);
    if (icon != nullptr) {
      SDL_SetWindowIcon(m_Window, icon);
      SDL_FreeSurface(icon);
    }
  }

  void Raise() override {
    SDL_ShowWindow(m_Window);
    SDL_RaiseWindow(m_Window);
  }

  void Hide() override { SDL_HideWindow(m_Window); }

 private:
  SDL_Window* m_Window = nullptr;
  SDL_GLContext m_Context = nullptr;
  EventTranslator m_Translator;
  int m_Width;
  int m_Height;
};

}  // namespace

void StartVideoSystem() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
  // No capture: a drag ends where the cursor leaves the window.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  // X11 only (SDL_VIDEODRIVER in the environment still chooses): when the
  // display cannot be reached, SDL would otherwise go on to drivers that
  // draw off screen, and the program would run with no window at all.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // SIGTERM and SIGINT are ours: besides ending the loop, they must end a
  // web request that keeps the main thread from it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  InstallQuitRequestHandling();
  if (!StartVideo()) FailStartup("could not start the video system", DisplayRemedy());
}

std::unique_ptr<IWindow> CreateMainWindow(const char* title, int width, int height) {
  return std::make_unique<SdlWindow>(title, width, height);
}

void PostQuitMessage() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

}  // namespace platform
