#pragma once
// Keys, the wheel and drags as a user works them, sent with xdotool to the
// test's display. Left presses go through RoadProgram, which keeps two clicks
// on one spot apart.
#include <string>
#include <vector>

#include "tests/road/screen_pixels.h"

// A key held for two frames: keydown, 50 ms, keyup.
void PressKey(const std::string& key);
void KeyDown(const std::string& key);
void KeyUp(const std::string& key);
// xdotool key names ("Down Down Return"), typed one after another.
void Keys(const std::string& keys);
// ASCII text as typed on the keyboard.
void Type(const std::string& text);

void Click(Point at);

// Mouse buttons 4 and 5 are the wheel's forward and back.
constexpr int kWheelForward = 4, kWheelBack = 5;
// Turns the wheel, over the scene unless told where.
void Wheel(int button, int times, Point over = {512, 300});

// A press at the first point, moves through the others, a release at the last.
void Drag(const std::vector<Point>& path);
