#include "engine/render_queue.h"

#include <cstdio>

#include "engine/geometry_component.h"
#include "engine/list_merge_order.h"
#include "engine/scene_manager.h"

CRenderQueue::~CRenderQueue() { std::printf("~CRenderQueue\n"); }

void CRenderQueue::IndexedList::Append(const GeometryPtr& component) {
  entries.push_back(component);
  component->m_QueuePlaces[slot].push_back(std::prev(entries.end()));
  drawing.Invalidate();
}

void CRenderQueue::IndexedList::RemoveAll(const GeometryPtr& component) {
  // Taken out of the component first: erasing its last copy may free it.
  std::vector<std::list<GeometryPtr>::iterator> places;
  places.swap(component->m_QueuePlaces[slot]);
  if (places.empty()) return;
  for (const auto& place : places) entries.erase(place);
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
  // Sorted as places in an array, in the list's own sort order, then the
  // nodes relinked in that order: every place stays valid, and the merges
  // walk an array instead of nodes all over the heap.
  std::list<GeometryPtr>& entries = m_Scene.entries;
  using Place = std::list<GeometryPtr>::iterator;
  std::vector<Place> order;
  order.reserve(entries.size());
  for (auto place = entries.begin(); place != entries.end(); ++place) order.push_back(place);
  MergeSortInListOrder(order, [&goes_before](const Place& first, const Place& second) {
    return goes_before(*first, *second);
  });
  for (const Place& place : order) entries.splice(entries.end(), entries, place);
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

std::vector<CDrawRun> CRenderQueue::Collect(const IndexedList& list) {
  std::vector<CDrawRun> runs;
  CDrawBatch batch([&runs](const CDrawRun& run) { runs.push_back(run); });
  for (const GeometryPtr& entry : list.entries) {
    if (entry->IsEnabled()) entry->AppendTo(batch);
  }
  batch.Flush();
  return runs;
}
