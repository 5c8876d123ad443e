#pragma once
#include <memory>
#include <string>

#include "engine/actor_component.h"

// A text held by an actor; it draws nothing.
class CTextComponent : public IActorComponent, public std::enable_shared_from_this<CTextComponent> {
 public:
  void Shutdown() override { m_pParent.reset(); }
  int GetType() const override { return COMPONENT_TEXT; }

  std::string m_Text;
  float m_Scale = 1.0f;
};

ComponentPtr CreateTextComponent();
