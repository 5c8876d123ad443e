#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/draw_batch.h"
#include "engine/draw_cache.h"
#include "engine/singleton.h"

class CGeometryComponent;
using GeometryPtr = std::shared_ptr<CGeometryComponent>;

// Everything that draws itself, in drawing order (later entries over earlier
// ones): the scene list, drawn through the active camera, and the 2-D overlay
// list, drawn through the fixed orthographic projection. Main thread only.
class CRenderQueue : public CSingleton<CRenderQueue> {
 public:
  ~CRenderQueue();

  // Appends to the scene list (no duplicate check).
  void Add(const GeometryPtr& component);
  // Takes every copy of the component out of the list its 2-D flag does not
  // name and appends it once to the list it names.
  void MoveByFlag(const GeometryPtr& component);
  // Takes every copy out of the list its 2-D flag names.
  void Remove(const GeometryPtr& component);

  // Draws the enabled scene entries through the active camera; without a
  // camera this is fatal ("Not active Camera"), even with an empty list.
  void Render3D();
  // Draws the enabled overlay entries; an empty list changes nothing.
  void Render2D();
  // The runs Render3D and Render2D would draw now, built but not drawn
  // (benchmarks time drawing them alone).
  std::vector<CDrawRun> CollectScene() const { return Collect(m_Scene); }
  std::vector<CDrawRun> CollectOverlay() const { return Collect(m_Overlay); }

  // Re-orders the scene list with a stable sort (the orbit layout's draw order).
  void SortList3D(const std::function<bool(const GeometryPtr&, const GeometryPtr&)>& goes_before);
  const std::list<GeometryPtr>& List3D() const { return m_Scene.entries; }
  const std::list<GeometryPtr>& List2D() const { return m_Overlay.entries; }

 private:
  // A list whose components keep the places of their copies in it, so that
  // taking a component out costs the same however long the list is and finds
  // its places without a lookup; and the vertex array its enabled entries are
  // drawn from.
  struct IndexedList {
    explicit IndexedList(size_t list_slot) : slot(list_slot) {}
    size_t slot;  // which of a component's place lists is this list's
    std::list<GeometryPtr> entries;
    CDrawCache drawing;
    void Append(const GeometryPtr& component);
    void RemoveAll(const GeometryPtr& component);
    void Draw() { drawing.Draw(entries); }
  };
  static std::vector<CDrawRun> Collect(const IndexedList& list);

  IndexedList m_Scene{0};
  IndexedList m_Overlay{1};
};
