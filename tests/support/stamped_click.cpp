// Sends a window a left click as the X server delivers one, its press and
// release stamped with the given server time in milliseconds. The program
// judges a double click on these times, so two such clicks make one however
// far apart a test sends them. Usage: kavlen_stamped_click WINDOW_ID X Y TIME
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s WINDOW_ID X Y TIME\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  XEvent event{};
  event.xbutton.type = ButtonPress;
  event.xbutton.window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  event.xbutton.root = DefaultRootWindow(display);
  event.xbutton.time = static_cast<Time>(std::strtoul(argv[4], nullptr, 0));
  // The window lies at the screen's top-left corner (Xvfb has no window manager).
  event.xbutton.x = event.xbutton.x_root = std::atoi(argv[2]);
  event.xbutton.y = event.xbutton.y_root = std::atoi(argv[3]);
  event.xbutton.button = Button1;
  event.xbutton.same_screen = True;
  // With no event mask the window's own client, the program, receives it.
  XSendEvent(display, event.xbutton.window, False, NoEventMask, &event);
  event.xbutton.type = ButtonRelease;
  event.xbutton.state = Button1Mask;
  XSendEvent(display, event.xbutton.window, False, NoEventMask, &event);
  XCloseDisplay(display);
  return 0;
}
