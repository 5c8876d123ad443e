#pragma once
#include <map>
#include <memory>

#include "engine/publisher_manager.h"
#include "engine/singleton.h"
#include "platform/window_message.h"

// Turns the window's key and mouse messages into engine messages at once, and
// publishes the held-key, held-button and cursor-outside messages once a frame.
class CInput : public CSingleton<CInput>, public CPublisherManager {
 public:
  CInput();
  ~CInput() override;

  void HandleWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
  void OnKeyDown(int key);
  void OnKeyUp(int key);
  void Update();

  void SetCursorInside(bool inside) { m_CursorInside = inside; }
  bool IsCursorInside() const { return m_CursorInside; }
  bool IsLeftHeld() const { return m_LeftHeld; }
  int GetCursorX() const { return m_State->cursor_x; }
  int GetCursorY() const { return m_State->cursor_y; }

 private:
  enum KeyState { KEY_DOWN = 1, KEY_UP = 2 };
  struct InputState {
    std::map<int, int> key_states;  // a key enters at its first press and stays
    int cursor_x = 0;
    int cursor_y = 0;
  };

  void SetCursor(intptr_t lParam);
  void PublishCursor(int id);

  std::unique_ptr<InputState> m_State;
  bool m_LeftHeld = false;
  bool m_CursorInside = false;
};
