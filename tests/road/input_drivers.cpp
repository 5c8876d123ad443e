/*
 * Turns test actions into xdotool command lines and runs them through RunCommand: held and tapped
 * keys, typed text, wheel turns and drags. Presses that begin a drag go through
 * RoadProgram::Press, which gets the rest of the xdotool steps to send after the press.
 */
#include "tests/road/input_drivers.h"

#include "tests/road/road_program.h"
#include "tests/support/child_process.h"

// 60 frames a second: 50 ms covers two of them.
void PressKey(const std::string& key) { RunCommand("xdotool keydown " + key + " sleep 0.05 keyup " + key); }
void KeyDown(const std::string& key) { RunCommand("xdotool keydown " + key); }
void KeyUp(const std::string& key) { RunCommand("xdotool keyup " + key); }
void Keys(const std::string& keys) { RunCommand("xdotool key --delay 80 " + keys); }
void Type(const std::string& text) { RunCommand("xdotool type --delay 80 '" + text + "'"); }

void Click(Point at) { RoadProgram::Click(at.x, at.y); }

void Wheel(int button, int times, Point over) {
  // For example, Wheel(5, 20, {500, 400}) runs "xdotool mousemove 500 400 click --repeat 20
  // --delay 50 5".
  RunCommand("xdotool mousemove " + std::to_string(over.x) + " " + std::to_string(over.y) + " click --repeat " +
             std::to_string(times) + " --delay 50 " + std::to_string(button));
}

void Drag(const std::vector<Point>& path) {
  // The press happens at path[0]; each later point adds a move and a 30 ms pause, and the release
  // comes last.
  std::string moves = "sleep 0.05";
  for (size_t i = 1; i < path.size(); ++i) {
    moves += " mousemove " + std::to_string(path[i].x) + " " + std::to_string(path[i].y) + " sleep 0.03";
  }
  RoadProgram::Press(path.front().x, path.front().y, moves + " mouseup 1");
}
