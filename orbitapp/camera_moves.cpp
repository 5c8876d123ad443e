#include <cstdio>

#include "engine/camera_component.h"
#include "engine/math/matrix44.h"
#include "engine/transform_component.h"
#include "orbitapp/sarvane.h"

namespace {

constexpr float kWidestZoom = 14.5f;
constexpr float kNarrowestZoomBeforeStep = 2.0f;
constexpr float kPanLimit = 10.0f;
constexpr int kX = 12, kY = 13;  // the translation in the world matrix

// One camera step with its bound in its own direction: the step's operation,
// the matrix element it bounds, the bound's sign (+1: an upper bound) and
// the line it prints.
struct CameraMove {
  void (CCameraComponent::*step)();
  int element;
  float sign;
  const char* line;
};

const CameraMove kMoveLeft = {&CCameraComponent::MoveLeft, kX, -1.0f, "MoveLeft x: %f, y: %f\n"};
const CameraMove kMoveRight = {&CCameraComponent::MoveRight, kX, 1.0f, "MoveRight x: %f, y: %f\n"};
const CameraMove kMoveUp = {&CCameraComponent::MoveUp, kY, 1.0f, "MoveUp x: %f, y: %f\n"};
const CameraMove kMoveDown = {&CCameraComponent::MoveDown, kY, -1.0f, "MoveDown x: %f, y: %f\n"};

void Move(const ActorPtr& camera_actor, const CameraMove& move) {
  (camera_actor->GetComponentAs<CCameraComponent>(COMPONENT_CAMERA).get()->*move.step)();
  CMatrix44& world = *camera_actor->GetTransform()->GetWorldMatrix();
  if (move.sign * world[move.element] > kPanLimit) world[move.element] = move.sign * kPanLimit;
  std::printf(move.line, world[kX], world[kY]);
}

void ApplyZoom(const ActorPtr& camera_actor, float zoom) {
  CameraOrthoSize = zoom;
  camera_actor->GetComponentAs<CCameraComponent>(COMPONENT_CAMERA)->SetOrtho(zoom, zoom, zoom, zoom, 1000.0f);
}

}  // namespace

void CSarvane::ZoomReset() {
  m_ZoomLevel = kWidestZoom;
  ApplyZoom(m_CameraActor, m_ZoomLevel);
  // The camera picks the position up with its next update.
  CMatrix44& world = *m_CameraActor->GetTransform()->GetWorldMatrix();
  world[kX] = 0.0f;
  world[kY] = 1.5f;
}

void CSarvane::ZoomIn() {
  if (!(m_ZoomLevel > kNarrowestZoomBeforeStep)) return;
  m_ZoomLevel -= m_ZoomStep;
  ApplyZoom(m_CameraActor, m_ZoomLevel);
}

void CSarvane::ZoomOut() {
  if (!(m_ZoomLevel < kWidestZoom)) return;
  m_ZoomLevel += m_ZoomStep;
  ApplyZoom(m_CameraActor, m_ZoomLevel);
}

void CSarvane::MoveLeft() { Move(m_CameraActor, kMoveLeft); }
void CSarvane::MoveRight() { Move(m_CameraActor, kMoveRight); }
void CSarvane::MoveUp() { Move(m_CameraActor, kMoveUp); }
void CSarvane::MoveDown() { Move(m_CameraActor, kMoveDown); }
