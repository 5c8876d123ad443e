#pragma once
// Scenes for the drawing tests: a window of the program's size, a camera and
// quad actors built the way the screens build them.
#include <memory>
#include <string>

#include "engine/actor.h"
#include "engine/camera_component.h"
#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "engine/render_engine.h"
#include "engine/transform_component.h"

namespace drawing_test {

// The render engine's window figures without an OpenGL context.
inline void SetWindowFigures() {
  CRenderEngine& engine = CRenderEngine::GetInstance();
  engine.m_Width = 1024;
  engine.m_Height = 768;
  engine.m_Aspect = 1024.0f / 768.0f;
}

// The actor "Camera" at (x, y, z) with an orthographic scene view of half-height
// `scene_size` and an overlay half-height of 10, as the application makes it.
// Without `load_projection` no OpenGL call is made.
inline std::shared_ptr<CCameraComponent> CreateCamera(float x, float y, float z, float scene_size,
                                                      bool load_projection, const std::string& name = "Camera") {
  auto actor = std::make_shared<CActor>(name);
  actor->Initialize();
  auto camera = std::static_pointer_cast<CCameraComponent>(actor->CreateComponent(COMPONENT_CAMERA));
  actor->GetTransform()->SetPosition(x, y, z);
  if (load_projection) {
    camera->SetOrthoSize(10.0f);
    CameraOrthoSize = scene_size;
    camera->SetOrtho(scene_size, scene_size, scene_size, scene_size, 1000.0f);
  } else {
    camera->m_Mode = PROJ_ORTHO;
    CameraOrthoSize = scene_size;
    OrthoHalfSize2D = 10.0f;
  }
  return camera;
}

// An actor with a geometry component and the quad "Default" scaled to
// width x height, at (x, y); in the overlay list when `overlay` is set.
inline ActorPtr CreateQuadActor(const std::string& name, float x, float y, float width, float height,
                                bool overlay = false) {
  auto actor = std::make_shared<CActor>(name);
  actor->Initialize();
  actor->GetMesh()->AddQuad("Default");
  actor->GetMesh()->SetScale(width, height, 1.0f, "Default");
  auto geometry = std::static_pointer_cast<CGeometryComponent>(actor->CreateComponent(COMPONENT_GEOMETRY));
  if (overlay) geometry->Set2D();
  actor->GetTransform()->SetPosition(x, y, 0.0f);
  return actor;
}

inline std::shared_ptr<CGeometryComponent> GeometryOf(const ActorPtr& actor) {
  return actor->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY);
}

}  // namespace drawing_test
