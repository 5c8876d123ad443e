#pragma once
#include "orbitapp/sprites.h"

// The small dialogs shown over a screen share one dark box and one button
// picture of "Sheet.png" (TexGenMethod 2).
inline constexpr AtlasRect kDialogBoxPicture = {1220, 1883, 1510, 2023};
inline constexpr AtlasRect kDialogButtonPicture = {1190, 1803, 1325, 1848};
inline constexpr int kDialogTexGenMethod = 2;
