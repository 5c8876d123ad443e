#pragma once
#include <memory>

#include "engine/actor_component.h"
#include "engine/math/matrix44.h"

// Half-height of the camera's orthographic view in world units; the zoom
// changes it before each SetOrtho.
extern float CameraOrthoSize;
// Half-height of the 2-D overlay projection; set only by SetOrthoSize.
extern float OrthoHalfSize2D;

enum ProjectionMode { PROJ_ORTHO = 10, PROJ_PERSPECTIVE = 11 };

// The scene's eye: a projection and a view kept from its actor's transform.
// Registering with the scene manager at Init makes it the active camera.
class CCameraComponent : public IActorComponent, public std::enable_shared_from_this<CCameraComponent> {
 public:
  ~CCameraComponent() override;

  void Init() override;
  void Shutdown() override;
  void Update(float dt) override;
  int GetType() const override { return COMPONENT_CAMERA; }
  void HandleMessage(MessagePtr message) override;

  // View := the owner's world matrix with its translation negated (the
  // inverse, as only translations ever change).
  void UpdateView();
  // Extents are distances from the centre; the window's aspect widens x.
  void SetOrtho(float left, float right, float bottom, float top, float depth);
  // Sets CameraOrthoSize and OrthoHalfSize2D and an orthographic projection of that half-height.
  void SetOrthoSize(float size);
  void SetPerspective(float fov_degrees);
  void SetPerspectiveProjection(float fov_degrees, float aspect, float near_plane, float far_plane);
  // Projection matrix := the camera's projection; model-view := identity.
  void LoadProjection();
  // Re-applies the current mode (after E_RENDER_ENGINE_CHANGED).
  void ApplyProjection();
  // Projection x view: a point is viewed first, then projected.
  MatrixPtr GetViewProjection() const;

  // One CameraStep along the actor's own x axis (left, right) or y axis (up, down).
  void MoveLeft();
  void MoveRight();
  void MoveUp();
  void MoveDown();

  MatrixPtr m_Projection;
  MatrixPtr m_View;
  int m_Mode = 0;

 private:
  void Step(int axis_column, float sign);
};

ComponentPtr CreateCameraComponent();
