/*
 * Maps a key code and the Ctrl state to a search action. Keypad digits are first rewritten to
 * '0'-'9'. Letters, digits and the space type themselves when Ctrl is up, and otherwise the first
 * matching entry of kBindings decides.
 */
#include "screens/browse/search_keys.h"

#include <cctype>

#include "platform/window_message.h"

namespace {

struct KeyBinding {
  int code;
  bool with_ctrl;
  SearchKeyAction action;
};
const KeyBinding kBindings[] = {
    {platform::VK_BACK, false, SearchKeyAction::kErase},
    {platform::VK_RETURN, false, SearchKeyAction::kChoose},
    {'V', true, SearchKeyAction::kPaste},
    {'v', true, SearchKeyAction::kPaste},
};

}  // namespace

SearchKey ReadSearchKey(int code, bool ctrl_down) {
  // Example: VK_NUMPAD0 + 3 becomes '3'.
  if (code >= platform::VK_NUMPAD0 && code <= platform::VK_NUMPAD9) code = code - platform::VK_NUMPAD0 + '0';
  // The bound below 256 keeps std::isalnum within the range it accepts.
  if (!ctrl_down && code < 256 && (std::isalnum(code) || code == platform::VK_SPACE)) {
    return {SearchKeyAction::kType, static_cast<char16_t>(code)};
  }
  for (const KeyBinding& binding : kBindings) {
    // Ctrl is needed where bound with it and changes nothing elsewhere.
    if (binding.code == code && (ctrl_down || !binding.with_ctrl)) return {binding.action, 0};
  }
  // Any unbound key gives kNone with no character.
  return {};
}
