/*
 * Sends left clicks as raw window messages through the CInput singleton and checks which selection
 * components publish E_ACTOR_SELECTED to a recording application. The fixture's camera puts the
 * window centre 512, 384 at scene point 0, 1.5, where most quads sit. The tests cover the strict
 * square test at half the bounding radius, the rectangle test, and filtering of hidden actors and
 * of a required component. They also cover overlay hits that ignore the camera and arrive after
 * the raw click, remeasuring on scale, and the fatal click without a cursor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/input.h"
#include "engine/message_ids.h"
#include "engine/selection_component.h"
#include "tests/engine_drawing/drawing_support.h"
#include "platform/window_message.h"

using namespace drawing_test;

namespace {

// Stands in for the application: notes the raw clicks and the selections.
class RecordingApplication : public IApplication {
 public:
  void Init() override {}
  void Shutdown() override {}
  void Update(float) override {}
  // Raw clicks are logged only where a test subscribes the application to CInput. Selections
  // arrive from the components MakeSelectable builds with it.
  void HandleMessage(MessagePtr message) override {
    if (message->id == E_MOUSE_LB_CLICK) log.push_back("click");
    if (message->id == E_ACTOR_SELECTED) log.push_back("selected " + message->sender->GetName());
  }
  std::vector<std::string> log;
};

// Down then up at the same pixel. The overlay test shows that one such pair yields one raw click
// message.
void ClickAt(int x, int y) {
  CInput::GetInstance().HandleWindowMessage(platform::WM_LBUTTONDOWN, 0, platform::PackPoint(x, y));
  CInput::GetInstance().HandleWindowMessage(platform::WM_LBUTTONUP, 0, platform::PackPoint(x, y));
}

class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWindowFigures();
    CreateCamera(0, 1.5f, 10, 14.5f, false);
    // A new application per test, so the log starts empty.
    application = std::make_shared<RecordingApplication>();
  }
  void TearDown() override { DestroyAllActors(); }

  std::shared_ptr<RecordingApplication> application;
};

using Log = std::vector<std::string>;

TEST_F(Selection, SquareTestIsStrictAtHalfTheBoundingRadius) {
  // A 2 x 2 quad: bounding radius 1.4142, grab half-size 0.7071. The click at
  // the window centre is (0, 1.5) in the scene; the quad sits left of it.
  struct Case {
    float offset;
    bool hit;
  };
  const ActorPtr quad = CreateQuadActor("Quad", 0, 1.5f, 2, 2);
  const auto selection = MakeSelectable(quad, application);
  EXPECT_NEAR(selection->m_Radius, 0.70710677f, 1e-6);
  // 0.70 lies inside the 0.7071 half-size and hits. 0.71 and the radius itself miss, so the
  // boundary is excluded, and -0.70 shows the test is symmetric.
  for (const Case c : {Case{0.70f, true}, Case{0.71f, false}, Case{selection->m_Radius, false}, Case{-0.70f, true}}) {
    application->log.clear();
    // The quad moves left by the offset while the click stays at scene point 0, 1.5.
    quad->GetTransform()->SetPosition(-c.offset, 1.5f, 0);
    ClickAt(512, 384);
    EXPECT_EQ(application->log, c.hit ? Log{"selected Quad"} : Log{}) << "offset " << c.offset;
  }
}

TEST_F(Selection, BoundsTestIsTheRectangleOfDefault) {
  const ActorPtr button = CreateQuadActor("Button", 0, 1.5f, 4, 2);
  const auto selection = MakeSelectable(button, application);
  // The 4 by 2 quad spans 2 each side of its centre in x. The click is 1.9 from it at x ±1.9 and
  // hits, and 2.1 away and misses.
  selection->m_UseBounds = 1;
  struct Case {
    float x;
    bool hit;
  };
  for (const Case c : {Case{-1.9f, true}, Case{1.9f, true}, Case{2.1f, false}}) {
    application->log.clear();
    button->GetTransform()->SetPosition(c.x, 1.5f, 0);
    ClickAt(512, 384);
    EXPECT_EQ(application->log, c.hit ? Log{"selected Button"} : Log{}) << "button at x " << c.x;
  }
}

TEST_F(Selection, HiddenActorsAndHiddenPlanetsAreNotHit) {
  const ActorPtr button = CreateQuadActor("Button", 0, 1.5f, 2, 2);
  MakeSelectable(button, application);
  const ActorPtr planet = CreateQuadActor("Planet0", 0, 1.5f, 2, 2);
  // The planet can be hit only while its geometry component is enabled, whatever the selection
  // component's own state.
  MakeSelectable(planet, application)->m_RequiredComponent = COMPONENT_GEOMETRY;

  button->DisableAllComponents();
  planet->DisableComponent(COMPONENT_GEOMETRY);  // filtered out: selection stays enabled
  ClickAt(512, 384);
  EXPECT_EQ(application->log, Log{});

  button->EnableAllComponents();
  planet->EnableComponent(COMPONENT_GEOMETRY);
  ClickAt(512, 384);
  // Both hit, in creation order.
  EXPECT_EQ(application->log, (Log{"selected Button", "selected Planet0"}));
}

TEST_F(Selection, OverlayButtonsPublishInSubscriptionOrderAfterTheRawClick) {
  // Subscribed so the raw click appears in the log, showing that it precedes the selections.
  Subscribe(CInput::GetInstance(), E_MOUSE_LB_CLICK, application, &RecordingApplication::HandleMessage);
  // Overlay buttons, hit in overlay coordinates wherever the camera stands.
  FindActor("Camera")->GetTransform()->SetPosition(40, 40, 10);
  // Overlay quads. Pixel 517 is overlay x 5 × 13.3333 / 512 ≈ 0.13, within 0.7071 of both x 0 and
  // x 0.5, though the camera stands at 40, 40.
  MakeSelectable(CreateQuadActor("Lower", 0, 0, 2, 2, true), application);
  MakeSelectable(CreateQuadActor("Upper", 0.5f, 0, 2, 2, true), application);
  ClickAt(512 + 5, 384);
  EXPECT_EQ(application->log, (Log{"click", "selected Lower", "selected Upper"}));
  // CInput outlives the test, so the subscription is removed before the application goes.
  Unsubscribe(CInput::GetInstance(), E_MOUSE_LB_CLICK, application);
}

TEST_F(Selection, ScalingTheMeshRemeasuresItsExtents) {
  const ActorPtr quad = CreateQuadActor("Quad", 0, 0, 2, 2);
  const auto selection = MakeSelectable(quad, application);
  // Scale 3 triples the radius to 2.1213 and moves Default's right edge from 1 to 3.
  quad->GetMesh()->SetScale(3, 3, 1, "Default");
  EXPECT_NEAR(selection->m_Radius, 3 * 0.70710677f, 1e-5);
  EXPECT_FLOAT_EQ(selection->m_BoundsMax.x, 3.0f);
}

TEST_F(Selection, ClickWithoutACursorIsFatal) {
  const auto selection = MakeSelectable(CreateQuadActor("Quad", 0, 0, 2, 2), application);
  // A click message without a cursor parameter dies.
  EXPECT_DEATH(selection->HandleMessage(MakeMessage(E_MOUSE_LB_CLICK)), "Invalid Param");
}

}  // namespace
