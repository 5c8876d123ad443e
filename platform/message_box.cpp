#include "platform/message_box.h"

#include <SDL.h>

namespace platform {

void ShowMessageBox(const std::string& caption, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), SDL_GL_GetCurrentWindow());
}

}  // namespace platform
