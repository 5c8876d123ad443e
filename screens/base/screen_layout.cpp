/*
 * Maps the window's bottom-right pixel into world space. Y is negated because that corner lies
 * below the centre.
 */
#include "screens/base/screen_layout.h"

#include "engine/render_engine.h"
#include "engine/scene_manager.h"

WindowExtent MeasureWindowExtent() {
  const CRenderEngine& engine = CRenderEngine::GetInstance();
  const Point3 corner = ScreenToWorld(true, static_cast<float>(engine.m_Width), static_cast<float>(engine.m_Height));
  return {corner.x, -corner.y};
}
