// The input that steps a list: which arrow a press holds, and the step each
// held frame, wheel notch and arrow key asks for.
#include <gtest/gtest.h>

#include "engine/message_ids.h"
#include "platform/window_message.h"
#include "screens/base/scroll_arrows.h"

namespace {

// Wraps a bare message id in a message and asks the arrows what step it makes.
std::optional<ScrollStep> StepOf(const CScrollArrows& arrows, int message_id) {
  return arrows.StepOf(*MakeMessage(message_id));
}

TEST(ScrollArrows, AHeldArrowStepsEveryHeldFrameUntilItsRelease) {
  CScrollArrows arrows;
  EXPECT_FALSE(StepOf(arrows, E_MOUSE_LB_HELD)) << "nothing held yet";
  // A press on an actor that is not an arrow returns no direction.
  EXPECT_FALSE(arrows.Press("OKButton"));
  EXPECT_FALSE(arrows.AnyHeld());

  EXPECT_EQ(arrows.Press("ScrollDownArrow"), ScrollDirection::kDown);
  for (int frame = 0; frame < 2; ++frame) {
    const auto step = StepOf(arrows, E_MOUSE_LB_HELD);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->direction, ScrollDirection::kDown);
    EXPECT_FALSE(step->by_wheel);
  }
  // Pressing another actor returns nothing and does not release the arrow already held.
  EXPECT_FALSE(arrows.Press("CategoryRow0")) << "another actor";
  EXPECT_TRUE(arrows.AnyHeld()) << "leaves the held arrow held";

  arrows.Release();
  EXPECT_FALSE(arrows.AnyHeld());
  EXPECT_FALSE(StepOf(arrows, E_MOUSE_LB_HELD));
}

TEST(ScrollArrows, BothHeldStepUp) {
  CScrollArrows arrows;
  EXPECT_EQ(arrows.Press("ScrollDownArrow"), ScrollDirection::kDown);
  EXPECT_EQ(arrows.Press("ScrollUpArrow"), ScrollDirection::kUp);
  // With both arrows held, the held-frame step goes up.
  EXPECT_EQ(StepOf(arrows, E_MOUSE_LB_HELD)->direction, ScrollDirection::kUp);
}

TEST(ScrollArrows, TheWheelStepsWithOrWithoutAHeldArrow) {
  CScrollArrows arrows;
  const auto forward = StepOf(arrows, E_MOUSE_WHEEL_FORWARD);
  const auto back = StepOf(arrows, E_MOUSE_WHEEL_BACK);
  ASSERT_TRUE(forward && back);
  EXPECT_EQ(forward->direction, ScrollDirection::kUp);
  EXPECT_EQ(back->direction, ScrollDirection::kDown);
  EXPECT_TRUE(forward->by_wheel && back->by_wheel);
  arrows.Press("ScrollUpArrow");
  // The wheel sets its own direction, whatever arrow is held.
  EXPECT_EQ(StepOf(arrows, E_MOUSE_WHEEL_BACK)->direction, ScrollDirection::kDown);
  EXPECT_FALSE(StepOf(arrows, E_MOUSE_LB_RELEASE)) << "a release steps nothing";
}

TEST(ScrollArrows, OnlyTheUpAndDownKeysStep) {
  EXPECT_EQ(ArrowKeyStep(platform::VK_UP), ScrollDirection::kUp);
  EXPECT_EQ(ArrowKeyStep(platform::VK_DOWN), ScrollDirection::kDown);
  // 'W' stands for a plain character key, which makes no step.
  const int others[] = {platform::VK_LEFT, platform::VK_RIGHT, platform::VK_RETURN, 'W'};
  for (int key : others) EXPECT_FALSE(ArrowKeyStep(key));
}

}  // namespace
