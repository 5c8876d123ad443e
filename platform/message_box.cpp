/*
 * Shows modal SDL message boxes, parented to the window whose OpenGL context is current on the
 * calling thread. AskOkCancel builds one or two buttons and reports true only when SDL returns the
 * OK button's id.
 */
#include "platform/message_box.h"

#include <SDL.h>

#include <vector>

namespace platform {

namespace {

// Ids SDL hands back in pressed; only kOkButton is ever compared.
constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;

}  // namespace

void ShowMessageBox(const std::string& caption, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), SDL_GL_GetCurrentWindow());
}

bool AskOkCancel(const std::string& caption, const std::string& text, const std::string& ok_text,
                 const std::string& cancel_text) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  if (!cancel_text.empty()) {
    // The c_str pointers borrow from the caller's strings, which outlive the synchronous
    // SDL_ShowMessageBox call.
    buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancelButton, cancel_text.c_str()});
  }
  buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kOkButton, ok_text.c_str()});
  const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, SDL_GL_GetCurrentWindow(), caption.c_str(), text.c_str(),
                                  static_cast<int>(buttons.size()), buttons.data(), nullptr};
  // A value left at -1 matches neither id, so it reads as not OK.
  int pressed = -1;
  return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed == kOkButton;
}

}  // namespace platform
