/*
 * Tests dragging with CSliderComponent and CScrollerComponent. A press over the handle, sent as a
 * raw mouse message through CInput, starts a drag. Each later move inside the open drag range puts
 * the handle there and publishes E_SLIDER_MOVED with its fraction of the range. A release, leaving
 * the window or a press beside the handle leaves it still. SliderListener records the values; the
 * slider moves along x only, the scroller along y only, and a handle needs a geometry component.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input.h"
#include "engine/message_ids.h"
#include "engine/slider_component.h"
#include "tests/engine_drawing/drawing_support.h"
#include "platform/window_message.h"

using namespace drawing_test;
using platform::PackPoint;

namespace {

// Notes the published slider values.
struct SliderListener {
  // A message without the float parameter dies with this message.
  void OnMoved(MessagePtr message) { values.push_back(*ReadParameter<CFloatParameter>(*message, "Invalid Param")); }
  std::vector<float> values;
};

void Send(uint32_t window_message, int x, int y) {
  CInput::GetInstance().HandleWindowMessage(window_message, 0, PackPoint(x, y));
}

// The overlay handle of the issue: range x from -5 to 5, at x -2 (pixel 435).
class Slider : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWindowFigures();
    CreateCamera(0, 0, 10, 14.5f, false);
    handle = CreateQuadActor("SizeSlider", -2, 0, 0.5f, 0.5f, true);
    slider = std::static_pointer_cast<CSliderComponent>(handle->CreateComponent(COMPONENT_SLIDER));
    slider->m_DragMin.x = -5;
    slider->m_DragMax.x = 5;
    listener = std::make_shared<SliderListener>();
    Subscribe(*slider, E_SLIDER_MOVED, listener, &SliderListener::OnMoved);
  }
  void TearDown() override { DestroyAllActors(); }

  float HandleX() const { return handle->GetTransform()->GetX(); }

  ActorPtr handle;
  std::shared_ptr<CSliderComponent> slider;
  std::shared_ptr<SliderListener> listener;
};

TEST_F(Slider, DragMovesTheHandleAndPublishesItsPlaceInTheRange) {
  // The press on the handle starts a drag but moves nothing.
  Send(platform::WM_LBUTTONDOWN, 435, 384);
  EXPECT_TRUE(listener->values.empty()) << "a click alone publishes nothing";
  EXPECT_FLOAT_EQ(HandleX(), -2.0f);

  // Pixel 512 is overlay x 0, so the handle goes to 0 and publishes (0 - -5) / 10 = 0.5. The
  // cursor's y is ignored.
  Send(platform::WM_MOUSEMOVE, 512, 300);
  EXPECT_FLOAT_EQ(HandleX(), 0.0f);
  ASSERT_EQ(listener->values.size(), 1u);
  EXPECT_FLOAT_EQ(listener->values[0], 0.5f);

  Send(platform::WM_MOUSEMOVE, 0, 384);  // x -13.333: outside the range
  EXPECT_FLOAT_EQ(HandleX(), 0.0f) << "no clamping: the handle stays";
  EXPECT_EQ(listener->values.size(), 1u);
}

TEST_F(Slider, PublishedValuesLieStrictlyBetweenZeroAndOne) {
  Send(platform::WM_LBUTTONDOWN, 435, 384);
  // Sweeps every pixel across the window. Pixels 320 and 704 fall on the range ends -5 and 5, and
  // only points strictly between them move the handle and publish.
  for (int x = 0; x <= 1024; ++x) Send(platform::WM_MOUSEMOVE, x, 384);
  ASSERT_FALSE(listener->values.empty());
  for (const float value : listener->values) {
    EXPECT_GT(value, 0.0f);
    EXPECT_LT(value, 1.0f);
  }
  EXPECT_LT(HandleX(), 5.0f);
}

TEST_F(Slider, ReleaseLeavingTheWindowOrAMissedClickEndsOrStartsNoDrag) {
  struct Case {
    const char* what;
    uint32_t before_move;
    int click_x;
  };
  const Case cases[] = {
      {"released", platform::WM_LBUTTONUP, 435},
      {"cursor left the window", 0, 435},
      {"click beside the handle", 0, 600},
  };
  for (const Case& c : cases) {
    // Reset each pass so a drag left by the previous case cannot carry over.
    slider->m_Dragging = 0;
    Send(platform::WM_LBUTTONDOWN, c.click_x, 384);
    if (c.before_move == platform::WM_LBUTTONUP) Send(platform::WM_LBUTTONUP, c.click_x, 384);
    // Only in the leaving case does the cursor go out, get reported by Update, and come back
    // before the move.
    if (c.before_move == 0 && c.click_x == 435) {
      CInput::GetInstance().SetCursorInside(false);
      CInput::GetInstance().Update();  // publishes E_MOUSE_OUTSIDE
      CInput::GetInstance().SetCursorInside(true);
    }
    // Were a drag still on, this would move the handle to 0 and publish 0.5.
    Send(platform::WM_MOUSEMOVE, 512, 384);
    EXPECT_TRUE(listener->values.empty()) << c.what;
    EXPECT_FLOAT_EQ(HandleX(), -2.0f) << c.what;
  }
}

TEST_F(Slider, ScrollerMovesVertically) {
  const ActorPtr knob = CreateQuadActor("Scroll", 0, 2, 1, 1, true);
  auto scroller = std::static_pointer_cast<CScrollerComponent>(knob->CreateComponent(COMPONENT_SCROLLER));
  scroller->m_DragMin = {0, -5};
  scroller->m_DragMax = {0, 5};
  Subscribe(*scroller, E_SLIDER_MOVED, listener, &SliderListener::OnMoved);
  Send(platform::WM_LBUTTONDOWN, 512, 307);  // y 2
  Send(platform::WM_MOUSEMOVE, 100, 384);    // y 0
  // Moved to y 0, the fraction is (0 + 5) / 10 = 0.5, while the cursor's x of 100 leaves the knob
  // at x 0.
  EXPECT_FLOAT_EQ(knob->GetTransform()->GetY(), 0.0f);
  EXPECT_FLOAT_EQ(knob->GetTransform()->GetX(), 0.0f);
  EXPECT_EQ(listener->values, std::vector<float>{0.5f});
}

TEST_F(Slider, HandleWithoutGeometryIsFatal) {
  auto bare = std::make_shared<CActor>("Bare");
  bare->Initialize();
  bare->GetMesh()->AddQuad("Default");
  // An actor with only a mesh has no geometry component, and creating a slider on it dies.
  EXPECT_DEATH(bare->CreateComponent(COMPONENT_SLIDER), "Component not found");
}

}  // namespace
