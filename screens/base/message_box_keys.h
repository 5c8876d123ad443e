#pragma once
#include "orbitapp/sarvane.h"

// Enter closes the message box shown over a screen, as its OK button does.
void CloseMessageBoxOnEnter(CSarvane& app, int key);
