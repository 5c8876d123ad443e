// The program's start, cut short for the start benchmark. "splash": the
// program's own start up to its first splash frame on screen (fonts,
// textures, screens and all), then the process ends. "window": the process
// ends right after SDL and the OpenGL context have started.
#include <GL/gl.h>
#include <unistd.h>

#include <cstring>

#include "engine/actor.h"
#include "engine/application_manager.h"

int main(int argc, char** argv) {
  const bool splash = argc > 1 && std::strcmp(argv[1], "splash") == 0;
  CApplicationManager& manager = CApplicationManager::GetInstance();
  manager.Initialize();
  if (splash) {
    manager.CreateApplication();
    // The pass that enters the splash screen also draws and shows its frame.
    while (GetActorRegistry().count("SplashScreen") == 0) manager.RunPass();
  }
  glFinish();
  _exit(0);  // the figure ends with the frame, not with the teardown
}
