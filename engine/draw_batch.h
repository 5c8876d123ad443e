#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/matrix44.h"
#include "engine/mesh_component.h"

// Primitives a geometry component draws its index lists as.
enum Primitive { PRIM_LINES = 2, PRIM_TRIANGLES = 5 };

// What one draw call needs set: the texture (0 for none), whether the vertex
// colours are used, and the primitive.
struct CDrawState {
  int texture = 0;
  bool vertex_colours = false;
  int primitive = PRIM_TRIANGLES;

  bool operator==(const CDrawState& other) const {
    return texture == other.texture && vertex_colours == other.vertex_colours && primitive == other.primitive;
  }
  bool operator!=(const CDrawState& other) const { return !(*this == other); }
};

// A vertex already moved into world space, in the layout handed to OpenGL.
struct CBatchVertex {
  uint8_t r, g, b, a;
  float x, y, z;
  float u, v;
};

// Consecutive sub-meshes that share one draw state, ready for one draw call.
struct CDrawRun {
  CDrawState state;
  std::vector<CBatchVertex> vertices;
  std::vector<uint32_t> indices;
};

using DrawSubmitter = std::function<void(const CDrawRun& run)>;

// Draws `index_count` indices into `vertices` with the fixed-function
// pipeline: binds the state's texture (texturing off without one), uses the
// vertex colours or the current colour, and leaves the texture-coordinate and
// colour arrays and 2-D texturing disabled and the current colour white.
void SubmitToOpenGL(const CDrawState& state, const CBatchVertex* vertices, const uint32_t* indices,
                    size_t index_count);
inline void SubmitToOpenGL(const CDrawRun& run) {
  SubmitToOpenGL(run.state, run.vertices.data(), run.indices.data(), run.indices.size());
}

// Whether a sub-mesh drawn in the state puts anything on screen: primitives
// other than lines and triangles, and empty index lists, draw nothing.
inline bool DrawsAnything(const CSubMesh& sub_mesh, const CDrawState& state) {
  return (state.primitive == PRIM_LINES || state.primitive == PRIM_TRIANGLES) && !sub_mesh.m_Indices.empty();
}

// A position moved by the (affine) world matrix. Every path that moves
// vertices uses this one expression, so cached and fresh arrays agree to the bit.
struct CPosition {
  float x, y, z;
};
inline CPosition MovedPosition(float x, float y, float z, const CMatrix44& world) {
  const float* m = world.data();
  return CPosition{m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                   m[2] * x + m[6] * y + m[10] * z + m[14]};
}

// A mesh vertex in the batch layout, moved by the (affine) world matrix.
inline CBatchVertex MovedVertex(const CVertex& in, const CMatrix44& world) {
  const CPosition moved = MovedPosition(in.x, in.y, in.z, world);
  return CBatchVertex{in.r, in.g, in.b, in.a, moved.x, moved.y, moved.z, in.u, in.v};
}

// Where a geometry component puts its visible sub-meshes, in drawing order.
class IDrawSink {
 public:
  virtual ~IDrawSink() = default;
  virtual void Append(const CSubMesh& sub_mesh, const CMatrix44& world, const CDrawState& state) = 0;
};

// Collects sub-meshes in drawing order and hands each stretch of consecutive
// ones that share a draw state to the submitter as one run. Software OpenGL
// spends a frame on per-call set-up, so thousands of small quads must not be
// one call each; moving the vertices on the CPU keeps the draw order exact.
class CDrawBatch : public IDrawSink {
 public:
  explicit CDrawBatch(DrawSubmitter submit = [](const CDrawRun& run) { SubmitToOpenGL(run); })
      : m_Submit(std::move(submit)) {}

  // Adds the sub-mesh moved by the (affine) world matrix, unless it draws nothing.
  void Append(const CSubMesh& sub_mesh, const CMatrix44& world, const CDrawState& state) override;
  // Submits what is pending.
  void Flush();

 private:
  DrawSubmitter m_Submit;
  CDrawRun m_Run;
};
