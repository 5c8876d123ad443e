#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/actor_component.h"
#include "engine/math/matrix44.h"
#include "engine/math/point.h"
#include "engine/singleton.h"

class CCameraComponent;

// The registered cameras (the last registered is the active one) and the
// frame's clear colour, which the application keeps here and clears with.
class CSceneManager : public CSingleton<CSceneManager> {
 public:
  // Only cameras may be added or removed ("Invalid Component" otherwise).
  void AddComponent(const ComponentPtr& component);
  // Removes every registration of the camera.
  void RemoveComponent(const ComponentPtr& component);

  // The last registered camera; none is fatal ("Not active Camera"), and so
  // is every query below that needs it.
  const std::shared_ptr<CCameraComponent>& GetActiveCamera() const;
  bool HasActiveCamera() const { return !m_Cameras.empty(); }
  MatrixPtr GetViewProjection() const;
  int GetCameraMode() const;
  float GetCameraOrthoSize() const;
  // The half-height of 2-D drawing (OrthoHalfSize2D).
  float GetOrthoSize() const;
  Point3 GetCameraPosition() const;

  // Projection := the active camera's view-projection; model-view := identity.
  void ApplyCameraProjection() const;
  // Projection := the 2-D overlay's orthographic projection; model-view :=
  // identity. Needs no camera.
  void ApplyOrthoProjection() const;
  // Clears the colour (to m_ClearColour) and depth buffers for a new frame.
  void ClearFrame() const;

  std::array<float, 3> m_ClearColour{0.0f, 0.0f, 0.0f};

 private:
  std::vector<std::shared_ptr<CCameraComponent>> m_Cameras;
};

// The world point of a window pixel (from the top-left corner, y downwards)
// through the active camera: in the 2-D overlay's coordinates when `overlay`
// is set, else in the scene's (the camera's position added). Under a
// perspective camera it is the normalised device point.
void ScreenToWorld(bool overlay, float& world_x, float& world_y, float pixel_x, float pixel_y);
Point3 ScreenToWorld(bool overlay, float pixel_x, float pixel_y);
