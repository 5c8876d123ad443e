#pragma once
#include <memory>
#include "screens/base/table_view.h"
#include <vector>

#include "orbitapp/sarvane.h"
#include "orbitapp/sprites.h"
#include "screens/base/screen_layout.h"

// How a sprite of a table takes part in input.
enum SpriteFlags : unsigned {
  SPRITE_PICTURE = 0,
  SPRITE_SELECTABLE = 1 << 0,   // a selection component whose clicks reach the application
  SPRITE_CHECK_STATE = 1 << 1,  // and an entry 1 in m_CheckStates under its name (a "button")
  SPRITE_BOX = 1 << 2,          // clicks count inside the sprite's rectangle
  SPRITE_HIDDEN = 1 << 3,       // hidden right after creation
  SPRITE_UNDRAWN = 1 << 4,      // geometry disabled: a click area over another picture
};
inline constexpr unsigned SPRITE_BUTTON = SPRITE_SELECTABLE | SPRITE_CHECK_STATE;

// One row of a screen's sprite table.
struct SpriteRow {
  const char* name;
  LayoutCoord x;
  LayoutCoord y;
  float w;
  float h;
  const char* atlas;  // "" for an untextured click area
  AtlasRect rect;
  int tex_gen_method;
  unsigned flags;
};

// Makes a sprite a button: a selection component whose E_ACTOR_SELECTED goes
// to the application's HandleMessage, optionally the box hit test and an
// entry 1 in m_CheckStates under the actor's name.
void HookUpButton(CSarvane& app, const ActorPtr& actor, unsigned flags);

// Creates one row (positions resolved against the window's extent).
ActorPtr CreateSpriteFromRow(CSarvane& app, const SpriteRow& row, const WindowExtent& extent);
// Creates the rows in table order.
std::vector<ActorPtr> CreateSpritesFromTable(CSarvane& app, TableView<SpriteRow> table);

// Whether an actor of that name is registered (FindActor is fatal when not).
bool ActorExists(const std::string& name);

// Makes the sprite fill the window (2s x 1024/768 by 2s, s the overlay's half-size).
void ScaleToWindow(const ActorPtr& actor);

// Removes the application's subscriptions to the actor's selection and slider
// components (every such component of a screen's actor has one), then
// destroys it by name ("Actor not found" when it is gone).
void DestroyScreenActor(CSarvane& app, const std::string& name);
