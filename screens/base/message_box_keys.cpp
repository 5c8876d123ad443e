/*
 * Closes the message box when Enter is pressed while it is shown; other keys are ignored.
 */
#include "screens/base/message_box_keys.h"

#include "platform/window_message.h"

void CloseMessageBoxOnEnter(CSarvane& app, int key) {
  if (key == platform::VK_RETURN && app.m_MessageBoxShown) app.HideMessageBox();
}
