/*
 * Keeps the registered cameras and turns the last of them into OpenGL projection state. Only
 * camera components may be added or removed, and every camera query goes through GetActiveCamera,
 * so an empty registry is fatal for each of them. The two Apply functions load the projection
 * matrix and reset the model-view matrix. ScreenToWorld maps a window pixel to normalised device
 * coordinates and, under an orthographic camera, scales the result to overlay or scene units using
 * the render engine's size figures.
 */
#include "engine/scene_manager.h"

#include <GL/gl.h>

#include <algorithm>

#include "engine/actor.h"
#include "engine/camera_component.h"
#include "engine/render_engine.h"
#include "engine/transform_component.h"
#include "platform/fatal_check.h"

namespace {

// Runs before the static casts below, which do no type check of their own.
void RequireCamera(const ComponentPtr& component) {
  if (component->GetType() != COMPONENT_CAMERA) platform::FatalCheck("Invalid Component");
}

}  // namespace

void CSceneManager::AddComponent(const ComponentPtr& component) {
  RequireCamera(component);
  m_Cameras.push_back(std::static_pointer_cast<CCameraComponent>(component));
}

void CSceneManager::RemoveComponent(const ComponentPtr& component) {
  RequireCamera(component);
  const auto camera = std::static_pointer_cast<CCameraComponent>(component);
  // Erase-remove drops every copy of the pointer; a camera that was never added leaves the list
  // unchanged.
  m_Cameras.erase(std::remove(m_Cameras.begin(), m_Cameras.end(), camera), m_Cameras.end());
}

const std::shared_ptr<CCameraComponent>& CSceneManager::GetActiveCamera() const {
  if (m_Cameras.empty()) platform::FatalCheck("Not active Camera");
  // The back is the most recent AddComponent, so removing it makes the camera added before it
  // active again.
  return m_Cameras.back();
}

MatrixPtr CSceneManager::GetViewProjection() const { return GetActiveCamera()->GetViewProjection(); }
int CSceneManager::GetCameraMode() const { return GetActiveCamera()->m_Mode; }

float CSceneManager::GetCameraOrthoSize() const {
  // Called only for its fatal check on a missing camera; the returned value is not read from the
  // camera.
  GetActiveCamera();
  return CameraOrthoSize;
}

float CSceneManager::GetOrthoSize() const {
  GetActiveCamera();
  return OrthoHalfSize2D;
}

Point3 CSceneManager::GetCameraPosition() const {
  // Elements 12, 13 and 14 are taken as the translation, as in OpenGL's column-major layout.
  const CMatrix44& world = *GetActiveCamera()->GetOwner()->GetTransform()->GetWorldMatrix();
  return Point3{world[12], world[13], world[14]};
}

void CSceneManager::ApplyCameraProjection() const {
  const MatrixPtr view_projection = GetViewProjection();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMultMatrixf(view_projection->data());
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void CSceneManager::ApplyOrthoProjection() const {
  const float h = OrthoHalfSize2D;
  const float a = CRenderEngine::GetInstance().m_Aspect;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The horizontal extent follows the aspect: with aspect 1024/768, x spans -1.333·h to 1.333·h
  // while y spans -h to h.
  glOrtho(-a * h, a * h, -h, h, -1000.0, 1000.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void CSceneManager::ClearFrame() const {
  glClearColor(m_ClearColour[0], m_ClearColour[1], m_ClearColour[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ScreenToWorld(bool overlay, float& world_x, float& world_y, float pixel_x, float pixel_y) {
  const CRenderEngine& engine = CRenderEngine::GetInstance();
  const float width = static_cast<float>(engine.m_Width);
  const float height = static_cast<float>(engine.m_Height);
  // Pixel (0, 0) gives (-1, 1) and pixel (1024, 768) gives (1, -1); y is flipped because pixel
  // rows count downwards.
  const float nx = 2.0f * pixel_x / width - 1.0f;
  const float ny = 1.0f - 2.0f * pixel_y / height;
  const CSceneManager& scene = CSceneManager::GetInstance();
  if (scene.GetCameraMode() != PROJ_ORTHO) {
    world_x = nx, world_y = ny;
  } else if (overlay) {
    world_x = OrthoHalfSize2D * engine.m_Aspect * nx;
    world_y = OrthoHalfSize2D * ny;
  } else {
    const Point3 camera = scene.GetCameraPosition();
    // Uses the window's width/height rather than m_Aspect; after Init both come from 1024x768.
    world_x = camera.x + CameraOrthoSize * (width / height) * nx;
    world_y = camera.y + CameraOrthoSize * ny;
  }
}

Point3 ScreenToWorld(bool overlay, float pixel_x, float pixel_y) {
  Point3 world;
  ScreenToWorld(overlay, world.x, world.y, pixel_x, pixel_y);
  return world;
}
