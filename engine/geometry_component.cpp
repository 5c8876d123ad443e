/*
 * Makes an actor drawable through the render queue. Init reads the actor's mesh and world matrix
 * and adds the component to the queue, and Shutdown removes it. Drawing goes through AppendTo,
 * which Render feeds into a one-off CDrawBatch that is flushed at once.
 */
#include "engine/geometry_component.h"

#include "engine/actor.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"
#include "engine/render_queue.h"
#include "engine/texture_manager.h"
#include "engine/transform_component.h"

// This registers the creator under COMPONENT_GEOMETRY from a static initialiser.
REGISTER_COMPONENT(RegisterGeometryComponent, COMPONENT_GEOMETRY, CreateGeometryComponent);

ComponentPtr CreateGeometryComponent() { return std::make_shared<CGeometryComponent>(); }

void CGeometryComponent::Init() {
  // Init needs the parent to have a mesh and a transform. Both are read only here.
  m_Mesh = m_pParent->GetMesh();
  m_World = m_pParent->GetTransform()->GetWorldMatrix();
  CRenderQueue::GetInstance().Add(shared_from_this());
}

void CGeometryComponent::Shutdown() {
  ClearActions();
  // The component is removed from the queue while its parent is still set, and the parent
  // reference is dropped last.
  CRenderQueue::GetInstance().Remove(shared_from_this());
  m_pParent.reset();
}

void CGeometryComponent::Update(float dt) { ProcessActions(dt); }

void CGeometryComponent::Render() {
  // Before Init there is no world matrix, so nothing is drawn. A mesh with no sub-meshes is also
  // skipped.
  if (!m_World || m_Mesh->GetSubMeshes().empty()) return;
  CDrawBatch batch;
  AppendTo(batch);
  batch.Flush();
}

void CGeometryComponent::HandleMessage(MessagePtr message) {
  // Drawing reads the transform itself; the message is only checked.
  if (message->id == E_TRANSFORM_CHANGED) RequireParameter<CMatrix44Parameter>(*message, "Invalid ParamType");
}

void CGeometryComponent::Set2D() {
  m_Is2D = 1;
  CRenderQueue::GetInstance().MoveByFlag(shared_from_this());
}

void CGeometryComponent::SetTexture(const std::string& sub_mesh_name, int texture_id) {
  m_Mesh->GetSubMesh(sub_mesh_name)->m_TextureId = texture_id;
  // Setting any texture turns on texturing for every sub-mesh of the component, so sub-meshes
  // never given a texture draw with whatever m_TextureId they hold.
  m_Flags |= GEOMETRY_TEXTURED;
}

void CGeometryComponent::SetTexture(const std::string& file_name, int tex_gen_method,
                                    const std::string& sub_mesh_name) {
  SetTexture(sub_mesh_name, CTextureManager::GetInstance().LoadTexture(file_name, tex_gen_method));
}

void CGeometryComponent::AppendTo(IDrawSink& sink) const {
  CDrawState state;
  state.vertex_colours = (m_Flags & GEOMETRY_VERTEX_COLOURS) != 0;
  state.primitive = m_Primitive;
  for (const auto& [name, sub_mesh] : m_Mesh->GetSubMeshes()) {
    if (!sub_mesh->m_Visible) continue;
    // Without GEOMETRY_TEXTURED, texture 0 is used and the stored ids are ignored.
    state.texture = (m_Flags & GEOMETRY_TEXTURED) != 0 ? sub_mesh->m_TextureId : 0;
    sink.Append(*sub_mesh, *m_World, state);
  }
}
