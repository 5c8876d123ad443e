/*
 * Builds planet and orbit actors and places the planets on the orbit scale. CreatePlanetActor
 * gives each planet, named from PlanetNameCounter, a mesh of core, crust and ring quads with the
 * ring hidden. It adds a textured geometry, a planet component, and a selection component whose
 * messages reach the application. LayoutPlanets measures the largest distance and size, maps each
 * planet's x onto radii 2 to 10 with the first planet at the centre, and resets the counter. It
 * then sorts the 3-D queue by crust size so that ResolvePick meets smaller planets on top.
 */
#include <cfloat>
#include <cmath>
#include <unordered_map>

#include "engine/geometry_component.h"
#include "engine/math/math_utils.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"
#include "engine/render_queue.h"
#include "engine/selection_component.h"
#include "engine/transform_component.h"
#include "orbitapp/orbit_scale.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "orbitapp/sprites.h"
#include "platform/fatal_check.h"
#include "webservice/constants.h"

namespace {

const std::string kCore(Constants::SUBMESH_ZINNER);
const std::string kCrust(Constants::SUBMESH_DEFAULT);
const std::string kRing(Constants::SUBMESH_ARING);
const std::string kPlanetName("Planet");

float DistanceFromCentre(const ActorPtr& actor) {
  const auto& transform = actor->GetTransform();
  const float x = transform->GetX(), y = transform->GetY(), z = transform->GetZ();
  return std::sqrt(x * x + y * y + z * z);
}

float PlanetSize(const ActorPtr& actor) {
  return actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET)->m_fSize;
}

}  // namespace

// Each crust is measured once: the sort compares thousands of entries many
// times over.
void SortByPlanetSize() {
  CRenderQueue& queue = CRenderQueue::GetInstance();
  std::unordered_map<const CGeometryComponent*, float> crust_radius;
  crust_radius.reserve(queue.List3D().size());
  for (const GeometryPtr& entry : queue.List3D()) {
    const ActorPtr& owner = entry->GetOwner();
    // Only owners whose name contains "Planet" get a radius; the orbit ring and other actors get
    // none.
    if (owner->NameContains(kPlanetName)) crust_radius[entry.get()] = owner->GetMesh()->GetBoundingRadius(kCrust);
  }
  queue.SortList3D([&crust_radius](const GeometryPtr& first, const GeometryPtr& second) {
    const auto a = crust_radius.find(first.get());
    const auto b = crust_radius.find(second.get());
    // A pair with a non-planet entry compares as neither before the other.
    if (a == crust_radius.end() || b == crust_radius.end()) return false;
    // Larger crusts sort first, so the smallest are drawn last.
    return b->second < a->second;
  });
}

ActorPtr CSarvane::CreatePlanetActor() {
  // Names run Planet0, Planet1 and on from the counter, which LayoutPlanets sets back to 0.
  auto planet = std::make_shared<CActor>("Planet" + IntToString(PlanetNameCounter));
  ++PlanetNameCounter;
  planet->Initialize();
  planet->OnCreate();
  m_PlanetList.push_back(planet);

  const auto& mesh = planet->GetMesh();
  for (const std::string* sub_mesh : {&kCore, &kCrust, &kRing}) mesh->AddQuad(*sub_mesh);
  mesh->HideSubMesh(kRing);
  mesh->SetSubMeshColour(0, 0, 255, 255, kRing);

  auto geometry = std::static_pointer_cast<CGeometryComponent>(planet->CreateComponent(COMPONENT_GEOMETRY));
  for (const std::string* sub_mesh : {&kCore, &kCrust, &kRing}) geometry->SetTexture("Core64.png", 1, *sub_mesh);
  geometry->m_Flags |= GEOMETRY_VERTEX_COLOURS;

  planet->CreateComponent(COMPONENT_PLANET);

  // Measures the crust and ignores clicks while the filters hide the planet.
  auto selection = std::static_pointer_cast<CSelectionComponent>(planet->CreateComponent(COMPONENT_SELECTION));
  selection->m_SubMeshName = kCrust;
  selection->m_RequiredComponent = COMPONENT_GEOMETRY;
  // Selection messages go to this application's HandleMessage.
  Subscribe(*selection, E_ACTOR_SELECTED, shared_from_this(), &IApplication::HandleMessage);
  return planet;
}

void CSarvane::CreateOrbitRing() {
  auto ring = std::make_shared<CActor>("Orbit");
  ring->Initialize();
  ring->OnCreate();
  ring->GetMesh()->AddQuad(kCrust);
  ring->GetMesh()->SetScale(20, 20, 1, kCrust);
  SetAtlasRect({0, 0, 1024, 1024}, "Orbit2x.png", 1, ring);
  auto geometry = std::static_pointer_cast<CGeometryComponent>(ring->CreateComponent(COMPONENT_GEOMETRY));
  geometry->SetTexture("Orbit2x.png", 1, kCrust);
}

void CSarvane::LayoutPlanets() {
  PlanetNameCounter = 0;
  // An empty list stops the program, as the first planet is read below.
  if (m_PlanetList.empty()) platform::FatalCheck("Planets not populated\n");
  // The first of the farthest and of the largest planets, each measured once.
  m_MaxPlanetDistance = DistanceFromCentre(m_PlanetList.front());
  m_MaxPlanetSize = PlanetSize(m_PlanetList.front());
  for (const ActorPtr& planet : m_PlanetList) {
    const float distance = DistanceFromCentre(planet);
    if (m_MaxPlanetDistance < distance) m_MaxPlanetDistance = distance;
    const float size = PlanetSize(planet);
    if (m_MaxPlanetSize < size) m_MaxPlanetSize = size;
  }
  // A largest size of 0.01 or less, or NaN, stops the program.
  if (!(0.01f < m_MaxPlanetSize)) platform::FatalCheck("Invalid MaxSize");
  m_PlanetSizeLimit = FLT_MAX;

  // Without a scale every planet but the first goes to radius 2.
  const bool scalable = HasOrbitScale(m_MaxPlanetDistance);
  bool centre = true;
  for (const ActorPtr& planet : m_PlanetList) {
    const float x = planet->GetTransform()->GetX();
    // x is the position before layout: with a largest distance of 1000, x = 500 gives radius 6 and
    // x = 1000 gives 10.
    float radius = scalable ? x * 8.0f / m_MaxPlanetDistance + 2.0f : 2.0f;
    // The first planet in the list goes to the centre, radius 0, whatever its distance.
    if (centre) radius = 0.0f;
    centre = false;
    // y and z are zeroed, so every planet lies on the x axis at its radius.
    planet->GetTransform()->SetPosition(radius, 0.0f, 0.0f);
  }
  // Small planets are drawn last, on top; picking relies on this order.
  SortByPlanetSize();
}
