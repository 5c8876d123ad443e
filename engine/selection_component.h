#pragma once
#include <memory>
#include <string>

#include "engine/actor_component.h"
#include "engine/hit_area.h"

class CActor;
class IApplication;

// Makes an actor clickable: an enabled selection component publishes
// E_ACTOR_SELECTED (with the clicked world point) when a left click hits its
// actor, tested in the coordinates the actor is drawn in.
class CSelectionComponent : public IActorComponent,
                            public CHitArea,
                            public std::enable_shared_from_this<CSelectionComponent> {
 public:
  void Init() override;
  void Shutdown() override;
  int GetType() const override { return COMPONENT_SELECTION; }
  bool HasUpdate() const override { return false; }
  void HandleMessage(MessagePtr message) override;
  // A click reads the transform when it comes.
  bool FollowsTransform() const override { return false; }

  // m_Radius from m_SubMeshName, the bounds from "Default".
  void UpdateExtents();
  void PublishSelected(const Point3& world_point);

  std::string m_SubMeshName = "Default";
  float m_RadiusScale = 0.5f;
  // A component type id; while the owner's component of that type is
  // disabled every message is ignored. 0: none.
  int m_RequiredComponent = 0;
};

ComponentPtr CreateSelectionComponent();

// Adds a selection component with the default square test and subscribes the
// application to its E_ACTOR_SELECTED.
std::shared_ptr<CSelectionComponent> MakeSelectable(const std::shared_ptr<CActor>& actor,
                                                    const std::shared_ptr<IApplication>& application);
