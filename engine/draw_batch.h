#pragma once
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

// Draws a run with the fixed-function pipeline: binds its texture (texturing
// off for a run without one), uses its colours or the current colour, and
// leaves the texture-coordinate and colour arrays and 2-D texturing disabled
// and the current colour white.
void SubmitToOpenGL(const CDrawRun& run);

// Collects sub-meshes in drawing order and hands each stretch of consecutive
// ones that share a draw state to the submitter as one run. Software OpenGL
// spends a frame on per-call set-up, so thousands of small quads must not be
// one call each; moving the vertices on the CPU keeps the draw order exact.
class CDrawBatch {
 public:
  explicit CDrawBatch(DrawSubmitter submit = SubmitToOpenGL) : m_Submit(std::move(submit)) {}

  // Adds the sub-mesh moved by the (affine) world matrix. Primitives other
  // than lines and triangles draw nothing and are skipped.
  void Append(const CSubMesh& sub_mesh, const CMatrix44& world, const CDrawState& state);
  // Submits what is pending.
  void Flush();

 private:
  DrawSubmitter m_Submit;
  CDrawRun m_Run;
};
