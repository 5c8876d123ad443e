/*
 * Registers a factory making text components for the COMPONENT_TEXT type.
 */
#include "engine/text_component.h"

REGISTER_COMPONENT(RegisterTextComponent, COMPONENT_TEXT, CreateTextComponent);

ComponentPtr CreateTextComponent() { return std::make_shared<CTextComponent>(); }
