#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/action_manager.h"
#include "engine/actor_component.h"
#include "engine/draw_batch.h"
#include "engine/draw_changes.h"
#include "engine/material.h"

class CMeshComponent;

enum GeometryFlags { GEOMETRY_TEXTURED = 1, GEOMETRY_VERTEX_COLOURS = 16 };

// Makes an actor visible: joins the render queue at Init (scene list, or the
// 2-D overlay list after Set2D) and draws the visible sub-meshes of the
// actor's mesh, in name order, moved by the actor's world matrix.
class CGeometryComponent : public IActorComponent,
                           public CActionManager,
                           public std::enable_shared_from_this<CGeometryComponent> {
 public:
  void Init() override;
  void Shutdown() override;
  void Update(float dt) override;
  // Update runs queued actions, and nothing registers an action on a geometry
  // component: its actor need not call it, once per planet and step.
  bool HasUpdate() const override { return false; }
  // Draws the mesh at once in the current projection, whatever the enabled flag.
  void Render() override;
  int GetType() const override { return COMPONENT_GEOMETRY; }
  void HandleMessage(MessagePtr message) override;
  // Drawing reads the matrix itself, and the transform's own messages always
  // carry it, which is all that HandleMessage checks.
  bool FollowsTransform() const override { return false; }

  // Moves the component to the end of the 2-D overlay list; there is no way back.
  void Set2D();
  void SetTexture(const std::string& sub_mesh_name, int texture_id);
  void SetTexture(const std::string& file_name, int tex_gen_method, const std::string& sub_mesh_name);

  // Adds the visible sub-meshes, in name order, to the sink.
  void AppendTo(IDrawSink& sink) const;

  CDrawField m_Flags = 0;
  CDrawField m_Primitive = PRIM_TRIANGLES;
  std::shared_ptr<CMeshComponent> m_Mesh;
  uint8_t m_Is2D = 0;
  MaterialPtr m_Material = MaterialSilver;

 private:
  friend class CRenderQueue;

  // The owner's world matrix (the transform keeps one matrix object for life).
  MatrixPtr m_World;
  // Kept by the render queue: the places of this component's copies in its
  // scene list and in its overlay list.
  std::array<std::vector<std::list<std::shared_ptr<CGeometryComponent>>::iterator>, 2> m_QueuePlaces;
};

using GeometryPtr = std::shared_ptr<CGeometryComponent>;

ComponentPtr CreateGeometryComponent();
