/*
 * Turns presses on the two scroll arrows, held mouse buttons, wheel notches and arrow keys into
 * scroll directions. Press records which arrow is held, and StepOf repeats that direction for each
 * held-button message. Wheel messages give a direction whether or not an arrow is held.
 */
#include "screens/base/scroll_arrows.h"

#include "engine/message_ids.h"
#include "platform/window_message.h"

std::optional<ScrollDirection> CScrollArrows::Press(const std::string& actor) {
  if (actor == "ScrollUpArrow") {
    m_ScrollUpHeld = true;
    return ScrollDirection::kUp;
  }
  if (actor == "ScrollDownArrow") {
    m_ScrollDownHeld = true;
    return ScrollDirection::kDown;
  }
  return std::nullopt;
}

std::optional<ScrollStep> CScrollArrows::StepOf(const CMessageData& message) const {
  switch (message.id) {
    // If both flags are set, up wins; with neither set, a held button scrolls nothing.
    case E_MOUSE_LB_HELD:
      if (m_ScrollUpHeld) return ScrollStep{ScrollDirection::kUp, false};
      if (m_ScrollDownHeld) return ScrollStep{ScrollDirection::kDown, false};
      return std::nullopt;
    case E_MOUSE_WHEEL_FORWARD:
      // Wheel steps carry true as their second field, and held-arrow steps carry false.
      return ScrollStep{ScrollDirection::kUp, true};
    case E_MOUSE_WHEEL_BACK:
      return ScrollStep{ScrollDirection::kDown, true};
    default:
      return std::nullopt;
  }
}

std::optional<ScrollDirection> ArrowKeyStep(int key) {
  if (key == platform::VK_UP) return ScrollDirection::kUp;
  if (key == platform::VK_DOWN) return ScrollDirection::kDown;
  return std::nullopt;
}
