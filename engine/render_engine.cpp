#include "engine/render_engine.h"

#include <GL/gl.h>

#include "engine/message_ids.h"

CRenderEngine::CRenderEngine() { AddPublisher(E_RENDER_ENGINE_CHANGED); }

void CRenderEngine::Init() {
  m_Aspect = 1024.0f / 768.0f;
  m_Height = 768;
  m_Width = 1024;
  glViewport(0, 0, m_Width, m_Height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.1f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Texture coordinates are drawn mirrored in v: with repeat wrapping, v = 1 at
  // a quad's top samples the image's first row.
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glScalef(1, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearDepth(1);
  glEnableClientState(GL_VERTEX_ARRAY);
  glColor3ub(255, 255, 255);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}
