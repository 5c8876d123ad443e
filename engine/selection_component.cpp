/*
 * Builds the selection component and runs its click test. Init measures the hit area from the
 * owner's mesh, subscribes to left clicks from the input manager and opens the E_ACTOR_SELECTED
 * publisher; Shutdown undoes both. A click goes through HandleMessage, which locates it relative
 * to the owner in overlay or scene coordinates, tests it against the hit area and publishes the
 * world point. MakeSelectable creates the component on an actor and subscribes the application to
 * it.
 */
#include "engine/selection_component.h"

#include "engine/actor.h"
#include "engine/application.h"
#include "engine/geometry_component.h"
#include "engine/input.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"

REGISTER_COMPONENT(RegisterSelectionComponent, COMPONENT_SELECTION, CreateSelectionComponent);

ComponentPtr CreateSelectionComponent() { return std::make_shared<CSelectionComponent>(); }

void CSelectionComponent::Init() {
  UpdateExtents();
  Subscribe(CInput::GetInstance(), E_MOUSE_LB_CLICK, shared_from_this(), &CSelectionComponent::HandleMessage);
  AddPublisher(E_ACTOR_SELECTED);
}

void CSelectionComponent::Shutdown() {
  // Drops the E_ACTOR_SELECTED publisher together with its listeners before leaving the input
  // manager's click list.
  ClearPublishers();
  Unsubscribe(CInput::GetInstance(), E_MOUSE_LB_CLICK, shared_from_this());
}

void CSelectionComponent::UpdateExtents() {
  const auto& mesh = *m_pParent->GetMesh();
  m_Radius = mesh.GetBoundingRadius(m_SubMeshName) * m_RadiusScale;
  const auto bounds = mesh.GetBounds2D("Default");
  m_BoundsMin = bounds[0];
  m_BoundsMax = bounds[1];
}

void CSelectionComponent::HandleMessage(MessagePtr message) {
  if (!IsEnabled()) return;
  // With m_RequiredComponent set, a disabled component of that type on the owner silences both
  // clicks and mesh changes.
  if (m_RequiredComponent != 0 && !m_pParent->IsComponentEnabled(m_RequiredComponent)) return;
  if (message->id == E_MOUSE_LB_CLICK) {
    const CVector2D<float> cursor = ReadCursor(*message);
    const auto geometry = m_pParent->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY);
    // The geometry's 2-D flag chooses overlay or scene coordinates, so the owner needs a geometry
    // component.
    const CClickPoint click = LocateClick(cursor, *m_pParent, geometry->m_Is2D != 0);
    if (Contains(click.dx, click.dy)) PublishSelected(click.world);
  } else if (message->id == E_MESH_CHANGED) {
    UpdateExtents();
  }
}

void CSelectionComponent::PublishSelected(const Point3& world_point) {
  // Only x and y of the world point are sent, as a 2-D vector parameter.
  auto point = std::make_shared<CVector2D<float>>(world_point.x, world_point.y);
  Publish(MakeMessage(E_ACTOR_SELECTED, m_pParent, std::make_shared<CVec2fParameter>(point)));
}

std::shared_ptr<CSelectionComponent> MakeSelectable(const std::shared_ptr<CActor>& actor,
                                                    const std::shared_ptr<IApplication>& application) {
  auto selection = std::static_pointer_cast<CSelectionComponent>(actor->CreateComponent(COMPONENT_SELECTION));
  Subscribe(*selection, E_ACTOR_SELECTED, application, &IApplication::HandleMessage);
  return selection;
}
