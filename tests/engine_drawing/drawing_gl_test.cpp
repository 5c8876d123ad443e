/*
 * Renders scenes and overlays through CRenderQueue into a real OpenGL frame, then reads the pixels
 * back. The checks cover textures, vertex colours, sub-mesh order, entry order and projections.
 * Each test builds quad actors with the shared drawing helpers, draws with Render3D or Render2D,
 * and samples the frame at world positions through Frame. SetUp makes a camera and clears the
 * frame before every test, and TearDown destroys every actor.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/math/matrix44.h"
#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "platform/image_texture.h"
#include "tests/engine_drawing/drawing_support.h"
#include "tests/engine_drawing/gl_support.h"

using namespace drawing_test;

namespace {

// The scene and the overlay both 10 units high on each side of the centre.
class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateCamera(0, 0, 10, 10, true);
    ClearFrame();
  }
  void TearDown() override { DestroyAllActors(); }

  // The fixture atlas: top-left blue, top-right yellow, bottom-left red,
  // bottom-right green, 32 pixels each; sampled nearest.
  static int QuadrantsTexture() {
    const unsigned int texture = platform::CreateTextureFromImage(ReadFixture("quadrants.png"));
    EXPECT_NE(texture, 0u);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return static_cast<int>(texture);
  }
  static void Draw3D() { CRenderQueue::GetInstance().Render3D(); }
};

TEST_F(Drawing, TexturedSceneQuadShowsTheWholePictureUpright) {
  // The quad is centred at (-3, 1) and is 4 by 4, so it spans x -5..-1 and y -1..3; each probe
  // below falls in one quadrant, and (-6, 1) falls outside.
  const ActorPtr quad = CreateQuadActor("Quad", -3, 1, 4, 4);
  GeometryOf(quad)->SetTexture("Default", QuadrantsTexture());
  Draw3D();
  const Frame frame;
  EXPECT_EQ(frame.AtWorld(-4, 2), kBlue) << "top left";
  EXPECT_EQ(frame.AtWorld(-2, 2), kYellow) << "top right";
  EXPECT_EQ(frame.AtWorld(-4, 0), kRed) << "bottom left";
  EXPECT_EQ(frame.AtWorld(-2, 0), kGreen) << "bottom right";
  EXPECT_EQ(frame.AtWorld(-6, 1), kBlack) << "outside the quad";
}

TEST_F(Drawing, VertexColouredQuadLeavesWhiteAndNoColourArray) {
  const ActorPtr quad = CreateQuadActor("Quad", 3, -2, 2, 2);
  quad->GetMesh()->SetSubMeshColour(0, 255, 0, 255, "Default");
  GeometryOf(quad)->m_Flags |= GEOMETRY_VERTEX_COLOURS;
  const ActorPtr plain = CreateQuadActor("Plain", -3, -2, 2, 2);
  plain->GetMesh()->SetSubMeshColour(0, 255, 0, 255, "Default");  // not used without the flag
  // The current colour is set to red before drawing, yet the plain quad comes out white, so
  // drawing sets the colour itself.
  glColor3ub(255, 0, 0);
  Draw3D();
  const Frame frame;
  EXPECT_EQ(frame.AtWorld(3, -2), kGreen);
  EXPECT_EQ(frame.AtWorld(-3, -2), Rgb({255, 255, 255})) << "a quad without vertex colours takes the current colour";
  std::array<float, 4> colour{};
  glGetFloatv(GL_CURRENT_COLOR, colour.data());
  // After the frame the current colour is white again, and neither the colour array nor the
  // texture-coordinate array is left on.
  EXPECT_EQ(colour, (std::array<float, 4>{1, 1, 1, 1}));
  EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
}

// Each run in a batch sets its own texturing, so the coloured and plain quads drawn after the
// textured one must show no texels.
TEST_F(Drawing, UntexturedRunAfterATexturedOneInTheSameBatchIsUntextured) {
  const ActorPtr textured = CreateQuadActor("A", -3, 0, 2, 2);
  GeometryOf(textured)->SetTexture("Default", QuadrantsTexture());
  const ActorPtr coloured = CreateQuadActor("B", 3, 0, 2, 2);
  coloured->GetMesh()->SetSubMeshColour(255, 0, 255, 255, "Default");
  GeometryOf(coloured)->m_Flags |= GEOMETRY_VERTEX_COLOURS;
  const ActorPtr plain = CreateQuadActor("C", 6, 0, 2, 2);
  Draw3D();
  const Frame frame;
  EXPECT_EQ(frame.AtWorld(-3.5f, 0.5f), kBlue) << "the textured quad";
  EXPECT_EQ(frame.AtWorld(3, 0), Rgb({255, 0, 255})) << "vertex colours, no texel";
  EXPECT_EQ(frame.AtWorld(6, 0), Rgb({255, 255, 255})) << "the current colour, no texel";
}

TEST_F(Drawing, OverlaySpriteCutFromAnAtlasRectangleIsUpright) {
  struct Case {
    float x0, y0, x1, y1;  // atlas pixels, y from the atlas bottom
    Rgb top, bottom;
  };
  const Case cases[] = {
      {0, 0, 32, 64, kBlue, kRed},       {32, 0, 64, 64, kYellow, kGreen},
      {0, 0, 32, 32, kRed, kRed},        {32, 32, 64, 64, kYellow, kYellow},
  };
  const int texture = QuadrantsTexture();
  // The camera moves far off, yet the overlay sprite is still sampled at its own position.
  FindActor("Camera")->GetTransform()->SetPosition(30, 30, 10);  // the overlay does not follow the camera
  for (const Case& c : cases) {
    ClearFrame();
    const ActorPtr sprite = CreateQuadActor("Sprite", 2, 1, 4, 8, true);
    // Dividing atlas pixels by 64 gives texture coordinates; v0 is the bottom edge of the
    // rectangle and v1 the top.
    const float u0 = c.x0 / 64, u1 = c.x1 / 64, v0 = c.y0 / 64, v1 = c.y1 / 64;
    // Corners are given in the quad's vertex order: top left, bottom left, bottom right, top
    // right.
    sprite->GetMesh()->SetRectangleUV("Default", {u0, v1}, {u0, v0}, {u1, v0}, {u1, v1});
    GeometryOf(sprite)->SetTexture("Default", texture);
    CRenderQueue::GetInstance().Render2D();
    const Frame frame;
    // The sprite spans y -3..5, so y 3 samples its upper half and y -1 its lower half.
    EXPECT_EQ(frame.AtWorld(2, 3), c.top) << "rectangle from x " << c.x0 << ", y " << c.y0;
    EXPECT_EQ(frame.AtWorld(2, -1), c.bottom) << "rectangle from x " << c.x0 << ", y " << c.y0;
    DestroyActor("Sprite");
  }
}

TEST_F(Drawing, SubMeshesDrawInNameOrderAndHiddenOnesNot) {
  const ActorPtr planet = CreateQuadActor("Planet", 0, 0, 2, 2);
  const auto& mesh = planet->GetMesh();
  mesh->AddQuad("ARing");
  mesh->SetScale(3, 3, 1, "ARing");
  mesh->AddQuad("ZInner");
  mesh->SetSubMeshColour(0, 0, 255, 255, "ARing");
  mesh->SetSubMeshColour(255, 0, 0, 255, "Default");
  mesh->SetSubMeshColour(0, 255, 0, 255, "ZInner");
  mesh->HideSubMesh("ZInner");
  GeometryOf(planet)->m_Flags |= GEOMETRY_VERTEX_COLOURS;
  // Sub-meshes draw in name order (ARing, Default, ZInner), each over the ones before it.
  Draw3D();
  Frame frame;
  EXPECT_EQ(frame.AtWorld(0, 0), kRed) << "Default over ARing; ZInner hidden";
  EXPECT_EQ(frame.AtWorld(1.25f, 0), kBlue);

  mesh->ShowSubMesh("ZInner");
  mesh->HideSubMesh("ARing");
  ClearFrame();
  Draw3D();
  frame = Frame();
  EXPECT_EQ(frame.AtWorld(0, 0), kGreen);
  // With ARing hidden, nothing covers the point outside the Default quad.
  EXPECT_EQ(frame.AtWorld(1.25f, 0), kBlack);
}

TEST_F(Drawing, LaterEntriesCoverEarlierOnesAndDisabledOnesAreSkippedInPlace) {
  const ActorPtr lower = CreateQuadActor("Lower", 0, 0, 2, 2);
  const ActorPtr upper = CreateQuadActor("Upper", 1, 0, 2, 2);
  const ActorPtr last = CreateQuadActor("Last", 5, 0, 1, 1);
  for (const auto& [actor, colour] : {std::pair{lower, kRed}, std::pair{upper, kGreen}, std::pair{last, kBlue}}) {
    actor->GetMesh()->SetSubMeshColour(colour.r, colour.g, colour.b, 255, "Default");
    GeometryOf(actor)->m_Flags |= GEOMETRY_VERTEX_COLOURS;
  }
  struct Case {
    bool upper_enabled;
    Rgb overlap;
  };
  // Enabled, then disabled, then enabled again: a re-enabled entry draws in its old place, still
  // over Lower.
  for (const Case c : {Case{true, kGreen}, Case{false, kRed}, Case{true, kGreen}}) {
    if (c.upper_enabled) {
      upper->EnableAllComponents();
    } else {
      upper->DisableAllComponents();
    }
    ClearFrame();
    Draw3D();
    const Frame frame;
    // x 0.5 is where Lower and Upper overlap; Last at x 5 checks that entries after a skipped one
    // are still drawn.
    EXPECT_EQ(frame.AtWorld(0.5f, 0), c.overlap) << "upper enabled " << c.upper_enabled;
    EXPECT_EQ(frame.AtWorld(5, 0), kBlue);
  }
}

// The scene's vertex array is kept from frame to frame; after each change of
// the scene list the frame is still the one a batch built afresh draws.
TEST_F(Drawing, KeptSceneArrayDrawsEachFrameAsAFreshBatchWould) {
  const Rgb colours[] = {kRed, kGreen, kBlue, kYellow};
  for (int i = 0; i < 4; ++i) {
    const ActorPtr quad = CreateQuadActor("Quad" + std::to_string(i), 1.5f * i - 2, 0, 3, 3);
    quad->GetMesh()->SetSubMeshColour(colours[i].r, colours[i].g, colours[i].b, 255, "Default");
    GeometryOf(quad)->m_Flags |= GEOMETRY_VERTEX_COLOURS;
  }
  CRenderQueue& queue = CRenderQueue::GetInstance();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"first frame", [] {}},
      {"moved", [] { FindActor("Quad1")->GetTransform()->SetPosition(3, 1, 0); }},
      {"re-ordered",
       [&queue] {
         // Sorting by name in descending order reverses the order in which the quads were created.
         queue.SortList3D([](const GeometryPtr& a, const GeometryPtr& b) {
           return a->GetOwner()->GetName() > b->GetOwner()->GetName();
         });
       }},
      {"added", [] { CreateQuadActor("Quad4", 0, 2, 2, 2); }},
      {"destroyed", [] { DestroyActor("Quad2"); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    ClearFrame();
    Draw3D();
    const Frame kept;
    ClearFrame();
    // The fresh frame needs the camera projection set by hand before its runs are submitted
    // directly.
    CSceneManager::GetInstance().ApplyCameraProjection();
    // CollectScene builds the runs anew from the current list and serves as the reference for the
    // kept array.
    for (const CDrawRun& run : queue.CollectScene()) SubmitToOpenGL(run);
    const Frame fresh;
    EXPECT_TRUE(kept.Pixels() == fresh.Pixels()) << what;
  }
}

std::array<float, 16> CurrentMatrix(GLenum which) {
  std::array<float, 16> matrix{};
  glGetFloatv(which, matrix.data());
  return matrix;
}

TEST_F(Drawing, ProjectionsOfTheCameraAndTheOverlay) {
  const auto camera = CSceneManager::GetInstance().GetActiveCamera();
  camera->SetOrtho(5, 5, 5, 5, 1000);
  const auto projection = CurrentMatrix(GL_PROJECTION_MATRIX);
  // 1 / (5 × 4/3) = 0.15, so the half-width is the half-height scaled by 4/3.
  EXPECT_NEAR(projection[0], 1 / (5 * 4.0f / 3), 1e-6);
  EXPECT_NEAR(projection[5], 0.2f, 1e-6);
  // In the standard orthographic form this is -2 / (far - near), a depth span of 2000.
  EXPECT_NEAR(projection[10], -0.001f, 1e-7);
  EXPECT_EQ(projection[15], 1.0f);

  glMatrixMode(GL_MODELVIEW);
  glTranslatef(1, 2, 3);
  const auto model_view = CurrentMatrix(GL_MODELVIEW_MATRIX);
  CRenderQueue::GetInstance().Render2D();
  // With no overlay entries, Render2D leaves both matrices as they were.
  EXPECT_EQ(CurrentMatrix(GL_PROJECTION_MATRIX), projection) << "an empty overlay changes nothing";
  EXPECT_EQ(CurrentMatrix(GL_MODELVIEW_MATRIX), model_view);

  CreateQuadActor("Sprite", 0, 0, 1, 1, true);
  CRenderQueue::GetInstance().Render2D();
  auto overlay = std::make_shared<CMatrix44>();
  // The overlay's projection: 10 units each side vertically, 4/3 of that horizontally, and depth
  // from -1000 to 1000.
  MakeOrthoMatrix(overlay, -10 * 4.0f / 3, 10 * 4.0f / 3, -10, 10, -1000, 1000);
  const auto drawn = CurrentMatrix(GL_PROJECTION_MATRIX);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(drawn[i], (*overlay)[i], 1e-6) << i;
  // Drawing the overlay leaves the model-view at identity, replacing the translation set above.
  EXPECT_EQ(CurrentMatrix(GL_MODELVIEW_MATRIX), CMatrix44().m);
}

}  // namespace
