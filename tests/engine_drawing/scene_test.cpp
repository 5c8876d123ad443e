/*
 * Tests the scene manager and camera: ScreenToWorld for scene and overlay, normalised device
 * points under perspective, which registered camera is active, and that only cameras register. It
 * also checks how the view matrix follows the camera actor's transform and step moves. The cases
 * assume a 1024 by 768 window from SetWindowFigures, with 512, 384 at its centre. TearDown
 * destroys every actor, cameras included.
 */
#include <gtest/gtest.h>

#include "engine/message_ids.h"
#include "engine/scene_manager.h"
#include "engine/text_component.h"
#include "tests/engine_drawing/drawing_support.h"

using namespace drawing_test;

namespace {

class Scene : public ::testing::Test {
 protected:
  void SetUp() override { SetWindowFigures(); }
  void TearDown() override { DestroyAllActors(); }
};

TEST_F(Scene, ScreenToWorldInTheSceneAndInTheOverlay) {
  // Camera at x 0, y 1.5, with 14.5 as half the visible scene height.
  CreateCamera(0, 1.5f, 10, 14.5f, false);
  struct Case {
    bool overlay;
    float pixel_x, pixel_y;
    float x, y;
  };
  // In the scene, pixel 0, 0 is x 0 - 14.5 × 1024 / 768 = -19.3333 and y 1.5 + 14.5 = 16. The
  // overlay uses a fixed half-height of 10 and half-width of 13.3333 around 0, 0.
  const Case cases[] = {
      {false, 512, 384, 0, 1.5f},        {false, 0, 0, -19.3333f, 16.0f},
      {true, 1024, 768, 13.3333f, -10},  {true, 512, 384, 0, 0},
      {true, 0, 0, -13.3333f, 10},
  };
  for (const Case& c : cases) {
    const Point3 world = ScreenToWorld(c.overlay, c.pixel_x, c.pixel_y);
    EXPECT_NEAR(world.x, c.x, 1e-3) << c.overlay << " " << c.pixel_x << "," << c.pixel_y;
    EXPECT_NEAR(world.y, c.y, 1e-3) << c.overlay << " " << c.pixel_x << "," << c.pixel_y;
    // z is 0 in both spaces.
    EXPECT_EQ(world.z, 0.0f);
  }
  FindActor("Camera")->GetTransform()->SetPosition(5, 5, 10);
  EXPECT_NEAR(ScreenToWorld(true, 1024, 768).x, 13.3333f, 1e-3) << "the overlay ignores the camera position";
  // The scene centre follows the camera to x 5.
  EXPECT_NEAR(ScreenToWorld(false, 512, 384).x, 5.0f, 1e-3);
}

TEST_F(Scene, PerspectiveCameraGivesNormalisedDevicePoints) {
  // Under perspective, pixel 256, 192, a quarter of the way in from the top-left corner, comes
  // back as -0.5, 0.5 with y up.
  CreateCamera(3, 3, 10, 14.5f, false)->m_Mode = PROJ_PERSPECTIVE;
  const Point3 world = ScreenToWorld(false, 256, 192);
  EXPECT_FLOAT_EQ(world.x, -0.5f);
  EXPECT_FLOAT_EQ(world.y, 0.5f);
}

// Cameras stack: removing the active one makes the previous one active. With none left, every
// lookup dies.
TEST_F(Scene, LastRegisteredCameraIsActiveUntilRemoved) {
  const auto first = CreateCamera(0, 0, 0, 10, false, "Camera");
  const auto second = CreateCamera(0, 0, 0, 10, false, "Camera2");
  CSceneManager& scene = CSceneManager::GetInstance();
  EXPECT_EQ(scene.GetActiveCamera(), second);
  DestroyActor("Camera2");
  EXPECT_EQ(scene.GetActiveCamera(), first);
  DestroyActor("Camera");
  EXPECT_DEATH(scene.GetActiveCamera(), "Not active Camera");
  EXPECT_DEATH(ScreenToWorld(true, 0, 0), "Not active Camera");
  EXPECT_DEATH(scene.GetOrthoSize(), "Not active Camera");
}

TEST_F(Scene, OnlyCamerasRegister) {
  auto actor = std::make_shared<CActor>("Text");
  actor->Initialize();
  const ComponentPtr text = actor->CreateComponent(COMPONENT_TEXT);
  // A text component is rejected on both add and remove.
  EXPECT_DEATH(CSceneManager::GetInstance().AddComponent(text), "Invalid Component");
  EXPECT_DEATH(CSceneManager::GetInstance().RemoveComponent(text), "Invalid Component");
}

// Applies a column-major matrix to a point (w = 1).
Point3 Transform(const CMatrix44& m, float x, float y, float z) {
  return Point3{m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                m[2] * x + m[6] * y + m[10] * z + m[14]};
}

TEST_F(Scene, ViewFollowsTheCameraActorAndStepsMoveIt) {
  const auto camera = CreateCamera(2, -1, 10, 5, false);
  *camera->m_Projection = CMatrix44();
  MakeOrthoMatrix(camera->m_Projection, -5, 5, -5, 5, -1000, 1000);
  // The camera at (2, -1) maps to clip 0, 0, and the point 5 right and 5 up, (7, 4), maps to 1, 1.
  const Point3 centre = Transform(*camera->GetViewProjection(), 2, -1, 0);
  EXPECT_NEAR(centre.x, 0, 1e-6) << "the view is taken on every transform message";
  EXPECT_NEAR(centre.y, 0, 1e-6);
  const Point3 corner = Transform(*camera->GetViewProjection(), 7, 4, 0);
  EXPECT_NEAR(corner.x, 1, 1e-6);
  EXPECT_NEAR(corner.y, 1, 1e-6);

  // CameraStep is global. One step left and two up take the camera from (2, -1, 10) to (1, 1, 10),
  // and the view's x translation becomes -1. It is set back to 0 so later tests are unaffected.
  CameraStep = 1.0f;
  camera->MoveLeft();
  camera->MoveUp();
  camera->MoveUp();
  const auto& world = *camera->GetOwner()->GetTransform()->GetWorldMatrix();
  EXPECT_EQ((std::vector<float>{world[12], world[13], world[14]}), (std::vector<float>{1, 1, 10}));
  EXPECT_FLOAT_EQ((*camera->m_View)[12], -1.0f);
  CameraStep = 0.0f;
}

TEST_F(Scene, TransformMessageWithoutAMatrixIsFatal) {
  const auto camera = CreateCamera(0, 0, 0, 5, false);
  // A transform message built without a matrix parameter dies.
  EXPECT_DEATH(camera->HandleMessage(MakeMessage(E_TRANSFORM_CHANGED, camera->GetOwner())), "Invalid ParamType");
}

}  // namespace
