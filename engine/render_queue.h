#pragma once
#include <list>
#include <memory>

#include "engine/draw_batch.h"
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

  // The scene list, which the orbit layout re-orders (stable sort).
  std::list<GeometryPtr>& List3D() { return m_List3D; }
  const std::list<GeometryPtr>& List2D() const { return m_List2D; }

 private:
  // Draws the enabled entries in order, batched; every kEntriesPerHandOver
  // entries the batch so far is drawn and flushed to the rasterizer.
  void Draw(const std::list<GeometryPtr>& entries);
  static constexpr size_t kEntriesPerHandOver = 2048;

  std::list<GeometryPtr> m_List3D;
  std::list<GeometryPtr> m_List2D;
  CDrawBatch m_Batch;
};
