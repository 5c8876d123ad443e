/*
 * Tests a click against an actor's hit area, and turns a cursor position into the offset that test
 * takes.
 */
#include "engine/hit_area.h"

#include "engine/actor.h"
#include "engine/scene_manager.h"
#include "engine/transform_component.h"

bool CHitArea::Contains(float dx, float dy) const {
  if (m_UseBounds != 0) {
    return m_BoundsMin.x < dx && dx < m_BoundsMax.x && m_BoundsMin.y < dy && dy < m_BoundsMax.y;
  }
  // For example, with radius 1 and margin 0.5, r is 1.5, so dx = 1.5 misses and dx = 1.49 hits.
  const float r = m_RadiusMargin + m_Radius;
  return -r < dx && dx < r && -r < dy && dy < r;
}

CVector2D<float> ReadCursor(const CMessageData& message) {
  return *ReadParameter<CVec2fParameter>(message, "Invalid Param");
}

CClickPoint LocateClick(const CVector2D<float>& cursor, const CActor& actor, bool overlay) {
  CClickPoint point;
  point.world = ScreenToWorld(overlay, cursor.x, cursor.y);
  const CMatrix44& position = *actor.GetTransform()->GetWorldMatrix();
  // Matrix elements 12 and 13 hold the translation, so the offset is measured from the actor's
  // world position.
  point.dx = point.world.x - position[12];
  point.dy = point.world.y - position[13];
  return point;
}
