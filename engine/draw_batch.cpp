#include "engine/draw_batch.h"

#include <GL/gl.h>

#include <cstddef>

void SubmitToOpenGL(const CDrawRun& run) {
  const GLsizei stride = sizeof(CBatchVertex);
  const CBatchVertex* first = run.vertices.data();
  const bool textured = run.state.texture != 0;
  if (textured) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(run.state.texture));
    glTexCoordPointer(2, GL_FLOAT, stride, &first->u);
  } else {
    // An untextured run is untextured whatever the previous drawing left enabled.
    glDisable(GL_TEXTURE_2D);
  }
  glVertexPointer(3, GL_FLOAT, stride, &first->x);
  if (run.state.vertex_colours) {
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, &first->r);
  }
  const GLenum mode = run.state.primitive == PRIM_LINES ? GL_LINES : GL_TRIANGLES;
  glDrawElements(mode, static_cast<GLsizei>(run.indices.size()), GL_UNSIGNED_INT, run.indices.data());
  if (textured) {
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
  }
  glDisableClientState(GL_COLOR_ARRAY);
  glColor3ub(255, 255, 255);
}

void CDrawBatch::Append(const CSubMesh& sub_mesh, const CMatrix44& world, const CDrawState& state) {
  if (state.primitive != PRIM_LINES && state.primitive != PRIM_TRIANGLES) return;
  if (sub_mesh.m_Indices.empty()) return;
  if (!m_Run.indices.empty() && m_Run.state != state) Flush();
  m_Run.state = state;

  const uint32_t base = static_cast<uint32_t>(m_Run.vertices.size());
  const float* m = world.data();
  for (const CVertex& in : sub_mesh.m_Vertices) {
    m_Run.vertices.push_back(CBatchVertex{in.r, in.g, in.b, in.a,
                                          m[0] * in.x + m[4] * in.y + m[8] * in.z + m[12],
                                          m[1] * in.x + m[5] * in.y + m[9] * in.z + m[13],
                                          m[2] * in.x + m[6] * in.y + m[10] * in.z + m[14], in.u, in.v});
  }
  for (const uint16_t index : sub_mesh.m_Indices) m_Run.indices.push_back(base + index);
}

void CDrawBatch::Flush() {
  if (m_Run.indices.empty()) return;
  m_Submit(m_Run);
  // Keep the capacity: the same amount comes again next frame.
  m_Run.vertices.clear();
  m_Run.indices.clear();
}
