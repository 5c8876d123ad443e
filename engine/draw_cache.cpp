#include "engine/draw_cache.h"

#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "engine/prefetch.h"

CDrawCache::CDrawCache(RangeSubmitter submit) : m_Submit(std::move(submit)) {}

// Takes the sub-meshes of one entry after the other into the cache's arrays.
class CDrawCache::Builder : public IDrawSink {
 public:
  explicit Builder(CDrawCache& cache) : m_Cache(cache) {}

  void Append(const CSubMesh& sub_mesh, const CMatrix44& world, const CDrawState& state) override {
    if (!DrawsAnything(sub_mesh, state)) return;
    auto& stretches = m_Cache.m_Stretches;
    if (stretches.empty() || stretches.back().state != state) {
      stretches.push_back(Stretch{state, m_Cache.m_Indices.size(), 0});
    }
    Entry& entry = m_Cache.m_Entries.back();
    entry.world = &world;
    entry.built_world = world;
    const uint32_t base = static_cast<uint32_t>(m_Cache.m_Vertices.size());
    for (const CVertex& in : sub_mesh.m_Vertices) {
      m_Cache.m_ModelPositions.push_back(CPosition{in.x, in.y, in.z});
      m_Cache.m_Vertices.push_back(MovedVertex(in, world));
    }
    entry.vertex_count += sub_mesh.m_Vertices.size();
    for (const uint16_t index : sub_mesh.m_Indices) m_Cache.m_Indices.push_back(base + index);
    stretches.back().index_count += sub_mesh.m_Indices.size();
  }

 private:
  CDrawCache& m_Cache;
};

void CDrawCache::Rebuild(const std::list<std::shared_ptr<CGeometryComponent>>& entries) {
  ++m_Rebuilds;
  m_Entries.clear();
  m_ModelPositions.clear();
  m_Vertices.clear();
  m_Indices.clear();
  m_Stretches.clear();
  Builder builder(*this);
  for (const auto& geometry : entries) {
    Entry entry;
    entry.geometry = geometry.get();
    entry.mesh = geometry->m_Mesh.get();
    entry.mesh_revision = entry.mesh->Revision();
    entry.flags = geometry->m_Flags;
    entry.primitive = geometry->m_Primitive;
    entry.enabled = geometry->IsEnabled();
    entry.first_vertex = m_Vertices.size();
    m_Entries.push_back(entry);
    if (entry.enabled) geometry->AppendTo(builder);
  }
  m_Built = true;
}

bool CDrawCache::StillMatches(const Entry& entry) const {
  const CGeometryComponent& geometry = *entry.geometry;
  return geometry.IsEnabled() == entry.enabled && geometry.m_Flags == entry.flags &&
         geometry.m_Primitive == entry.primitive && geometry.m_Mesh.get() == entry.mesh;
}

void CDrawCache::MoveVertices(Entry& entry) {
  entry.built_world = *entry.world;
  // Colours and texture coordinates stay as built: only positions move.
  const size_t end = entry.first_vertex + entry.vertex_count;
  for (size_t i = entry.first_vertex; i < end; ++i) {
    const CPosition& model = m_ModelPositions[i];
    const CPosition moved = MovedPosition(model.x, model.y, model.z, entry.built_world);
    CBatchVertex& vertex = m_Vertices[i];
    vertex.x = moved.x;
    vertex.y = moved.y;
    vertex.z = moved.z;
  }
}

void CDrawCache::Draw(const std::list<std::shared_ptr<CGeometryComponent>>& entries) {
  // The memory of an entry's flags is asked for ahead: StillMatches reads the
  // primitive and the mesh beside them.
  using G = CGeometryComponent;
  STATIC_ASSERT_LAYOUT(offsetof(G, m_Primitive) > offsetof(G, m_Flags) && offsetof(G, m_Mesh) > offsetof(G, m_Flags) &&
                           offsetof(G, m_Mesh) + sizeof(void*) <= offsetof(G, m_Flags) + 16,
                       "the primitive and the mesh follow the flags within 16 bytes");
  bool current = m_Built;
  // Only after a draw change can an entry's flags differ from what it was
  // built from; meshes and matrices are compared every frame.
  const bool flags_unchanged = m_SeenDrawChanges == DrawChangeCount;
  // The entries are read from all over the heap: asked for some entries
  // ahead, the waits for memory overlap.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; current && i < m_Entries.size(); ++i) {
    if (i + kAhead < m_Entries.size()) {
      const Entry& ahead = m_Entries[i + kAhead];
      if (!flags_unchanged) {
        __builtin_prefetch(ahead.geometry);
        __builtin_prefetch(&ahead.geometry->m_Flags);
      }
      // The mesh's revision lies past its component base (the mesh asserts it).
      __builtin_prefetch(reinterpret_cast<const char*>(ahead.mesh) + sizeof(IActorComponent));
      __builtin_prefetch(ahead.world);
    }
    Entry& entry = m_Entries[i];
    if (entry.mesh->Revision() != entry.mesh_revision || (!flags_unchanged && !StillMatches(entry))) {
      current = false;
    } else if (entry.world != nullptr && entry.world->m != entry.built_world.m) {
      MoveVertices(entry);
    }
  }
  if (!current) Rebuild(entries);
  m_SeenDrawChanges = DrawChangeCount;
  for (const Stretch& stretch : m_Stretches) {
    m_Submit(stretch.state, m_Vertices.data(), m_Indices.data() + stretch.first_index, stretch.index_count);
  }
}
