/*
 * Builds textured 2-D quads cut from square texture atlases and places the window's fixed
 * pictures. CreateSpriteActor makes an actor with one quad scaled to w by h, maps the quad's
 * texture coordinates through SetAtlasRect, adds a 2-D geometry component and sets the position.
 * SetAtlasRect turns a pixel rectangle into 0-to-1 coordinates by dividing by the atlas side.
 * SetupBottomBar picks the bottom bar's cut-out for the current language, and the login background
 * and top bar are sized from the orthographic size and the window's corner.
 */
#include "orbitapp/sprites.h"

#include <cmath>

#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "engine/render_engine.h"
#include "engine/scene_manager.h"
#include "engine/texture_manager.h"
#include "engine/transform_component.h"
#include "orbitapp/sarvane.h"
#include "platform/fatal_check.h"

namespace {

// Each sprite mesh gets this one quad from CreateSpriteActor, and every scale and UV call here
// names it.
const std::string kQuad = "Default";

// The bottom bar's picture carries the captions of its buttons in each language.
constexpr AtlasRect kBottomBarByLanguage[] = {
    {0, 1976, 1024, 2048},  // English
    {0, 1825, 1024, 1898},  // Traditional Chinese
    {0, 1900, 1024, 1973},  // Simplified Chinese
};

// A w x h pixel cut-out sized so that its diagonal is `diagonal` world units.
void SizeByDiagonal(float w, float h, float diagonal, float& width, float& height) {
  // Both sides are scaled by the same ratio, so the sprite keeps the cut-out's w:h shape.
  const float length = std::sqrt(w * w + h * h);
  width = diagonal * w / length;
  height = diagonal * h / length;
}

}  // namespace

ActorPtr CreateSpriteActor(const std::string& name, float x, float y, float w, float h, const std::string& atlas,
                           const AtlasRect& rect, int tex_gen_method) {
  auto actor = std::make_shared<CActor>(name);
  actor->Initialize();
  actor->OnCreate();
  actor->GetMesh()->AddQuad(kQuad);
  actor->GetMesh()->SetScale(w, h, 1.0f, kQuad);
  SetAtlasRect(rect, atlas, tex_gen_method, actor);
  auto geometry = std::static_pointer_cast<CGeometryComponent>(actor->CreateComponent(COMPONENT_GEOMETRY));
  // With an empty atlas name the sprite has no texture; SetAtlasRect also returns early in that
  // case.
  if (!atlas.empty()) geometry->SetTexture(atlas, tex_gen_method, kQuad);
  geometry->Set2D();
  actor->GetTransform()->m_InitialPosition = {x, y, 0.0f};
  actor->GetTransform()->SetPosition(x, y, 0.0f);
  return actor;
}

void SetAtlasRect(const AtlasRect& rect, const std::string& atlas, int tex_gen_method, const ActorPtr& actor) {
  if (atlas.empty()) return;
  const TexturePtr texture = CTextureManager::GetInstance().GetTexture(atlas, tex_gen_method);
  // One side length divides all four coordinates, so the atlas must be square; any other texture
  // is reported as "Invalid Atlas".
  if (texture->m_Width != texture->m_Height) platform::FatalCheck("Invalid Atlas");
  const float side = static_cast<float>(texture->m_Height);
  // Were the atlas 2048 pixels wide, the English bottom bar {0, 1976, 1024, 2048} would give left
  // 0, bottom 0.965, right 0.5 and top 1.
  const float left = rect.x0 / side, bottom = rect.y0 / side, right = rect.x1 / side, top = rect.y1 / side;
  // y0 goes to the two bottom corners and y1 to the two top ones, in the order top-left,
  // bottom-left, bottom-right, top-right.
  actor->GetMesh()->SetRectangleUV(kQuad, {left, top}, {left, bottom}, {right, bottom}, {right, top});
}

void CSarvane::SetupBottomBar() {
  const ActorPtr bar = FindActor("BottomBar");
  // A language outside 0 to 2 would index past the table, so the bar's picture is then left as it
  // is.
  if (m_Language < 0 || m_Language > 2) return;
  SetAtlasRect(kBottomBarByLanguage[m_Language], "Sheet3.png", 3, bar);
}

void CreateLoginBackground() {
  const ActorPtr background = CreateSpriteActor("LoginBg", 0, 0, 1, 1, "Sheet.png", {1025, 0, 2046, 768}, 2);
  const float h = CSceneManager::GetInstance().GetOrthoSize();
  const CRenderEngine& engine = CRenderEngine::GetInstance();
  const float aspect = static_cast<float>(engine.m_Width) / static_cast<float>(engine.m_Height);
  // The unit quad becomes twice the ortho size tall and that height times the aspect wide; for
  // example, ortho size 10 at aspect 1.6 gives 32 by 20.
  background->GetMesh()->SetScale(2 * h * aspect, 2 * h, 1, kQuad);
}

void CreateTopBar() {
  const CRenderEngine& engine = CRenderEngine::GetInstance();
  const Point3 corner =
      ScreenToWorld(true, static_cast<float>(engine.m_Width), static_cast<float>(engine.m_Height));
  // The corner at full window width and height is read as the world point (right, -top), so y =
  // 0.95 * top puts the bars 5% in from that edge.
  const float right = corner.x, top = -corner.y;
  float bar_w = 0, bar_h = 0;
  // 1040 by 55 pixels at diagonal 27: the length is about 1041.45, so the bar is about 26.96 wide
  // and 1.43 high.
  SizeByDiagonal(1040, 55, 27, bar_w, bar_h);
  CreateSpriteActor("TopBar1", 0, 0.95f * top, bar_w, bar_h, "Sheet.png", {30, 1248, 1070, 1303}, 2);
  CreateSpriteActor("Logo", -0.05f * right, 0.95f * top, 2.7337f, 0.9633f, "Sheet.png", {1370, 1386, 1475, 1423}, 2);
}
