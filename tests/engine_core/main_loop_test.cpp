/*
 * Drives CApplicationManager's main loop with a fake window and a scripted clock, and checks a
 * shared log to see what each pass did. The test peer swaps in the window and the clock before
 * CreateApplication is called. In these tests a RunPass either takes one waiting message, waits
 * when the window is hidden in the background, or runs a frame of fixed 1/60 s updates followed by
 * a render and a swap. The second test feeds times near 2^20 s to check that the update count does
 * not depend on float rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/application_manager.h"
#include "engine/input.h"
#include "engine/message_ids.h"

using namespace platform;

// The main loop's test seams: a fake window and a clock of the test's own.
class CApplicationManagerTestPeer {
 public:
  static void AttachWindow(CApplicationManager& manager, std::unique_ptr<IWindow> window) {
    manager.m_Window = std::move(window);
  }
  static void SetClock(CApplicationManager& manager, std::function<double()> seconds) {
    manager.m_Clock = std::move(seconds);
  }
};

namespace {

// Shared by the fake window and the application, so one vector records the order of waits, inputs,
// updates, renders and swaps.
std::vector<std::string> g_log;

class FakeWindow : public IWindow {
 public:
  // Hands out one queued message per call and returns false once the queue is empty, which is when
  // the loop may run a frame.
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
  void Hide() override {}
  void SetIcon(const unsigned char*, size_t) override {}

  std::deque<WindowMessage> queue;
  bool hidden = false;
};

// The application the loop drives in these tests; it also notes CInput's
// once-a-frame messages (the cursor is always outside the fake window).
class LoopTestApplication : public IApplication {
 public:
  // shared_from_this needs the application to be owned by a shared_ptr, which the registered
  // factory's make_shared provides.
  void Init() override { Subscribe(CInput::GetInstance(), E_MOUSE_OUTSIDE, shared_from_this(), &IApplication::HandleMessage); }
  void Shutdown() override { Unsubscribe(CInput::GetInstance(), E_MOUSE_OUTSIDE, shared_from_this()); }
  void Render() override { g_log.push_back("render"); }
  void Update(float dt) override {
    // Every update gets the fixed step, however far the clock moved.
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
  CApplicationManagerTestPeer::AttachWindow(manager, std::move(window));
  // One reading per frame: the first frame only starts the clock, 0.02 s gives one 1/60 s step
  // with about 0.0033 s left over, and the jump to 0.52 s runs four steps rather than the thirty
  // it would hold.
  std::deque<double> times = {0.0, 0.02, 0.52};
  CApplicationManagerTestPeer::SetClock(manager, [&times] {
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
  // Once the window is hidden in the background, the pass waits for a message and draws nothing.
  fake->hidden = true;
  manager.RunPass();
  EXPECT_EQ(g_log, (std::vector<std::string>{"wait"})) << "a hidden background window waits";

  // Releases the key that the WM_KEYDOWN above pressed.
  CInput::GetInstance().OnKeyUp('A');
  fake->queue = {{WM_QUIT, 0, 0}};
  // Run keeps making passes until the queued WM_QUIT stops the application.
  manager.Run();
  EXPECT_FALSE(manager.GetApplication()->IsRunning()) << "the quit message ends the loop";
  manager.GetApplication()->Stop();
}

TEST(MainLoop, TwelveDaysUpEveryFrameOneSixtiethApartRunsOneStep) {
  // Near 2^20 s a 32-bit float clock moves in steps of 1/16 s: frames would
  // run 0 or 3 updates each instead of one.
  auto& manager = CApplicationManager::GetInstance();
  CApplicationManagerTestPeer::AttachWindow(manager, std::make_unique<FakeWindow>());
  // Twelve days is 1,036,800 s, just under 2^20 = 1,048,576 s.
  const double start = 12 * 24 * 3600.0;
  int frame = 0;
  CApplicationManagerTestPeer::SetClock(manager, [&frame, start] {
    // Half a step behind the frame, so that rounding never decides a step.
    return frame == 0 ? start : start + 1 / 120.0 + (frame - 1) / 60.0;
  });
  manager.CreateApplication();
  // Frame 0 reads start and frame 1 reads start + 1/120, half a step, so no update runs yet and
  // half a step is carried over.
  for (frame = 0; frame < 2; ++frame) manager.RunPass();
  std::vector<int> updates_per_frame;
  // From frame 2 on, each reading is 1/60 s past the last, so the carried time reaches 1.5 steps,
  // one update runs and half a step is left over: exactly one update per frame for 120 frames.
  for (; frame < 122; ++frame) {
    g_log.clear();
    manager.RunPass();
    updates_per_frame.push_back(static_cast<int>(std::count(g_log.begin(), g_log.end(), "update")));
  }
  EXPECT_EQ(updates_per_frame, std::vector<int>(120, 1));
  manager.GetApplication()->Stop();
}

}  // namespace
