// Planet actors, the orbit step and the orbit layout.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/geometry_component.h"
#include "engine/math/math_constants.h"
#include "engine/mesh_component.h"
#include "engine/render_queue.h"
#include "engine/transform_component.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace orbit_test {
namespace {

using PlanetLayout = SarvaneTest;

// Distance from the origin in the x-y plane; a planet at (3, 4) gives 5.
float Radius(const ActorPtr& actor) {
  const auto& t = actor->GetTransform();
  return std::sqrt(t->GetX() * t->GetX() + t->GetY() * t->GetY());
}

// Names of the owners of the render queue's 3D list, in its order. The queue is a singleton shared
// by every test.
std::vector<std::string> DrawOrder() {
  std::vector<std::string> names;
  for (const GeometryPtr& entry : CRenderQueue::GetInstance().List3D()) names.push_back(entry->GetOwner()->GetName());
  return names;
}

// Planet names come from a counter that starts at 0, so the first two actors are Planet0 and
// Planet1. The ring starts hidden, and its fourth vertex is blue, unlike the white squares. A new
// planet has size 0, speed 0 and pick priority -1.
TEST_F(PlanetLayout, ANewPlanetIsThreeWhiteSquaresWithTheRingHidden) {
  const ActorPtr first = app->CreatePlanetActor();
  const ActorPtr second = app->CreatePlanetActor();
  EXPECT_EQ(first->GetName(), "Planet0");
  EXPECT_EQ(second->GetName(), "Planet1");
  EXPECT_EQ(app->m_PlanetList.size(), 2u);
  const auto& mesh = first->GetMesh();
  for (const char* sub_mesh : {"ZInner", "Default"}) {
    EXPECT_EQ(mesh->GetSubMesh(sub_mesh)->m_Visible, 1);
    EXPECT_EQ(mesh->GetSubMesh(sub_mesh)->m_Vertices[0].r, 255);
  }
  const auto& ring = mesh->GetSubMesh("ARing");
  EXPECT_EQ(ring->m_Visible, 0);
  EXPECT_EQ(IsRingVisible(*mesh), 0);
  EXPECT_EQ(ring->m_Vertices[3].r, 0);
  EXPECT_EQ(ring->m_Vertices[3].b, 255);
  const auto geometry = first->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY);
  EXPECT_EQ(geometry->m_Flags, GEOMETRY_TEXTURED | GEOMETRY_VERTEX_COLOURS);
  EXPECT_NE(ring->m_TextureId, 0);
  const PlanetPtr planet = PlanetOf(first);
  EXPECT_EQ(planet->m_fSize, 0.0f);
  EXPECT_EQ(planet->m_fAngularSpeed, 0.0f);
  EXPECT_EQ(planet->m_PickPriority, -1);
  EXPECT_TRUE(first->HasComponent(COMPONENT_SELECTION));
}

TEST_F(PlanetLayout, NamesComeInRecordOrder) {
  const ActorPtr actor = AddPlanet({"1", {u"Bank", u"銀行", u"银行"}});
  const LocalizedText names = PlanetOf(actor)->GetNames();
  EXPECT_EQ(names.m_English, u"Bank");
  EXPECT_EQ(names.m_TChinese, u"銀行");
  EXPECT_EQ(names.m_SChinese, u"银行");
}

// The distances 0, 50 and 100 map linearly onto 2 to 10, giving 2, 6 and 10. The centre goes back
// to the origin even after being moved to (3, 4). The largest size is 0.5, because the centre's
// 0.2 is smaller.
TEST_F(PlanetLayout, DistancesMapOntoRadiiTwoToTen) {
  LoadDataSet({{"1", {}, 0.5f, 0.0f}, {"2", {}, 0.5f, 50.0f}, {"3", {}, 0.5f, 100.0f}});
  app->m_PlanetList.front()->GetTransform()->SetPosition(3, 4, 0);
  app->LayoutPlanets();
  std::vector<float> radii;
  for (const ActorPtr& planet : app->m_PlanetList) radii.push_back(planet->GetTransform()->GetX());
  EXPECT_EQ(radii, (std::vector<float>{0, 2, 6, 10})) << "the centre stands at the origin";
  EXPECT_EQ(app->m_MaxPlanetDistance, 100.0f);
  EXPECT_EQ(app->m_MaxPlanetSize, 0.5f);
  EXPECT_EQ(app->m_PlanetSizeLimit, FLT_MAX);
}

