/*
 * Registers the slider and scroller factories and implements the drag handle they share. Init
 * measures the grab area from the owner's mesh, opens the E_SLIDER_MOVED publisher, subscribes to
 * the four mouse messages and copies the owner geometry's 2-D flag. HandleMessage keeps m_Dragging
 * as a small state: a click inside the area sets it, and a release or the cursor leaving the
 * window clears it. Each move while it is set goes to Drag, which maps the cursor to a place along
 * the axis; inside the range, Drag moves the transform and publishes the normalised place.
 */
#include "engine/slider_component.h"

#include "engine/actor.h"
#include "engine/geometry_component.h"
#include "engine/input.h"
#include "engine/math/math_utils.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"
#include "engine/render_engine.h"
#include "engine/transform_component.h"

REGISTER_COMPONENT(RegisterSliderComponent, COMPONENT_SLIDER, CreateSliderComponent);
REGISTER_COMPONENT(RegisterScrollerComponent, COMPONENT_SCROLLER, CreateScrollerComponent);

ComponentPtr CreateSliderComponent() { return std::make_shared<CSliderComponent>(); }
ComponentPtr CreateScrollerComponent() { return std::make_shared<CScrollerComponent>(); }

namespace {

constexpr int kInputMessages[] = {E_MOUSE_LB_CLICK, E_MOUSE_LB_RELEASE, E_MOUSE_MOVE, E_MOUSE_OUTSIDE};

// The drag maps the cursor over a fixed overlay half-height of 10 units, the
// value OrthoHalfSize2D keeps for the whole run.
constexpr float kDragHalfHeight = 10.0f;

}  // namespace

void CDragHandleComponent::Init() {
  UpdateBounds();
  AddPublisher(E_SLIDER_MOVED);
  for (const int id : kInputMessages) {
    Subscribe(CInput::GetInstance(), id, shared_from_this(), &CDragHandleComponent::HandleMessage);
  }
  // The flag is read only once here, so a later change to the geometry's flag leaves the handle
  // using the old coordinates.
  m_Is2D = m_pParent->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY)->m_Is2D;
}

void CDragHandleComponent::Shutdown() {
  ClearPublishers();
  // Uses the same four ids as Init, so every subscription made there is removed.
  for (const int id : kInputMessages) Unsubscribe(CInput::GetInstance(), id, shared_from_this());
}

void CDragHandleComponent::UpdateBounds() {
  const auto& mesh = *m_pParent->GetMesh();
  m_Radius = mesh.GetBoundingRadius("Default");
  const auto bounds = mesh.GetBounds2D("Default");
  m_BoundsMin = bounds[0];
  m_BoundsMax = bounds[1];
}

void CDragHandleComponent::HandleMessage(MessagePtr message) {
  if (!IsEnabled()) return;
  switch (message->id) {
    case E_MOUSE_LB_CLICK: {
      const CClickPoint click = LocateClick(ReadCursor(*message), *m_pParent, m_Is2D != 0);
      // Only a click that lands inside the grab area starts a drag; a click outside leaves
      // m_Dragging unchanged.
      if (Contains(click.dx, click.dy)) m_Dragging = 1;
      break;
    }
    case E_MOUSE_LB_RELEASE:
    case E_MOUSE_OUTSIDE:
      m_Dragging = 0;
      break;
    case E_MOUSE_MOVE:
      if (m_Dragging == 1) Drag(ReadCursor(*message));
      break;
    case E_MESH_CHANGED:
      UpdateBounds();
      break;
    default:
      break;
  }
}

void CDragHandleComponent::Drag(const CVector2D<float>& cursor) {
  const CRenderEngine& engine = CRenderEngine::GetInstance();
  const float width = static_cast<float>(engine.m_Width);
  const float height = static_cast<float>(engine.m_Height);
  const bool horizontal = m_Axis == Axis::kHorizontal;
  // Overlay handles use the engine's aspect and scene handles use the window ratio; after Init
  // both equal 1024/768.
  const float aspect = m_Is2D ? engine.m_Aspect : width / height;
  // Vertical example: cursor.y 0 gives 10, 384 gives 0 and 768 gives -10, because pixel rows count
  // downwards.
  const float place = horizontal
                          ? MapRange(0.0f, width, -kDragHalfHeight * aspect, kDragHalfHeight * aspect, cursor.x)
                          : kDragHalfHeight - 2.0f * kDragHalfHeight * cursor.y / height;
  const float low = horizontal ? m_DragMin.x : m_DragMin.y;
  const float high = horizontal ? m_DragMax.x : m_DragMax.y;
  // Example: with the range from 2 to 6, a place of 5 gives (5 - 2) / 4 = 0.75.
  const float value = (place - low) / (high - low);
  // Outside the range the handle stays (no clamping). The value test keeps a
  // place one rounding step from an end from publishing exactly 0 or 1.
  if (!(low < place && place < high) || !(0.0f < value && value < 1.0f)) return;
  const auto& transform = m_pParent->GetTransform();
  if (horizontal) {
    // Only the axis coordinate changes; the other coordinate stays where it was.
    transform->SetX(place);
  } else {
    transform->SetY(place);
  }
  Publish(MakeMessage(E_SLIDER_MOVED, m_pParent, std::make_shared<CFloatParameter>(std::make_shared<float>(value))));
}
