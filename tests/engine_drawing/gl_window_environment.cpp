#include <gtest/gtest.h>

#include "engine/application_manager.h"
#include "tests/engine_drawing/gl_driver_pin.h"

namespace {

// Opens the program's window and sets the render engine's state.
class GlWindowEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    drawing_test::PinGlDriver();
    CApplicationManager::GetInstance().Initialize();
  }
};

const auto* const g_window = ::testing::AddGlobalTestEnvironment(new GlWindowEnvironment);

}  // namespace
