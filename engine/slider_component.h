#pragma once
#include <cstdint>
#include <memory>

#include "engine/actor_component.h"
#include "engine/hit_area.h"

// A draggable handle: a click on it starts a drag, a move while dragging
// carries it along its axis within the open range (m_DragMin, m_DragMax) and
// publishes E_SLIDER_MOVED with its place in the range as a float strictly
// between 0 and 1; a release or the cursor leaving the window ends the drag.
// The owner must have a geometry component, made 2-D before the handle is added.
class CDragHandleComponent : public IActorComponent,
                             public CHitArea,
                             public std::enable_shared_from_this<CDragHandleComponent> {
 public:
  enum class Axis { kHorizontal, kVertical };

  void Init() override;
  void Shutdown() override;
  void HandleMessage(MessagePtr message) override;
  // A drag reads the transform when it comes.
  bool FollowsTransform() const override { return false; }

  // Re-measures the grab area from the sub-mesh "Default".
  void UpdateBounds();

  Point2 m_DragMin;
  Point2 m_DragMax;
  uint8_t m_Dragging = 0;
  uint8_t m_Is2D = 0;

 protected:
  explicit CDragHandleComponent(Axis axis) : m_Axis(axis) {}

 private:
  void Drag(const CVector2D<float>& cursor);

  Axis m_Axis;
};

class CSliderComponent : public CDragHandleComponent {
 public:
  CSliderComponent() : CDragHandleComponent(Axis::kHorizontal) {}
  int GetType() const override { return COMPONENT_SLIDER; }
};

// The vertical twin of the slider.
class CScrollerComponent : public CDragHandleComponent {
 public:
  CScrollerComponent() : CDragHandleComponent(Axis::kVertical) {}
  int GetType() const override { return COMPONENT_SCROLLER; }
};

ComponentPtr CreateSliderComponent();
ComponentPtr CreateScrollerComponent();
