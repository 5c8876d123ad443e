#pragma once
#include <optional>
#include <string>

#include "engine/message_data.h"
#include "screens/base/scroll_list.h"

// A list's step and what asked for it.
struct ScrollStep {
  ScrollDirection direction;
  bool by_wheel;  // a wheel notch rather than a held arrow
};

// The input that steps a list: the scroll bar's arrows ("ScrollUpArrow",
// "ScrollDownArrow"), the wheel and the Up and Down keys. A pressed arrow
// stays held, and steps the list on every frame the left button stays down,
// until the screen lets it go.
class CScrollArrows {
 public:
  // Holds the arrow the pressed actor is and says which; none for any other
  // actor (an arrow held already stays held).
  std::optional<ScrollDirection> Press(const std::string& actor);
  void Release() { m_ScrollUpHeld = m_ScrollDownHeld = false; }
  bool AnyHeld() const { return m_ScrollUpHeld || m_ScrollDownHeld; }
  // The step of the held arrow (the upper one first) while the left button
  // is held, or of a wheel notch; none for any other message.
  std::optional<ScrollStep> StepOf(const CMessageData& message) const;

 private:
  bool m_ScrollUpHeld = false;
  bool m_ScrollDownHeld = false;
};

// The step an arrow key asks for; none for any other key.
std::optional<ScrollDirection> ArrowKeyStep(int key);
