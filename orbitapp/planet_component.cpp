#include "orbitapp/planet_component.h"

#include <cmath>

#include "engine/actor.h"
#include "engine/math/math_constants.h"
#include "engine/mesh_component.h"
#include "engine/prefetch.h"
#include "engine/transform_component.h"
#include "webservice/constants.h"

float OrbitSpeedFactor = 0.5f;
int PlanetNameCounter = 0;

REGISTER_COMPONENT(RegisterPlanetComponent, COMPONENT_PLANET, CreatePlanetComponent);

ComponentPtr CreatePlanetComponent() { return std::make_shared<CPlanetComponent>(); }

// The actors' update walk asks for the first bytes of each planet some steps
// ahead: what a step reads of its own must lie in them.
STATIC_ASSERT_LAYOUT(offsetof(CPlanetComponent, m_fAngle) + sizeof(float) <= CActor::kUpdaterFirstBytes &&
                         offsetof(CPlanetComponent, m_fAngularSpeed) + sizeof(float) <= CActor::kUpdaterFirstBytes,
                     "a step's angle and speed lie in the bytes the update walk prefetches");

void CPlanetComponent::Update(float) {
  // The angle wraps by a full turn, so the planet moves on without a jump.
  // Within a turn fmod gives the angle back as it is, so it is called only
  // for the step that crosses one.
  const float turned = m_fAngle + m_fAngularSpeed * OrbitSpeedFactor;
  m_fAngle = std::fabs(turned) < CMath<float>::TwoPi ? turned : std::fmod(turned, CMath<float>::TwoPi);
  const auto& transform = m_pParent->GetTransform();
  const float x = transform->GetX(), y = transform->GetY(), z = transform->GetZ();
  const float radius = std::sqrt(x * x + y * y + z * z);
  transform->SetPosition(radius * std::cos(m_fAngle), radius * std::sin(m_fAngle), z);
}

LocalizedText CPlanetComponent::GetNames() const { return {m_EnglishName, m_TraditionalName, m_SimplifiedName}; }

uint8_t IsRingVisible(const CMeshComponent& mesh) {
  return mesh.ReadSubMesh(std::string(Constants::SUBMESH_ARING)).m_Visible;
}

uint32_t PackedColour(const CMeshComponent& mesh, const std::string& sub_mesh) {
  const auto& vertices = mesh.ReadSubMesh(sub_mesh).m_Vertices;
  if (vertices.empty()) return 0;
  const CVertex& first = vertices.front();
  return uint32_t{first.r} | uint32_t{first.g} << 8 | uint32_t{first.b} << 16 | uint32_t{first.a} << 24;
}
