/*
 * Translates window messages into published engine messages. Key messages update the key map and
 * publish the key code. Mouse messages store the cursor and publish it as a CVec2fParameter.
 * Update, run once a frame, republishes the keys still down, a held left button and a cursor
 * outside the window.
 */
#include "engine/input.h"

#include <cstdio>

#include "engine/message_ids.h"

using namespace platform;

CInput::CInput() : m_State(std::make_unique<InputState>()) {
  // This adds one publisher for each of the ids 0 to 15.
  for (int id : {0, 1, 2, 3, 5, 4, 6, 7, 12, 8, 9, 10, 11, 13, 14, 15}) AddPublisher(id);
}

CInput::~CInput() {
  std::printf("~CInput\n");
  ClearPublishers();
}

void CInput::SetCursor(intptr_t lParam) {
  m_State->cursor_x = PointX(lParam);
  m_State->cursor_y = PointY(lParam);
}

void CInput::PublishCursor(int id) {
  auto cursor = std::make_shared<CVector2D<float>>(static_cast<float>(m_State->cursor_x),
                                                   static_cast<float>(m_State->cursor_y));
  Publish(MakeMessage(id, nullptr, std::make_shared<CVec2fParameter>(cursor)));
}

void CInput::HandleWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case WM_KEYDOWN:
      OnKeyDown(static_cast<int>(wParam));
      break;
    case WM_KEYUP:
      OnKeyUp(static_cast<int>(wParam));
      break;
    case WM_MOUSEMOVE:
      // Any move counts as the cursor being inside. Only SetCursorInside clears the flag.
      m_CursorInside = true;
      SetCursor(lParam);
      PublishCursor(E_MOUSE_MOVE);
      break;
    case WM_LBUTTONDOWN:
      m_LeftHeld = true;
      m_CursorInside = true;
      SetCursor(lParam);
      PublishCursor(E_MOUSE_LB_CLICK);
      break;
    case WM_LBUTTONUP:
      m_LeftHeld = false;
      m_CursorInside = true;
      SetCursor(lParam);
      PublishCursor(E_MOUSE_LB_RELEASE);
      break;
    case WM_LBUTTONDBLCLK:
      // A double click carries no cursor and leaves the stored cursor unchanged.
      Publish(MakeMessage(E_MOUSE_LB_DBLCLICK));
      break;
    case WM_RBUTTONDOWN:
      // The right button changes neither m_LeftHeld nor m_CursorInside.
      SetCursor(lParam);
      PublishCursor(E_MOUSE_RB_CLICK);
      break;
    case WM_RBUTTONUP:
      SetCursor(lParam);
      PublishCursor(E_MOUSE_RB_RELEASE);
      break;
    case WM_MOUSEWHEEL:
      m_LeftHeld = false;
      m_CursorInside = true;
      // A delta of 0 counts as backward. The wheel also clears the held left button.
      Publish(MakeMessage(WheelDelta(wParam) > 0 ? E_MOUSE_WHEEL_FORWARD : E_MOUSE_WHEEL_BACK));
      break;
    default:
      break;
  }
}

void CInput::OnKeyDown(int key) {
  // A key's entry is made on its first press and never erased, so Update walks every key ever
  // pressed.
  m_State->key_states[key] = KEY_DOWN;
  Publish(MakeMessage(E_KEY_DOWN, nullptr, std::make_shared<CIntParameter>(std::make_shared<int>(key))));
}

void CInput::OnKeyUp(int key) {
  m_State->key_states[key] = KEY_UP;
  Publish(MakeMessage(E_KEY_UP, nullptr, std::make_shared<CIntParameter>(std::make_shared<int>(key))));
}

void CInput::Update() {
  for (const auto& [key, state] : m_State->key_states) {
    // E_KEY_HELD repeats every frame from a key's down message until its up message.
    if (state == KEY_DOWN) {
      Publish(MakeMessage(E_KEY_HELD, nullptr, std::make_shared<CIntParameter>(std::make_shared<int>(key))));
    }
  }
  if (m_LeftHeld) Publish(MakeMessage(E_MOUSE_LB_HELD));
  if (!m_CursorInside) Publish(MakeMessage(E_MOUSE_OUTSIDE));
}
