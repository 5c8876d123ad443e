/*
 * Tests input in two stages. EventTranslator turns SDL events into window-style messages: virtual
 * key codes in wParam, packed points in lParam, and double clicks judged by distance and time,
 * preferring the X server's press times when SDL passes them on. CInput is a singleton that sends
 * each message by id to subscribers and tracks held keys, the left button and whether the cursor
 * is inside. On Update it reports what is still held. The InputMessages fixture subscribes a
 * recorder to ids 0 to 15 and releases everything afterwards, because the singleton's state
 * outlives each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/message_ids.h"
#include "platform/event_translator.h"

// Last: Xlib's macros (None, Bool) clash with gtest's names.
#include <SDL_syswm.h>

using namespace platform;

namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  // Zero-initialised, so every field the translator might read but the test does not set is zero.
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  return event;
}

SDL_Event ButtonEvent(Uint32 type, Uint8 button, int x, int y, Uint32 time) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  event.button.timestamp = time;
  return event;
}

// The X server's record of a left press, as SDL passes it on just before its
// own button event.
struct ServerPress {
  // event.syswm.msg points at this object's own message, so the event is valid only while this
  // object lives.
  explicit ServerPress(Time time) {
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event.type = ButtonPress;
    message.msg.x11.event.xbutton.button = Button1;
    message.msg.x11.event.xbutton.time = time;
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &message;
  }
  SDL_SysWMmsg message{};
  SDL_Event event{};
};

SDL_Event WheelEvent(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.x = x;
  event.wheel.y = y;
  return event;
}

TEST(EventTranslation, KeysBecomeVirtualKeyCodes) {
  const struct {
    SDL_Keycode sdl;
    int vk;
  } cases[] = {
      {SDLK_a, 65},       {SDLK_z, 90},      {SDLK_0, 48},        {SDLK_9, 57},       {SDLK_KP_0, 96},
      {SDLK_KP_1, 97},    {SDLK_KP_9, 105},  {SDLK_KP_DIVIDE, 111}, {SDLK_F1, 112},   {SDLK_F12, 123},
      {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},    {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13}, {SDLK_LSHIFT, 16},
      {SDLK_RSHIFT, 16},  {SDLK_LCTRL, 17},  {SDLK_SPACE, 32},    {SDLK_LEFT, 37},    {SDLK_UP, 38},
      {SDLK_RIGHT, 39},   {SDLK_DOWN, 40},   {SDLK_EQUALS, 187},  {SDLK_MINUS, 189},
  };
  EventTranslator translator;
  for (const auto& c : cases) {
    auto down = translator.Translate(KeyEvent(SDL_KEYDOWN, c.sdl));
    auto up = translator.Translate(KeyEvent(SDL_KEYUP, c.sdl));
    // Stops at the first key that fails to translate and names it.
    ASSERT_TRUE(down && up) << SDL_GetKeyName(c.sdl);
    EXPECT_EQ(down->message, WM_KEYDOWN);
    EXPECT_EQ(up->message, WM_KEYUP);
    EXPECT_EQ(static_cast<int>(down->wParam), c.vk) << SDL_GetKeyName(c.sdl);
  }
}

TEST(EventTranslation, DroppedEvents) {
  EventTranslator translator;
  // Either Alt key makes a key press drop out.
  EXPECT_FALSE(translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_F4, KMOD_LALT))) << "Alt combinations are system keys";
  EXPECT_FALSE(translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_a, KMOD_RALT)));
  EXPECT_FALSE(translator.Translate(WheelEvent(1, 0))) << "horizontal wheel";
  EXPECT_FALSE(translator.Translate(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 5, 0)));
}

TEST(EventTranslation, WheelAndButtons) {
  EventTranslator translator;
  auto forward = translator.Translate(WheelEvent(0, 1));
  auto back = translator.Translate(WheelEvent(0, -2));
  ASSERT_TRUE(forward && back);
  EXPECT_EQ(forward->message, WM_MOUSEWHEEL);
  // Only the sign follows the wheel's y; the magnitude is not checked.
  EXPECT_GT(WheelDelta(forward->wParam), 0);
  EXPECT_LT(WheelDelta(back->wParam), 0);

  auto right = translator.Translate(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 200, 0));
  ASSERT_TRUE(right);
  EXPECT_EQ(right->message, WM_RBUTTONDOWN);
  EXPECT_EQ(PointX(right->lParam), 300);
  EXPECT_EQ(PointY(right->lParam), 200);
}

TEST(EventTranslation, SecondPressNearbyAndSoonIsADoubleClick) {
  const struct {
    const char* name;
    int dx, dy;
    Uint32 dt;
    uint32_t second;
  } cases[] = {
      {"same place, soon", 0, 0, 100, WM_LBUTTONDBLCLK},
      {"2 px away", 2, -2, 100, WM_LBUTTONDBLCLK},
      {"3 px away", 3, 0, 100, WM_LBUTTONDOWN},
      {"too late", 0, 0, 600, WM_LBUTTONDOWN},
  };
  for (const auto& c : cases) {
    EventTranslator translator;
    std::vector<uint32_t> messages;
    const SDL_Event events[] = {
        ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100, 1000),
        ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100, 1050),
        ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100 + c.dx, 100 + c.dy, 1000 + c.dt),
    };
    for (const SDL_Event& event : events) messages.push_back(translator.Translate(event)->message);
    EXPECT_EQ(messages, (std::vector<uint32_t>{WM_LBUTTONDOWN, WM_LBUTTONUP, c.second})) << c.name;
  }
  // A third press after a double click starts a new pair.
  EventTranslator translator;
  // Presses at 0 and 100 ms make a double click, so the press at 200 ms is a plain press even
  // though it is close in time and place.
  for (Uint32 t : {0u, 100u}) translator.Translate(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 9, 9, t));
  EXPECT_EQ(translator.Translate(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 9, 9, 200))->message,
            WM_LBUTTONDOWN);
}

TEST(EventTranslation, TheServersPressTimesDecideADoubleClickOverTheTimesOfReading) {
  const struct {
    const char* name;
    Uint32 read_gap;
    Time first_press, second_press;
    uint32_t second;
  } cases[] = {
      {"pressed soon, read after a slow frame", 700, 5000, 5080, WM_LBUTTONDBLCLK},
      {"pressed late, read together", 10, 5000, 5600, WM_LBUTTONDOWN},
      {"across the server clock's wrap", 700, 0xFFFFFFE0u, 0x30, WM_LBUTTONDBLCLK},
  };
  for (const auto& c : cases) {
    EventTranslator translator;
    const ServerPress presses[] = {ServerPress(c.first_press), ServerPress(c.second_press)};
    const Uint32 reads[] = {1000, 1000 + c.read_gap};
    std::vector<uint32_t> messages;
    for (int i = 0; i < 2; ++i) {
      // The server's record produces no message of its own; it is used by the SDL button event
      // that follows it.
      EXPECT_FALSE(translator.Translate(presses[i].event).has_value()) << c.name;
      messages.push_back(
          translator.Translate(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 50, reads[i]))->message);
    }
    EXPECT_EQ(messages, (std::vector<uint32_t>{WM_LBUTTONDOWN, c.second})) << c.name;
  }
}

// Records every input message as "id" or "id:param".
struct InputRecorder {
  void OnMessage(MessagePtr message) {
    std::string entry = std::to_string(message->id);
    if (message->parameter && message->parameter->GetType() == PARAM_INT) {
      entry += ":" + std::to_string(*ReadParameter<CIntParameter>(*message, "Invalid Param"));
    }
    log.push_back(entry);
  }
  std::vector<std::string> log;
};

class InputMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder = std::make_shared<InputRecorder>();
    for (int id = 0; id <= 15; ++id) Subscribe(input, id, recorder, &InputRecorder::OnMessage);
  }
  void TearDown() override {
    UnsubscribeAll(input, recorder);
    // Leave no key or button held for the next test.
    for (int key : {16, 65, 90}) input.OnKeyUp(key);
    // Also clears the held left button, which the key releases do not.
    input.HandleWindowMessage(WM_LBUTTONUP, 0, 0);
  }
  CInput& input = CInput::GetInstance();
  std::shared_ptr<InputRecorder> recorder;
};

TEST_F(InputMessages, HeldKeysInAscendingOrderThenButtonThenOutside) {
  input.HandleWindowMessage(WM_KEYDOWN, 90, 0);
  input.HandleWindowMessage(WM_KEYDOWN, 16, 0);
  input.HandleWindowMessage(WM_KEYDOWN, 65, 0);
  input.HandleWindowMessage(WM_KEYUP, 65, 0);
  input.HandleWindowMessage(WM_LBUTTONDOWN, 0, PackPoint(10, 20));
  // Cleared after the presses, so only what Update reports is compared: keys 16 then 90 in
  // ascending order despite the press order, then the held left button, then the cursor being
  // outside.
  recorder->log.clear();
  input.SetCursorInside(false);
  input.Update();
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"15:16", "15:90", "3", "12"}));
}

TEST_F(InputMessages, DoubleClickSequenceAndLeftHeld) {
  input.SetCursorInside(true);
  input.HandleWindowMessage(WM_LBUTTONDOWN, 0, PackPoint(10, 20));
  EXPECT_TRUE(input.IsLeftHeld());
  input.HandleWindowMessage(WM_LBUTTONUP, 0, PackPoint(10, 20));
  input.HandleWindowMessage(WM_LBUTTONDBLCLK, 0, PackPoint(10, 20));
  EXPECT_FALSE(input.IsLeftHeld()) << "held only between the first press and release";
  input.HandleWindowMessage(WM_LBUTTONUP, 0, PackPoint(10, 20));
  // Down, up, double click, up: the double-click message does not set the left button held again.
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"0", "2", "1", "2"}));
  EXPECT_EQ(input.GetCursorX(), 10);
  EXPECT_EQ(input.GetCursorY(), 20);
}

TEST_F(InputMessages, WheelEndsLeftHeld) {
  input.HandleWindowMessage(WM_LBUTTONDOWN, 0, PackPoint(1, 1));
  // The high word of wParam carries the wheel delta as a signed 16-bit value; −120 is one notch
  // back.
  input.HandleWindowMessage(WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(-120)) << 16, 0);
  EXPECT_FALSE(input.IsLeftHeld());
  EXPECT_EQ(recorder->log.back(), "11");
  recorder->log.clear();
  input.Update();
  EXPECT_TRUE(recorder->log.empty()) << "no held button, cursor inside after the wheel";
}

TEST_F(InputMessages, RightButtonChangesNeitherLeftHeldNorCursorInside) {
  // Covers all four combinations of left held and cursor inside.
  for (const bool left_held : {false, true}) {
    for (const bool inside : {false, true}) {
      SCOPED_TRACE(std::string("left held ") + (left_held ? "yes" : "no") + ", inside " + (inside ? "yes" : "no"));
      input.HandleWindowMessage(left_held ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, PackPoint(1, 1));
      input.SetCursorInside(inside);
      recorder->log.clear();
      input.HandleWindowMessage(WM_RBUTTONDOWN, 0, PackPoint(30, 40));
      EXPECT_EQ(input.IsLeftHeld(), left_held);
      EXPECT_EQ(input.IsCursorInside(), inside);
      input.HandleWindowMessage(WM_RBUTTONUP, 0, PackPoint(31, 41));
      EXPECT_EQ(input.IsLeftHeld(), left_held);
      EXPECT_EQ(input.IsCursorInside(), inside);
      // The right button's down and up are still sent, and the cursor position follows them even
      // though neither flag changes.
      EXPECT_EQ(recorder->log, (std::vector<std::string>{"4", "6"}));
      EXPECT_EQ(input.GetCursorX(), 31);
      EXPECT_EQ(input.GetCursorY(), 41);
    }
  }
}

}  // namespace
