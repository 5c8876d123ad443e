#pragma once
#include "engine/publisher_manager.h"
#include "engine/singleton.h"

// Owns the fixed-function OpenGL state of the one 1024x768 window and the
// window's size figures.
class CRenderEngine : public CSingleton<CRenderEngine>, public CPublisherManager {
 public:
  CRenderEngine();

  // Sets the sizes and the OpenGL state; once, right after the context is current.
  void Init();

  int m_Height = 0;
  int m_Width = 0;
  float m_Aspect = 0.0f;
};
