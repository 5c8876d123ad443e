// A small application for driving the shell before the real one exists:
// it prints its life to stdout, quits by itself after
// KAVLEN_TEST_QUIT_AFTER_STEPS update steps when that is set, sends itself
// SIGTERM in update step KAVLEN_TEST_SIGTERM_IN_STEP (as a request that a quit
// ends would), and fails a fatal check in Init when KAVLEN_TEST_FATAL_IN_INIT=1.
#include <GL/gl.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/application.h"
#include "platform/fatal_check.h"
#include "platform/window.h"

namespace {

int SettingAsInt(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? 0 : std::atoi(value);
}

class CShellTestApplication : public IApplication {
 public:
  void Init() override {
    if (SettingAsInt("KAVLEN_TEST_FATAL_IN_INIT") == 1) platform::FatalCheck("test check in Init");
    m_QuitAfterSteps = SettingAsInt("KAVLEN_TEST_QUIT_AFTER_STEPS");
    m_SigtermInStep = SettingAsInt("KAVLEN_TEST_SIGTERM_IN_STEP");
    std::printf("test application started\n");
  }
  void Shutdown() override {
    std::printf("test application stopped after %d steps\n", m_Steps);
    if (m_Signalled) std::printf("after SIGTERM: %d steps, %d frames\n", m_StepsAfterSignal, m_FramesAfterSignal);
  }
  void Update(float) override {
    if (m_Signalled) ++m_StepsAfterSignal;
    if (m_SigtermInStep > 0 && m_Steps + 1 == m_SigtermInStep && !m_Signalled) {
      m_Signalled = true;
      raise(SIGTERM);
    }
    // The quit is read at the next pass, so a slow frame may still run a few
    // steps after the request: those are not counted.
    if (m_QuitAfterSteps > 0 && m_Steps == m_QuitAfterSteps) return;
    if (++m_Steps == m_QuitAfterSteps) platform::PostQuitMessage();
  }
  void Render() override {
    // No camera exists here, so only clear: the default would draw the scene.
    if (m_Frames++ == 0) std::printf("first frame\n");
    if (m_Signalled) ++m_FramesAfterSignal;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  void HandleMessage(MessagePtr) override {}

 private:
  int m_QuitAfterSteps = 0;
  int m_Steps = 0;
  int m_Frames = 0;
  int m_SigtermInStep = 0;
  bool m_Signalled = false;
  int m_StepsAfterSignal = 0;
  int m_FramesAfterSignal = 0;
};

REGISTER_APPLICATION(RegisterShellTestApplication, 1, [] { return std::make_shared<CShellTestApplication>(); });

}  // namespace
