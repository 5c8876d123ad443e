#pragma once
#include "engine/math/point.h"
#include "engine/message_data.h"

class CActor;

// The part of an actor that a click grabs, in the actor's mesh coordinates
// around its position: a square of half-size m_RadiusMargin + m_Radius, or,
// with m_UseBounds, the rectangle of the mesh's "Default" sub-mesh. Both
// tests are strict, so a click exactly on the edge misses.
struct CHitArea {
  float m_Radius = 0.0f;
  Point2 m_BoundsMin;
  Point2 m_BoundsMax;
  int m_UseBounds = 0;
  float m_RadiusMargin = 0.0f;

  bool Contains(float dx, float dy) const;
};

// A click as the components that test it see it: the world point under the
// cursor and its offset from the actor's position.
struct CClickPoint {
  Point3 world;
  float dx = 0.0f;
  float dy = 0.0f;
};

// The cursor (window pixels) of a click or move message; "Invalid Param"
// without a 2-D vector.
CVector2D<float> ReadCursor(const CMessageData& message);
// Maps the cursor into the 2-D overlay's coordinates or the scene's.
CClickPoint LocateClick(const CVector2D<float>& cursor, const CActor& actor, bool overlay);
