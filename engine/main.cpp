#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/application_manager.h"
#include "engine/texture_manager.h"
#include "platform/allocator_settings.h"

int main() {
  platform::ChooseAllocatorSettings();
  // Diagnostics are read line by line (tests, logs), so flush each line.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // The pictures decode on a worker thread while the window and its context start.
  CTextureManager::GetInstance().DecodeAhead();
  CApplicationManager& manager = CApplicationManager::GetInstance();
  manager.Initialize();
  manager.CreateApplication();
  manager.Run();
  manager.Shutdown();
}
