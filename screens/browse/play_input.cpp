// The play screen's mouse, wheel, keys and sliders. Each handler reads the
// cursor that the input recorded last, not the message's own position.
#include <cmath>
#include <cstdio>

#include "engine/input.h"
#include "engine/message_ids.h"
#include "orbitapp/planet_component.h"
#include "platform/clock.h"
#include "platform/window_message.h"
#include "screens/base/message_box_keys.h"
#include "screens/browse/play_state.h"

namespace {

constexpr float kDragThreshold = 10.0f;  // pixels from the press before a drag moves the camera
constexpr float kDragDirectionDeadZone = 0.1f;
constexpr float kSpeedSliderStop = 0.05f;  // below this the orbits stand still
constexpr float kSpeedScale = 0.1f;
constexpr float kDistanceSliderScale = 8.0f, kDistanceSliderMin = 2.0f;

// Held keys by virtual-key code.
struct HeldKeyCommand {
  int key;
  void (CSarvane::*command)();
};
const HeldKeyCommand kHeldKeys[] = {
    {platform::VK_LEFT, &CSarvane::MoveLeft},      {platform::VK_UP, &CSarvane::MoveUp},
    {platform::VK_RIGHT, &CSarvane::MoveRight},    {platform::VK_DOWN, &CSarvane::MoveDown},
    {platform::VK_OEM_PLUS, &CSarvane::ZoomIn},    {platform::VK_OEM_MINUS, &CSarvane::ZoomOut},
};

}  // namespace

void CPlayState::HandleMessage(MessagePtr message) {
  CSarvane& app = App();
  const bool box_shown = app.m_MessageBoxShown != 0;
  switch (message->id) {
    case E_MOUSE_LB_CLICK:
      OnPress();
      break;
    case E_MOUSE_LB_DBLCLICK:
      if (!box_shown) OnDoubleClick();
      break;
    case E_MOUSE_LB_RELEASE:
      OnRelease();
      break;
    case E_MOUSE_MOVE:
      OnDrag();
      break;
    case E_MOUSE_WHEEL_FORWARD:
      if (!box_shown) app.ZoomIn();
      break;
    case E_MOUSE_WHEEL_BACK:
      if (!box_shown) app.ZoomOut();
      break;
    case E_MOUSE_OUTSIDE:
      m_DragArmed = 0;
      m_DeselectPending = 0;
      m_DragLastX = m_DragLastY = 0;
      break;
    case E_KEY_DOWN:
      CloseMessageBoxOnEnter(app, *ReadParameter<CIntParameter>(*message, "Invalid Param"));
      break;
    case E_KEY_HELD:
      if (!box_shown) OnKeyHeld(*ReadParameter<CIntParameter>(*message, "Invalid Param"));
      break;
    case E_ACTOR_SELECTED:
      ReadParameter<CVec2fParameter>(*message, "Invalid Param");
      OnActorSelected(message->sender->GetName());
      break;
    case E_SLIDER_MOVED:
      if (!box_shown) {
        OnSliderMoved(message->sender->GetName(), *ReadParameter<CFloatParameter>(*message, "Invalid Param"));
      }
      break;
    default:
      break;
  }
}

void CPlayState::OnPress() {
  m_DragArmed = 0;
  m_DeselectPending = 0;
  m_PlanetClicked = 0;
  if (!CursorInSceneArea()) return;
  const CInput& input = CInput::GetInstance();
  m_DragPressX = input.GetCursorX();
  m_DragPressY = input.GetCursorY();
  std::printf("E_MOUSE_LB_CLICK: %f, %f\n", static_cast<double>(m_DragPressX), static_cast<double>(m_DragPressY));
  m_DragArmed = 1;
}

// One camera step per axis and message, in the direction the cursor moved
// since the last step (from the window's corner for the first step).
void CPlayState::OnDrag() {
  if (!m_DragArmed) return;
  const CInput& input = CInput::GetInstance();
  const float x = static_cast<float>(input.GetCursorX());
  const float y = static_cast<float>(input.GetCursorY());
  float dx = x - static_cast<float>(m_DragLastX);
  float dy = y - static_cast<float>(m_DragLastY);
  const float length = std::hypot(dx, dy);
  if (length > 0.0f) {
    dx /= length;
    dy /= length;
  }
  if (std::hypot(x - static_cast<float>(m_DragPressX), y - static_cast<float>(m_DragPressY)) < kDragThreshold) return;

  CSarvane& app = App();
  if (dx > kDragDirectionDeadZone) {
    app.MoveLeft();
  } else if (dx < -kDragDirectionDeadZone) {
    app.MoveRight();
  }
  if (dy > kDragDirectionDeadZone) {
    app.MoveUp();
  } else if (dy < -kDragDirectionDeadZone) {
    app.MoveDown();
  }
  m_DragLastX = static_cast<int>(x);
  m_DragLastY = static_cast<int>(y);
  m_DeselectPending = 0;
  m_Dragged = 1;
  if (app.m_SelectedPlanet) app.m_PickCandidates.clear();
}

void CPlayState::OnRelease() {
  m_DragLastX = m_DragLastY = 0;
  m_DragArmed = 0;
  if (m_Dragged) {
    m_PlanetClicked = 0;
    m_DeselectPending = 0;
    m_Dragged = 0;
    m_ActorClicked = 0;
  } else if (m_ActorClicked) {
    m_DeselectPending = 0;
    m_Dragged = 0;
    m_ActorClicked = 0;
    if (m_PlanetClicked) CompletePick();
  } else if (!CursorInSceneArea()) {
    // A release over the bars or panels is no click on the scene.
  } else if (m_DoubleClicked) {
    m_DoubleClicked = 0;
    m_DeselectPending = 0;
  } else {
    m_LastClickTime = platform::MonotonicMilliseconds();
    m_DeselectPending = 1;
  }
}

// It arrives between the first click's release and the second release, so it
// cancels the first click's deselect.
void CPlayState::OnDoubleClick() {
  if (!CursorInSceneArea()) return;
  m_DeselectPending = 0;
  m_DoubleClicked = 1;
  m_PlanetClicked = 0;
  App().ZoomReset();
}

void CPlayState::OnKeyHeld(int key) {
  for (const HeldKeyCommand& held : kHeldKeys) {
    if (held.key == key) (App().*held.command)();
  }
}

void CPlayState::OnSliderMoved(const std::string& slider, float value) {
  m_ActorClicked = 1;
  m_DeselectPending = 0;
  CSarvane& app = App();
  if (slider == "SizeSlider") {
    app.m_MinSizeFilter = value * app.m_MaxPlanetSize;
    app.ApplyFilters();
  } else if (slider == "DistanceSlider") {
    app.m_MinDistanceFilter = value * kDistanceSliderScale + kDistanceSliderMin;
    app.ApplyFilters();
  } else if (slider == "SpeedSlider") {
    OrbitSpeedFactor = (value < kSpeedSliderStop ? 0.0f : value) * kSpeedScale;
  }
}
