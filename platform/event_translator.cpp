/*
 * Maps SDL input events onto Windows-style window messages. Translate switches on the event type:
 * keys go through VirtualKeyFromSdl, left presses through LeftPress, and window-system events
 * through NoteWindowSystemEvent. NoteWindowSystemEvent stores the X server's time of a left press
 * for the next LeftPress to use. The double-click state (time and position of the last press)
 * lives across calls, so events must arrive in the order SDL delivers them.
 */
#include "platform/event_translator.h"

#include <SDL_syswm.h>

#include <cstdlib>

namespace platform {

int VirtualKeyFromSdl(SDL_Keycode key) {
  // Letters map onto upper-case ASCII, e.g. SDLK_c gives 'A' + 2 = 'C'; digits map the same way.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  // Both ranges are contiguous, so SDLK_F5 gives VK_F1 + 4.
  if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
  // SDL numbers the keypad digits 1..9 then 0.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (key - SDLK_KP_1);
  static const struct {
    SDL_Keycode sdl;
    int vk;
  } kTable[] = {
      {SDLK_BACKSPACE, VK_BACK}, {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},
      {SDLK_KP_ENTER, VK_RETURN}, {SDLK_LSHIFT, VK_SHIFT},    {SDLK_RSHIFT, VK_SHIFT},
      {SDLK_LCTRL, VK_CONTROL},  {SDLK_RCTRL, VK_CONTROL},    {SDLK_ESCAPE, VK_ESCAPE},
      {SDLK_SPACE, VK_SPACE},    {SDLK_PAGEUP, VK_PRIOR},     {SDLK_PAGEDOWN, VK_NEXT},
      {SDLK_END, VK_END},        {SDLK_HOME, VK_HOME},        {SDLK_LEFT, VK_LEFT},
      {SDLK_UP, VK_UP},          {SDLK_RIGHT, VK_RIGHT},      {SDLK_DOWN, VK_DOWN},
      {SDLK_INSERT, VK_INSERT},  {SDLK_DELETE, VK_DELETE},    {SDLK_KP_0, VK_NUMPAD0},
      {SDLK_KP_MULTIPLY, VK_MULTIPLY}, {SDLK_KP_PLUS, VK_ADD}, {SDLK_KP_MINUS, VK_SUBTRACT},
      {SDLK_KP_PERIOD, VK_DECIMAL}, {SDLK_KP_DIVIDE, VK_DIVIDE}, {SDLK_EQUALS, VK_OEM_PLUS},
      {SDLK_COMMA, VK_OEM_COMMA}, {SDLK_MINUS, VK_OEM_MINUS}, {SDLK_PERIOD, VK_OEM_PERIOD},
  };
  // The search is linear and stops at the first match; left and right Shift, and left and right
  // Ctrl, fold to one code each.
  for (const auto& entry : kTable) {
    if (entry.sdl == key) return entry.vk;
  }
  // Translate drops a key that maps to 0.
  return 0;
}

void EventTranslator::NoteWindowSystemEvent(const SDL_SysWMmsg* message) {
  // Only X11 messages carry a press time; elsewhere LeftPress falls back to SDL's own timestamp.
  if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message->msg.x11.event;
  // The server's clock is 32 bits of milliseconds; differences wrap with it.
  if (event.type == ButtonPress && event.xbutton.button == Button1) {
    // Kept until the next LeftPress takes it.
    m_ServerPressTime = static_cast<uint32_t>(event.xbutton.time);
  }
}

// A double click is judged on the server's times where they are known, so
// that a frame slower than the double-click time cannot split one.
WindowMessage EventTranslator::LeftPress(const SDL_MouseButtonEvent& button) {
  const uint32_t time = m_ServerPressTime.value_or(button.timestamp);
  // Cleared so that a server time is never reused by a later press that came without one.
  m_ServerPressTime.reset();
  // Unsigned subtraction stays right across the wrap: a last time of 4294967290 and a new time of
  // 200 give 206, within the 500 ms limit.
  const bool is_double = m_HasLastPress && time - m_LastPressTime <= kDoubleClickMilliseconds &&
                         std::abs(button.x - m_LastPressX) <= kDoubleClickRadius &&
                         std::abs(button.y - m_LastPressY) <= kDoubleClickRadius;
  // A double click ends the pair: the next press starts a new one.
  m_HasLastPress = !is_double;
  m_LastPressTime = time;
  m_LastPressX = button.x;
  m_LastPressY = button.y;
  // The wparam is always 0: no button or modifier flags are reported.
  return {is_double ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, 0, PackPoint(button.x, button.y)};
}

std::optional<WindowMessage> EventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Keys with Alt are system keys that the program never sees.
      if ((event.key.keysym.mod & KMOD_ALT) != 0) return std::nullopt;
      const int key = VirtualKeyFromSdl(event.key.keysym.sym);
      // An unmapped key yields no message rather than a key code of 0.
      if (key == 0) return std::nullopt;
      return WindowMessage{event.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, static_cast<uintptr_t>(key), 0};
    }
    case SDL_MOUSEMOTION:
      return WindowMessage{WM_MOUSEMOVE, 0, PackPoint(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& button = event.button;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (button.button == SDL_BUTTON_LEFT) {
        if (down) return LeftPress(button);
        return WindowMessage{WM_LBUTTONUP, 0, PackPoint(button.x, button.y)};
      }
      if (button.button == SDL_BUTTON_RIGHT) {
        return WindowMessage{down ? WM_RBUTTONDOWN : WM_RBUTTONUP, 0, PackPoint(button.x, button.y)};
      }
      return std::nullopt;
    }
    case SDL_MOUSEWHEEL: {
      int delta = event.wheel.y;
      // A purely horizontal scroll has y of 0 and is dropped.
      if (delta == 0) return std::nullopt;
      // Negating a flipped delta restores the physical direction before the sign is taken.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      // Any nonzero scroll is one notch of 120 whatever its size; -120 becomes 0xFF88 as 16 bits
      // and 0xFF880000 in the high word.
      const uintptr_t packed = static_cast<uintptr_t>(static_cast<uint16_t>(delta > 0 ? 120 : -120)) << 16;
      return WindowMessage{WM_MOUSEWHEEL, packed, 0};
    }
    case SDL_QUIT:
      return WindowMessage{WM_QUIT, 0, 0};
    case SDL_SYSWMEVENT:
      // Produces no message itself; it only records the press time for the button event that
      // follows.
      NoteWindowSystemEvent(event.syswm.msg);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace platform