// The largest distance is either 0 or infinite, so it cannot scale the radii. Each stock then
// stands at radius 2 with a finite Y. Each pass clears the list and all actors, then recreates the
// camera that SetUp made.
TEST_F(PlanetLayout, WithoutAUsableLargestDistanceEveryStockStandsAtRadiusTwo) {
  for (float distance : {0.0f, std::numeric_limits<float>::infinity()}) {
    LoadDataSet({{"1", {}, 0.5f, 0.0f}, {"2", {}, 0.5f, distance}});
    app->LayoutPlanets();
    for (const ActorPtr& planet : app->m_PlanetList) {
      EXPECT_EQ(planet->GetTransform()->GetX(), planet->GetName() == "Planet0" ? 0.0f : 2.0f) << distance;
      EXPECT_FALSE(std::isnan(planet->GetTransform()->GetY()));
    }
    app->m_PlanetList.clear();
    DestroyAllActors();
    app->CreateCamera();
  }
}

// Before layout, the queue holds actors in creation order. After it, the order is by size from
// largest down: B at 1.0, then A and C at 0.5 in their original order, then the centre at 0.2.
TEST_F(PlanetLayout, LargePlanetsAreDrawnFirstAndEqualSizesKeepTheirOrder) {
  app->CreateOrbitRing();
  LoadDataSet({{"A", {}, 0.5f, 1.0f}, {"B", {}, 1.0f, 2.0f}, {"C", {}, 0.5f, 3.0f}});
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Orbit", "Planet0", "Planet1", "Planet2", "Planet3"}));
  app->LayoutPlanets();
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Orbit", "Planet2", "Planet1", "Planet3", "Planet0"}));
  EXPECT_EQ(PlanetNameCounter, 0);
}

// A half-width of 10 matches radius 10, the outermost place a stock can take. The texture
// coordinate u of 1 at vertex 2 means the whole picture is mapped.
TEST_F(PlanetLayout, TheOrbitRingCoversTheLargestOrbit) {
  app->CreateOrbitRing();
  const auto& mesh = FindActor("Orbit")->GetMesh();
  const auto bounds = mesh->GetBounds2D("Default");
  EXPECT_FLOAT_EQ(bounds[0].x, -10.0f);
  EXPECT_FLOAT_EQ(bounds[1].y, 10.0f);
  EXPECT_EQ(mesh->GetSubMesh("Default")->m_Vertices[2].u, 1.0f) << "the whole picture";
}

// AddPlanet places the planet at (5, 0, 0), that is at angle 0. With speed 1, one step of 1/60 s
// moves the angle to 0.5 radians, and the position follows at radius 5.
TEST_F(PlanetLayout, AnOrbitStepTurnsThePlanetAtItsRadius) {
  const ActorPtr actor = AddPlanet({"1", {}, 0.5f, 5.0f});
  const PlanetPtr planet = PlanetOf(actor);
  actor->Update(1.0f / 60);
  EXPECT_EQ(actor->GetTransform()->GetX(), 5.0f) << "speed 0 keeps the place";
  planet->m_fAngularSpeed = 1.0f;
  actor->Update(1.0f / 60);
  EXPECT_FLOAT_EQ(planet->m_fAngle, 0.5f);
  EXPECT_FLOAT_EQ(actor->GetTransform()->GetX(), 5 * std::cos(0.5f));
  EXPECT_FLOAT_EQ(actor->GetTransform()->GetY(), 5 * std::sin(0.5f));
}

// At speed ±0.3 each step turns 0.15 radians, so 200 steps make 30 radians, several full turns
// either way. The equal chord at every step shows that wrapping the angle never moves the planet.
TEST_F(PlanetLayout, TheAngleWrapsByAFullTurnWithoutAJump) {
  for (float speed : {0.3f, -0.3f}) {
    const ActorPtr actor = AddPlanet({"1", {}, 0.5f, 4.0f});
    const PlanetPtr planet = PlanetOf(actor);
    planet->m_fAngularSpeed = speed;
    float x = actor->GetTransform()->GetX(), y = actor->GetTransform()->GetY();
    for (int step = 0; step < 200; ++step) {
      actor->Update(1.0f / 60);
      const float nx = actor->GetTransform()->GetX(), ny = actor->GetTransform()->GetY();
      // Each step moves the planet by the chord of 0.15 radians at radius 4.
      EXPECT_NEAR(std::hypot(nx - x, ny - y), 2 * 4 * std::sin(0.075f), 1e-3f) << "step " << step;
      EXPECT_LT(std::fabs(planet->m_fAngle), CMath<float>::TwoPi);
      x = nx, y = ny;
    }
    // After all the wrapping, the planet is still on its orbit of radius 4.
    EXPECT_NEAR(Radius(actor), 4.0f, 1e-3f);
  }
}

}  // namespace
}  // namespace orbit_test
