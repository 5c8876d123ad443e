// Camera zoom and movement: the zoom steps and bounds, the pan clamps and
// their lines, the reset.
#include <gtest/gtest.h>

#include "engine/camera_component.h"
#include "engine/transform_component.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace orbit_test {
namespace {

class CameraMoves : public SarvaneTest {
 protected:
  void SetUp() override {
    SarvaneTest::SetUp();
    // Each test starts at zoom level 14.5, the level the zoom-out steps and the reset come back
    // to.
    app->m_ZoomLevel = 14.5f;
  }
  const std::shared_ptr<CTransformComponent>& Camera() const { return app->m_CameraActor->GetTransform(); }
};

// From 14.5, thirteen steps reaching 1.5 means each ZoomIn takes one unit off; the fourteenth
// ZoomIn and the ZoomOut past 14.5 change nothing.
TEST_F(CameraMoves, ThirteenZoomInsReachOnePointFiveAndAFourteenthDoesNothing) {
  for (int step = 0; step < 13; ++step) app->ZoomIn();
  EXPECT_FLOAT_EQ(app->m_ZoomLevel, 1.5f);
  EXPECT_FLOAT_EQ(CameraOrthoSize, 1.5f);
  app->ZoomIn();
  EXPECT_FLOAT_EQ(app->m_ZoomLevel, 1.5f);
  for (int step = 0; step < 13; ++step) app->ZoomOut();
  EXPECT_FLOAT_EQ(app->m_ZoomLevel, 14.5f);
  app->ZoomOut();
  EXPECT_FLOAT_EQ(app->m_ZoomLevel, 14.5f);
}

TEST_F(CameraMoves, MovesClampAtTenInTheirOwnDirectionAndPrintThePosition) {
  struct Case {
    // A pointer to a CSarvane member function, called through app for each case.
    void (CSarvane::*move)();
    float start_x, start_y;
    float x, y;
    const char* line;
  };
  // Each move clamps only its own axis: MoveRight leaves y at 12, beyond 10, and MoveLeft from 3.0
  // to 2.0 shows the unclamped one-unit step.
  const Case cases[] = {
      {&CSarvane::MoveRight, 9.5f, 12.0f, 10.0f, 12.0f, "MoveRight x: 10.000000, y: 12.000000\n"},
      {&CSarvane::MoveRight, 10.0f, 0.0f, 10.0f, 0.0f, "MoveRight x: 10.000000, y: 0.000000\n"},
      {&CSarvane::MoveLeft, -9.5f, -12.0f, -10.0f, -12.0f, "MoveLeft x: -10.000000, y: -12.000000\n"},
      {&CSarvane::MoveLeft, 3.0f, 0.0f, 2.0f, 0.0f, "MoveLeft x: 2.000000, y: 0.000000\n"},
      {&CSarvane::MoveUp, 12.0f, 9.5f, 12.0f, 10.0f, "MoveUp x: 12.000000, y: 10.000000\n"},
      {&CSarvane::MoveDown, 0.0f, -9.5f, 0.0f, -10.0f, "MoveDown x: 0.000000, y: -10.000000\n"},
  };
  for (const Case& c : cases) {
    Camera()->SetPosition(c.start_x, c.start_y, 10.0f);
    testing::internal::CaptureStdout();
    (app.get()->*c.move)();
    // Flushed so output still buffered in stdout reaches the capture before it is read.
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    EXPECT_FLOAT_EQ(Camera()->GetX(), c.x) << c.line;
    EXPECT_FLOAT_EQ(Camera()->GetY(), c.y) << c.line;
    EXPECT_FLOAT_EQ(Camera()->GetZ(), 10.0f) << c.line;
  }
}

TEST_F(CameraMoves, ZoomResetPutsTheCameraBackWithoutChangingDepth) {
  app->ZoomIn();
  Camera()->SetPosition(4.0f, -3.0f, 7.0f);
  app->ZoomReset();
  EXPECT_FLOAT_EQ(app->m_ZoomLevel, 14.5f);
  EXPECT_FLOAT_EQ(CameraOrthoSize, 14.5f);
  EXPECT_FLOAT_EQ(Camera()->GetX(), 0.0f);
  // Reset puts x and y to 0 and 1.5 and leaves the depth of 7 set above.
  EXPECT_FLOAT_EQ(Camera()->GetY(), 1.5f);
  EXPECT_FLOAT_EQ(Camera()->GetZ(), 7.0f);
}

}  // namespace
}  // namespace orbit_test
