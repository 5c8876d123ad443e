#include "engine/frame_timing.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>

#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "platform/image_texture.h"
#include "tests/engine_drawing/drawing_support.h"
#include "tests/engine_drawing/gl_support.h"

using namespace drawing_test;

namespace {

// A scene seen by a camera away from the centre, under an overlay of a
// textured sprite and a half-transparent quad that is blended over the scene.
class FrameTimingFloor : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateCamera(3, 2, 10, 6, true);
    const ActorPtr planet = CreateQuadActor("Planet", 3, 2, 4, 4);
    planet->GetMesh()->SetSubMeshColour(255, 0, 0, 255, "Default");
    GeometryOf(planet)->m_Flags |= GEOMETRY_VERTEX_COLOURS;
    const ActorPtr sprite = CreateQuadActor("Sprite", -6, 4, 4, 4, true);
    GeometryOf(sprite)->SetTexture("Default", static_cast<int>(platform::CreateTextureFromImage(
                                                  ReadFixture("quadrants.png"))));
    const ActorPtr veil = CreateQuadActor("Veil", 1, 0, 6, 6, true);
    veil->GetMesh()->SetSubMeshColour(0, 0, 255, 128, "Default");
    GeometryOf(veil)->m_Flags |= GEOMETRY_VERTEX_COLOURS;
  }
  void TearDown() override { DestroyAllActors(); }
};

std::array<float, 16> ProjectionMatrix() {
  std::array<float, 16> matrix{};
  glGetFloatv(GL_PROJECTION_MATRIX, matrix.data());
  return matrix;
}

// The floor with overlay draws the quads the frame draws, where and as the
// frame draws them, so that its time is what drawing them costs at the least.
TEST_F(FrameTimingFloor, LeavesThePictureTheSceneAndTheOverlayDraw) {
  ClearFrame();
  CRenderQueue::GetInstance().Render3D();
  const std::array<float, 16> camera_projection = ProjectionMatrix();
  CRenderQueue::GetInstance().Render2D();
  const Frame drawn;
  const Rgb veiled = drawn.AtWorld(1, 0);
  ASSERT_TRUE(veiled.r > 100 && veiled.b > 100) << "the veil is blended over the planet";

  glClearColor(0, 0, 0, 1);
  CFrameTiming(1).DrawFloor();
  const Frame floor;
  EXPECT_TRUE(floor.Pixels() == drawn.Pixels());
  EXPECT_EQ(ProjectionMatrix(), camera_projection) << "the frame finds the camera's projection";
}

// The line keeps its fields in place (end-to-end tests and the benchmark read
// them) and ends with the floor with overlay; both floors were drawn.
TEST_F(FrameTimingFloor, ReportEndsWithTheFloorWithOverlay) {
  CFrameTiming timing(2);
  timing.Presented(4);  // the first frame on a screen starts the count
  testing::internal::CaptureStdout();
  for (int frame = 0; frame < 2; ++frame) {
    timing.StartFrame();
    timing.UpdatesDone(1);
    timing.DrawFloor();
    timing.RenderDone();
    timing.Presented(4);
  }
  const std::string line = testing::internal::GetCapturedStdout();
  const std::regex format(
      "frame timing: screen 4, 2 frames, 2 update steps: update [0-9.]+ ms/step, render [0-9.]+ ms/frame, "
      "swap [0-9.]+ ms/frame, floor ([0-9.]+) ms/frame, floor with overlay ([0-9.]+) ms/frame\n");
  std::smatch figures;
  ASSERT_TRUE(std::regex_match(line, figures, format)) << line;
  EXPECT_GT(std::stod(figures[1]), 0.0) << line;
  EXPECT_GT(std::stod(figures[2]), 0.0) << line;
}

}  // namespace
