#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/draw_batch.h"

class CGeometryComponent;
class CMeshComponent;

// Hands one stretch of the cache's indices to OpenGL (SubmitToOpenGL) or, in
// tests, records it.
using RangeSubmitter = std::function<void(const CDrawState& state, const CBatchVertex* vertices,
                                          const uint32_t* indices, size_t index_count)>;

// The vertex array of one render-queue list, kept from frame to frame instead
// of being built again for every frame. Only what changed is redone: an entry
// whose world matrix moved has its vertices' positions moved again from their
// model-space copy; a change of the list, of an entry's mesh (its Revision)
// or, told by DrawChangeCount, of its enabled flag, draw flags or primitive
// builds the array anew (a component draws its owner's mesh for life). The
// array is handed to OpenGL as it stands, one draw call per stretch of one
// draw state, in the list's order, exactly as a batch built afresh would draw it.
class CDrawCache {
 public:
  explicit CDrawCache(RangeSubmitter submit = [](const CDrawState& state, const CBatchVertex* vertices,
                                                 const uint32_t* indices, size_t index_count) {
    SubmitToOpenGL(state, vertices, indices, index_count);
  });

  // The list was changed: the next Draw builds the array anew. The owner of
  // the list calls it on every change, since until then the cache reads the
  // entries it was built from.
  void Invalidate() { m_Built = false; }
  // Brings the array up to date with the enabled entries and draws it.
  void Draw(const std::list<std::shared_ptr<CGeometryComponent>>& entries);

  // How often the array was built anew (tests and benchmarks).
  size_t Rebuilds() const { return m_Rebuilds; }

 private:
  // What an entry's part of the array was built from.
  struct Entry {
    const CGeometryComponent* geometry = nullptr;
    const CMeshComponent* mesh = nullptr;
    uint32_t mesh_revision = 0;
    int flags = 0;
    int primitive = 0;
    bool enabled = false;
    const CMatrix44* world = nullptr;  // the owner's live matrix; null while nothing of it is drawn
    CMatrix44 built_world;             // the matrix its vertices were moved by
    size_t first_vertex = 0;
    size_t vertex_count = 0;
  };
  // Consecutive indices of one draw state.
  struct Stretch {
    CDrawState state;
    size_t first_index = 0;
    size_t index_count = 0;
  };
  class Builder;

  bool StillMatches(const Entry& entry) const;
  void Rebuild(const std::list<std::shared_ptr<CGeometryComponent>>& entries);
  void MoveVertices(Entry& entry);

  RangeSubmitter m_Submit;
  bool m_Built = false;
  uint64_t m_SeenDrawChanges = 0;  // DrawChangeCount when the entries were last checked
  size_t m_Rebuilds = 0;
  std::vector<Entry> m_Entries;
  std::vector<CPosition> m_ModelPositions;  // in each entry's own space
  std::vector<CBatchVertex> m_Vertices;     // in world space, as drawn
  std::vector<uint32_t> m_Indices;
  std::vector<Stretch> m_Stretches;
};
