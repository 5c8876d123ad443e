/*
 * Builds screen sprites from constant tables and tears screen actors down. CreateSpritesFromTable
 * measures the window once and resolves every row against that extent. CreateSpriteFromRow then
 * applies the row's flags in order: undrawn, selectable through HookUpButton, and hidden.
 * DestroyScreenActor removes the application's subscriptions to the actor's selection and slider
 * components before destroying it by name.
 */
#include "screens/base/sprite_table.h"

#include "engine/geometry_component.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"
#include "engine/render_engine.h"
#include "engine/scene_manager.h"
#include "engine/selection_component.h"
#include "engine/slider_component.h"

namespace {

// Every selection and slider component of a screen's actors carries the
// application's subscription (HookUpButton, the sliders' builder).
void DropSubscription(const CActor& actor, int component_type, int message_id,
                      const std::shared_ptr<IApplication>& app) {
  // Components the actor lacks are skipped, so actors that are only pictures pass through
  // unchanged.
  if (actor.HasComponent(component_type)) Unsubscribe(*actor.GetComponent(component_type), message_id, app);
}

}  // namespace

void HookUpButton(CSarvane& app, const ActorPtr& actor, unsigned flags) {
  const auto selection = MakeSelectable(actor, app.shared_from_this());
  // m_UseBounds makes clicks count anywhere inside the sprite's rectangle.
  if (flags & SPRITE_BOX) selection->m_UseBounds = 1;
  if (flags & SPRITE_CHECK_STATE) app.m_CheckStates[actor->GetName()] = 1;
}

ActorPtr CreateSpriteFromRow(CSarvane& app, const SpriteRow& row, const WindowExtent& extent) {
  const ActorPtr actor = CreateSpriteActor(row.name, row.x.Resolve(extent.X), row.y.Resolve(extent.Y), row.w,
                                           row.h, row.atlas, row.rect, row.tex_gen_method);
  if (row.flags & SPRITE_UNDRAWN) actor->DisableComponent(COMPONENT_GEOMETRY);
  // HookUpButton runs only for selectable rows, so SPRITE_CHECK_STATE or SPRITE_BOX on a row
  // without SPRITE_SELECTABLE has no effect here.
  if (row.flags & SPRITE_SELECTABLE) HookUpButton(app, actor, row.flags);
  // Hidden disables every component, geometry included, after the selection component has been
  // added.
  if (row.flags & SPRITE_HIDDEN) actor->DisableAllComponents();
  return actor;
}

std::vector<ActorPtr> CreateSpritesFromTable(CSarvane& app, TableView<SpriteRow> table) {
  const WindowExtent extent = MeasureWindowExtent();
  std::vector<ActorPtr> actors;
  actors.reserve(table.size());
  for (const SpriteRow& row : table) actors.push_back(CreateSpriteFromRow(app, row, extent));
  return actors;
}

bool ActorExists(const std::string& name) { return GetActorRegistry().count(name) != 0; }

void ScaleToWindow(const ActorPtr& actor) {
  const float s = CSceneManager::GetInstance().GetOrthoSize();
  const CRenderEngine& engine = CRenderEngine::GetInstance();
  const float aspect = static_cast<float>(engine.m_Width) / static_cast<float>(engine.m_Height);
  // Example: ortho size 5 on a 1024 by 768 window gives a scale of about 13.33 by 10.
  actor->GetMesh()->SetScale(2 * s * aspect, 2 * s, 1, "Default");
}

void DestroyScreenActor(CSarvane& app, const std::string& name) {
  // Subscriptions are dropped only for a registered actor, but DestroyActor is called in either
  // case.
  if (ActorExists(name)) {
    const ActorPtr actor = FindActor(name);
    const std::shared_ptr<IApplication> self = app.shared_from_this();
    DropSubscription(*actor, COMPONENT_SELECTION, E_ACTOR_SELECTED, self);
    DropSubscription(*actor, COMPONENT_SLIDER, E_SLIDER_MOVED, self);
  }
  DestroyActor(name);
}
