#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/application_manager.h"
#include "platform/allocator_settings.h"
#include "platform/settings.h"

int main() {
  platform::ChooseAllocatorSettings();
  // Diagnostics are read line by line (tests, logs), so flush each line.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  CApplicationManager& manager = CApplicationManager::GetInstance();
  // Read once while no other thread runs: the secret settings leave the
  // environment here, so that no child process (the browser opener) inherits them.
  // Every required setting is checked before the window opens; the missing
  // ones are named together.
  if (!platform::CheckRequiredSettings(platform::ProcessSettings())) return EXIT_FAILURE;
  manager.Initialize();
  manager.CreateApplication();
  manager.Run();
  manager.Shutdown();
}
