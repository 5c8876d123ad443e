#include "engine/render_queue.h"

#include <cstdio>

#include "engine/geometry_component.h"
#include "engine/scene_manager.h"

CRenderQueue::~CRenderQueue() { std::printf("~CRenderQueue\n"); }

void CRenderQueue::IndexedList::Append(const GeometryPtr& component) {
  entries.push_back(component);
  places[component.get()].push_back(std::prev(entries.end()));
  drawing.Invalidate();
}

void CRenderQueue::IndexedList::RemoveAll(const GeometryPtr& component) {
  const auto found = places.find(component.get());
  if (found == places.end()) return;
  for (const auto& place : found->second) entries.erase(place);
  places.erase(found);
  drawing.Invalidate();
}

void CRenderQueue::Add(const GeometryPtr& component) { m_Scene.Append(component); }

void CRenderQueue::MoveByFlag(const GeometryPtr& component) {
  (component->m_Is2D ? m_Scene : m_Overlay).RemoveAll(component);
  (component->m_Is2D ? m_Overlay : m_Scene).Append(component);
}

void CRenderQueue::Remove(const GeometryPtr& component) {
  (component->m_Is2D ? m_Overlay : m_Scene).RemoveAll(component);
}

void CRenderQueue::SortList3D(const std::function<bool(const GeometryPtr&, const GeometryPtr&)>& goes_before) {
  // The list's own merge sort is stable and keeps every place valid.
  m_Scene.entries.sort(goes_before);
  m_Scene.drawing.Invalidate();
}

void CRenderQueue::Render3D() {
  CSceneManager& scene = CSceneManager::GetInstance();
  scene.GetActiveCamera();
  if (m_Scene.entries.empty()) return;
  scene.ApplyCameraProjection();
  m_Scene.Draw();
}

void CRenderQueue::Render2D() {
  if (m_Overlay.entries.empty()) return;
  CSceneManager::GetInstance().ApplyOrthoProjection();
  m_Overlay.Draw();
}

std::vector<CDrawRun> CRenderQueue::CollectScene() const {
  std::vector<CDrawRun> runs;
  CDrawBatch batch([&runs](const CDrawRun& run) { runs.push_back(run); });
  for (const GeometryPtr& entry : m_Scene.entries) {
    if (entry->IsEnabled()) entry->AppendTo(batch);
  }
  batch.Flush();
  return runs;
}
