/*
 * Keeps a camera's view in step with its actor's transform and loads its orthographic or
 * perspective projection into OpenGL's fixed-function projection matrix. Init creates both
 * matrices and registers with the scene manager, and Shutdown unregisters; Update and each
 * E_TRANSFORM_CHANGED message rebuild the view. A projection reads the window aspect only when
 * built, so ApplyProjection rebuilds it for a new window size.
 */
#include "engine/camera_component.h"

#include <GL/gl.h>

#include <cstdio>

#include "engine/actor.h"
#include "engine/message_ids.h"
#include "engine/render_engine.h"
#include "engine/scene_manager.h"
#include "engine/transform_component.h"

float CameraOrthoSize = 5.0f;
float OrthoHalfSize2D = 5.0f;

REGISTER_COMPONENT(RegisterCameraComponent, COMPONENT_CAMERA, CreateCameraComponent);

ComponentPtr CreateCameraComponent() { return std::make_shared<CCameraComponent>(); }

namespace {

float WindowAspect() {
  const CRenderEngine& engine = CRenderEngine::GetInstance();
  // Width over height, e.g. 1024 by 768 gives about 1.33.
  return static_cast<float>(engine.m_Width) / static_cast<float>(engine.m_Height);
}

}  // namespace

CCameraComponent::~CCameraComponent() {
  std::printf("%s~CCameraComponent()\n", m_pParent ? m_pParent->GetName().c_str() : "");
}

void CCameraComponent::Init() {
  m_Projection = std::make_shared<CMatrix44>();
  m_View = std::make_shared<CMatrix44>();
  CSceneManager::GetInstance().AddComponent(shared_from_this());
}

void CCameraComponent::Shutdown() { CSceneManager::GetInstance().RemoveComponent(shared_from_this()); }

void CCameraComponent::Update(float) { UpdateView(); }

void CCameraComponent::HandleMessage(MessagePtr message) {
  if (message->id != E_TRANSFORM_CHANGED) return;
  ReadParameter<CMatrix44Parameter>(*message, "Invalid ParamType");
  UpdateView();
}

void CCameraComponent::UpdateView() {
  *m_View = *m_pParent->GetTransform()->GetWorldMatrix();
  // Elements 12 to 14 hold the translation in OpenGL's column order; a camera at (3, 0, 10) gets a
  // view translation of (-3, 0, -10).
  for (int i = 12; i <= 14; ++i) (*m_View)[i] = -(*m_View)[i];
}

void CCameraComponent::SetOrtho(float left, float right, float bottom, float top, float depth) {
  m_Mode = PROJ_ORTHO;
  const float aspect = WindowAspect();
  // Left and bottom are negated so callers pass positive distances; size 5 at aspect 1.33 gives x
  // from -6.67 to 6.67 and y from -5 to 5.
  MakeOrthoMatrix(m_Projection, -aspect * left, aspect * right, -bottom, top, -depth, depth);
  LoadProjection();
}

void CCameraComponent::SetOrthoSize(float size) {
  // Stored first so a later ApplyProjection rebuilds the same size.
  CameraOrthoSize = size;
  SetOrtho(size, size, size, size, 1000.0f);
  OrthoHalfSize2D = size;
}

void CCameraComponent::SetPerspective(float fov_degrees) {
  SetPerspectiveProjection(fov_degrees, WindowAspect(), 1.0f, 1000.0f);
}

void CCameraComponent::SetPerspectiveProjection(float fov_degrees, float aspect, float near_plane, float far_plane) {
  m_Mode = PROJ_PERSPECTIVE;
  *m_Projection = CMatrix44();
  MakePerspective(fov_degrees, aspect, near_plane, far_plane, m_Projection);
  LoadProjection();
}

void CCameraComponent::LoadProjection() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMultMatrixf(m_Projection->data());
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void CCameraComponent::ApplyProjection() {
  if (m_Mode == PROJ_ORTHO) {
    SetOrtho(CameraOrthoSize, CameraOrthoSize, CameraOrthoSize, CameraOrthoSize, 1000.0f);
  } else if (m_Mode == PROJ_PERSPECTIVE) {
    // Always 60 degrees at the current aspect, whatever field of view was set before.
    SetPerspective(60.0f);
  }
}

MatrixPtr CCameraComponent::GetViewProjection() const {
  auto product = std::make_shared<CMatrix44>();
  MultiplyMatrix(product, m_View, m_Projection);
  return product;
}

void CCameraComponent::Step(int axis_column, float sign) {
  const auto& transform = m_pParent->GetTransform();
  const CMatrix44& m = *transform->GetWorldMatrix();
  const float step = sign * CameraStep;
  // Column 0 or 1 of the world matrix is the actor's x or y axis; MoveUp adds CameraStep times
  // (m[4], m[5], m[6]) to the position.
  const int a = 4 * axis_column;
  transform->SetPosition(m[12] + step * m[a], m[13] + step * m[a + 1], m[14] + step * m[a + 2]);
}

void CCameraComponent::MoveLeft() { Step(0, -1.0f); }
void CCameraComponent::MoveRight() { Step(0, 1.0f); }
void CCameraComponent::MoveUp() { Step(1, 1.0f); }
void CCameraComponent::MoveDown() { Step(1, -1.0f); }
