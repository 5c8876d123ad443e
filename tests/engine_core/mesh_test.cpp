/*
 * Checks CMeshComponent's named sub-meshes on a fresh actor in each test. The tests cover the unit
 * quad's vertices and indices, what rebuilding a quad resets, how scaling and bounds are computed,
 * the name order of sub-meshes, and the checks that end the process.
 */
#include <gtest/gtest.h>

#include "engine/actor.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"

namespace {

class Mesh : public ::testing::Test {
 protected:
  void SetUp() override {
    actor = std::make_shared<CActor>("MeshActor");
    actor->Initialize();
    mesh = actor->GetMesh();
  }
  void TearDown() override { DestroyAllActors(); }
  ActorPtr actor;
  std::shared_ptr<CMeshComponent> mesh;
};

TEST_F(Mesh, QuadCornersUvAndIndices) {
  mesh->AddQuad("Default");
  const auto& quad = *mesh->GetSubMesh("Default");
  // Each row is x, y, u, v for one corner, in AddQuad's order: top left, bottom left, bottom
  // right, top right.
  const float expected[4][4] = {{-0.5f, 0.5f, 0, 1}, {-0.5f, -0.5f, 0, 0}, {0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 1}};
  ASSERT_EQ(quad.m_Vertices.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const CVertex& v = quad.m_Vertices[i];
    EXPECT_EQ((std::vector<float>{v.x, v.y, v.z, v.u, v.v}),
              (std::vector<float>{expected[i][0], expected[i][1], 0, expected[i][2], expected[i][3]}))
        << "vertex " << i;
    EXPECT_EQ((std::vector<int>{v.r, v.g, v.b, v.a}), (std::vector<int>{255, 255, 255, 255}));
  }
  // Two triangles that share the diagonal from vertex 1 to vertex 3.
  EXPECT_EQ(quad.m_Indices, (std::vector<uint16_t>{0, 1, 3, 2, 3, 1}));
  EXPECT_EQ(quad.m_Visible, 1);
  EXPECT_EQ(quad.m_TextureId, 0);
}

TEST_F(Mesh, RebuildingAQuadResetsIt) {
  mesh->AddQuad("Default");
  mesh->SetSubMeshColour(1, 2, 3, 4, "Default");
  mesh->HideSubMesh("Default");
  mesh->GetSubMesh("Default")->m_TextureId = 7;
  // Adding a quad under an existing name rebuilds it, so colour, visibility and texture go back to
  // the defaults checked above.
  mesh->AddQuad("Default");
  const auto& quad = *mesh->GetSubMesh("Default");
  EXPECT_EQ(quad.m_Vertices[0].r, 255);
  EXPECT_EQ(quad.m_Visible, 1);
  EXPECT_EQ(quad.m_TextureId, 0);
}

TEST_F(Mesh, ScalingCompoundsAndPublishesEveryTime) {
  int published = 0;
  struct Counter : IActorComponent {
    int GetType() const override { return COMPONENT_GEOMETRY; }
    // Counts only the E_MESH_CHANGED messages delivered to the actor's components.
    void HandleMessage(MessagePtr message) override { *count += message->id == E_MESH_CHANGED; }
    int* count = nullptr;
  };
  auto counter = std::make_shared<Counter>();
  counter->count = &published;
  actor->AddComponent(counter);
  mesh->AddQuad("Default");
  mesh->SetScale(2, 2, 1, "Default");
  mesh->SetScale(2, 2, 1, "Default");
  // Scaling multiplies the current vertices, so corner 2 at (0.5, -0.5) becomes (2, -2) after two
  // doublings.
  EXPECT_FLOAT_EQ(mesh->GetSubMesh("Default")->m_Vertices[2].x, 2.0f);
  EXPECT_FLOAT_EQ(mesh->GetSubMesh("Default")->m_Vertices[2].y, -2.0f);
  // Each SetScale publishes once; AddQuad, called after the counter joined, adds nothing to the
  // count.
  EXPECT_EQ(published, 2);
}

TEST_F(Mesh, Bounds) {
  mesh->AddQuad("Default");
  mesh->SetScale(3, 2, 1, "Default");
  auto bounds = mesh->GetBounds2D("Default");
  EXPECT_FLOAT_EQ(bounds[0].x, -1.5f);
  EXPECT_FLOAT_EQ(bounds[0].y, -1.0f);
  EXPECT_FLOAT_EQ(bounds[1].x, 1.5f);
  EXPECT_FLOAT_EQ(bounds[1].y, 1.0f);

  mesh->AddQuad("Scaled");
  mesh->SetScale(4, 4, 1, "Scaled");
  // Corners at (±2, ±2) lie sqrt(8), about 2.828, from the centre.
  EXPECT_NEAR(mesh->GetBoundingRadius("Scaled"), 4 * 0.7071f, 1e-4);

  // A shape wholly below and left of the origin keeps its true maximum corner.
  mesh->AddLine("Line");
  // Both points lie below and left of the origin, so a maximum that started at the origin would
  // show up here as (0, 0).
  mesh->SetLinePoints("Line", {-3, -4}, {-1, -2});
  bounds = mesh->GetBounds2D("Line");
  EXPECT_FLOAT_EQ(bounds[1].x, -1.0f);
  EXPECT_FLOAT_EQ(bounds[1].y, -2.0f);
}

TEST_F(Mesh, SubMeshesAreKeptInNameOrder) {
  for (const char* name : {"ZInner", "Default", "ARing"}) mesh->AddQuad(name);
  std::vector<std::string> order;
  for (const auto& entry : mesh->GetSubMeshes()) order.push_back(entry.first);
  // Sub-meshes come back sorted by name, not in the order they were added.
  EXPECT_EQ(order, (std::vector<std::string>{"ARing", "Default", "ZInner"}));
}

TEST_F(Mesh, FatalChecks) {
  mesh->AddLine("Line");
  EXPECT_DEATH(mesh->SetRectangleUV("Line", {}, {}, {}, {}), "Not a rectangle");
  EXPECT_DEATH(mesh->GetSubMesh("Missing"), "SubMesh not found");
  EXPECT_DEATH(mesh->GetBounds2D("Missing"), "SubMesh not found");
}

}  // namespace
