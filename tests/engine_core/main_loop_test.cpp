#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/application_manager.h"
#include "engine/input.h"
#include "engine/message_ids.h"

using namespace platform;

namespace {

std::vector<std::string> g_log;

class FakeWindow : public IWindow {
 public:
  bool PeekMessage(WindowMessage& message) override {
    if (queue.empty()) return false;
    message = queue.front();
    queue.pop_front();
    return true;
  }
  bool IsBackgroundAndHidden() const override { return hidden; }
  void WaitMessage() override { g_log.push_back("wait"); }
  void SwapBuffers() override { g_log.push_back("swap"); }
  bool IsCursorInClientArea() const override { return false; }
  void Raise() override {}
  void SetIcon(const unsigned char*, size_t) override {}

  std::deque<WindowMessage> queue;
  bool hidden = false;
};

// The application the loop drives in these tests; it also notes CInput's
// once-a-frame messages (the cursor is always outside the fake window).
class LoopTestApplication : public IApplication {
 public:
  void Init() override { Subscribe(CInput::GetInstance(), E_MOUSE_OUTSIDE, shared_from_this(), &IApplication::HandleMessage); }
  void Shutdown() override { Unsubscribe(CInput::GetInstance(), E_MOUSE_OUTSIDE, shared_from_this()); }
  void Render() override { g_log.push_back("render"); }
  void Update(float dt) override {
    EXPECT_FLOAT_EQ(dt, 1 / 60.0f);
    g_log.push_back("update");
  }
  void HandleMessage(MessagePtr message) override {
    if (message->id == E_MOUSE_OUTSIDE) g_log.push_back("input");
  }
};

REGISTER_APPLICATION(RegisterLoopTestApplication, 1, [] { return std::make_shared<LoopTestApplication>(); });

TEST(MainLoop, OneMessagePerPassThenFramesOfFixedSteps) {
  auto& manager = CApplicationManager::GetInstance();
  auto window = std::make_unique<FakeWindow>();
  FakeWindow* fake = window.get();
  manager.AttachWindow(std::move(window));
  std::deque<double> times = {0.0, 0.02, 0.52};
  manager.SetClock([&times] {
    const double t = times.front();
    times.pop_front();
    return t;
  });
  manager.CreateApplication();

  fake->queue = {{WM_MOUSEMOVE, 0, PackPoint(1, 1)}, {WM_KEYDOWN, 'A', 0}};
  manager.RunPass();
  manager.RunPass();
  EXPECT_TRUE(g_log.empty()) << "no frame runs while messages wait";

  manager.RunPass();
  EXPECT_EQ(g_log, (std::vector<std::string>{"input", "render", "swap"})) << "first frame: no step";
  g_log.clear();
  manager.RunPass();
  EXPECT_EQ(g_log, (std::vector<std::string>{"input", "update", "render", "swap"}));
  g_log.clear();
  manager.RunPass();
  EXPECT_EQ(g_log, (std::vector<std::string>{"input", "update", "update", "update", "update", "render", "swap"}));

  g_log.clear();
  fake->hidden = true;
  manager.RunPass();
  EXPECT_EQ(g_log, (std::vector<std::string>{"wait"})) << "a hidden background window waits";

  CInput::GetInstance().OnKeyUp('A');
  fake->queue = {{WM_QUIT, 0, 0}};
  manager.Run();
  EXPECT_FALSE(manager.GetApplication()->IsRunning()) << "the quit message ends the loop";
  manager.GetApplication()->Stop();
}

}  // namespace
