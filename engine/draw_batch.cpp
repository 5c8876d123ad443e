/*
 * Collects consecutive sub-meshes of one draw state into a single pending run and draws runs with
 * OpenGL client arrays. Append moves vertices into world space and rebases indices, and it flushes
 * whenever the state changes. Flush hands the run to the submitter.
 */
#include "engine/draw_batch.h"

#include <GL/gl.h>

#include <cstddef>

void SubmitToOpenGL(const CDrawState& state, const CBatchVertex* vertices, const uint32_t* indices,
                    size_t index_count) {
  // All arrays share one stride and point at fields of the first vertex, so the interleaved
  // records are read in place.
  const GLsizei stride = sizeof(CBatchVertex);
  const CBatchVertex* first = vertices;
  const bool textured = state.texture != 0;
  if (textured) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(state.texture));
    glTexCoordPointer(2, GL_FLOAT, stride, &first->u);
  } else {
    // An untextured run is untextured whatever the previous drawing left enabled.
    glDisable(GL_TEXTURE_2D);
  }
  glVertexPointer(3, GL_FLOAT, stride, &first->x);
  if (state.vertex_colours) {
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, &first->r);
  }
  // Any primitive other than PRIM_LINES draws as triangles; Append lets through only lines and
  // triangles, by DrawsAnything.
  const GLenum mode = state.primitive == PRIM_LINES ? GL_LINES : GL_TRIANGLES;
  glDrawElements(mode, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT, indices);
  if (textured) {
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
  }
  glDisableClientState(GL_COLOR_ARRAY);
  glColor3ub(255, 255, 255);
}

void CDrawBatch::Append(const CSubMesh& sub_mesh, const CMatrix44& world, const CDrawState& state) {
  if (!DrawsAnything(sub_mesh, state)) return;
  // A state change submits the pending run first, so runs keep the drawing order; an empty run
  // simply takes the new state.
  if (!m_Run.indices.empty() && m_Run.state != state) Flush();
  m_Run.state = state;

  // Indices are offset by the vertices already in the run: a sub-mesh added after 4 vertices has
  // its index 0 stored as 4.
  const uint32_t base = static_cast<uint32_t>(m_Run.vertices.size());
  for (const CVertex& in : sub_mesh.m_Vertices) m_Run.vertices.push_back(MovedVertex(in, world));
  for (const uint16_t index : sub_mesh.m_Indices) m_Run.indices.push_back(base + index);
}

void CDrawBatch::Flush() {
  if (m_Run.indices.empty()) return;
  m_Submit(m_Run);
  // Keep the capacity: the same amount comes again next frame.
  m_Run.vertices.clear();
  m_Run.indices.clear();
}
