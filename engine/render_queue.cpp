#include "engine/render_queue.h"

#include <GL/gl.h>

#include <cstdio>

#include "engine/geometry_component.h"
#include "engine/scene_manager.h"

CRenderQueue::~CRenderQueue() { std::printf("~CRenderQueue\n"); }

void CRenderQueue::Add(const GeometryPtr& component) { m_List3D.push_back(component); }

void CRenderQueue::MoveByFlag(const GeometryPtr& component) {
  auto& from = component->m_Is2D ? m_List3D : m_List2D;
  auto& to = component->m_Is2D ? m_List2D : m_List3D;
  from.remove(component);
  to.push_back(component);
}

void CRenderQueue::Remove(const GeometryPtr& component) {
  (component->m_Is2D ? m_List2D : m_List3D).remove(component);
}

void CRenderQueue::Render3D() {
  CSceneManager& scene = CSceneManager::GetInstance();
  scene.GetActiveCamera();
  if (m_List3D.empty()) return;
  scene.ApplyCameraProjection();
  Draw(m_List3D);
}

void CRenderQueue::Render2D() {
  if (m_List2D.empty()) return;
  CSceneManager::GetInstance().ApplyOrthoProjection();
  Draw(m_List2D);
}

void CRenderQueue::Draw(const std::list<GeometryPtr>& entries) {
  size_t since_hand_over = 0;
  for (const GeometryPtr& entry : entries) {
    if (!entry->IsEnabled()) continue;
    entry->AppendTo(m_Batch);
    if (++since_hand_over == kEntriesPerHandOver) {
      // Software OpenGL rasterises on its own threads once work is flushed:
      // what is built so far is drawn there while the rest is built here.
      m_Batch.Flush();
      glFlush();
      since_hand_over = 0;
    }
  }
  m_Batch.Flush();
}
