#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/window_message.h"

struct SDL_SysWMmsg;

namespace platform {

// Turns SDL events into the window messages the engine takes: virtual-key
// codes, double clicks as the second press, vertical wheel only, nothing for
// keys pressed with Alt.
class EventTranslator {
 public:
  static constexpr uint32_t kDoubleClickMilliseconds = 500;
  static constexpr int kDoubleClickRadius = 2;

  // The message for an input event; nothing for events the engine ignores.
  std::optional<WindowMessage> Translate(const SDL_Event& event);

 private:
  WindowMessage LeftPress(const SDL_MouseButtonEvent& button);
  // SDL stamps its events when it reads them, which after a slow frame is
  // long after the press; the X server's own time of a left press comes in
  // the window-system event queued just before SDL's button event.
  void NoteWindowSystemEvent(const SDL_SysWMmsg* message);

  std::optional<uint32_t> m_ServerPressTime;

  bool m_HasLastPress = false;
  uint32_t m_LastPressTime = 0;
  int m_LastPressX = 0;
  int m_LastPressY = 0;
};

// The virtual-key code of an SDL key; 0 for a key the program has no code for.
int VirtualKeyFromSdl(SDL_Keycode key);

}  // namespace platform
