#include "screens/browse/search_state.h"

#include <cstdio>

#include "engine/render_queue.h"
#include "orbitapp/planet_component.h"
#include "platform/unicode.h"

namespace {

const SearchPanelStyle kSearchStyle = {
    5.0f,       // row_width
    0.255f,     // separator_drop
    6.54f,      // highlight_width
    0.97f,      // thumb_x
    "Popped\n", // release_close_line
};

// The buttons of the bars that open another screen over the play screen.
struct ScreenButton {
  const char* name;
  GameStateID target;
};
const ScreenButton kScreenButtons[] = {
    {"LogOut", E_LOGOUT_STATE},           {"Info", E_INFO_STATE},
    {"Help", E_HELP_STATE},               {"Import", E_MARKET_DATA_VIEW_STATE},
    {"Controls", E_CONTROLS_VIEW_STATE},  {"Categories", E_CATEGORY_VIEW_STATE},
};

// The open panels cover the scene beyond these world coordinates.
constexpr float kSceneHalfWidth = 7.3f;
constexpr float kSceneBottom = -8.0f;

// Whether a click at a world point lies on the scene rather than on an open
// panel.
bool ReachesScene(const CSarvane& app, float x, float y) {
  const bool left = app.m_LeftPanelFolded == 1, right = app.m_RightPanelFolded == 1;
  const bool bottom = app.m_BottomPanelFolded == 1;
  return (-kSceneHalfWidth < x && x < kSceneHalfWidth && y > kSceneBottom) || (left && x < -kSceneHalfWidth) ||
         (left && right && bottom) || (right && x > kSceneHalfWidth) || (bottom && y < kSceneBottom);
}

}  // namespace

CSearchState::CSearchState() : CSearchPanel(kSearchStyle) {}

void CSearchState::Render() {
  CRenderQueue::GetInstance().Render3D();
  App().DrawOverlayTexts(PanelTexts());
  SetTextureScaleY(-1.0f);
}

std::vector<OverlayText> CSearchState::PanelTexts() {
  std::vector<OverlayText> texts = QueryTexts();
  const std::vector<OverlayText> rows = HitRowTexts(true);
  texts.insert(texts.end(), rows.begin(), rows.end());
  return texts;
}

void CSearchState::OnPress(int x, int y) { std::printf("%d, %d\n", x, y); }

void CSearchState::OnHighlighted(const ActorPtr& hit) {
  const PlanetPtr planet = hit->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
  std::printf("%s\n", platform::Utf16ToUtf8(planet->m_EnglishName).c_str());
}

void CSearchState::OnOtherActor(const std::string& name, const CVector2D<float>& point) {
  CSarvane& app = App();
  if (name == "LeftPanelArrow") {
    app.m_LeftPanelFolded ? app.UnfoldPanel(PANEL_LEFT) : app.FoldPanel(PANEL_LEFT);
  } else if (name.find("Planet") != std::string::npos) {
    OnPlanet(name, point);
  } else if (name == "BottomPanelArrow") {
    // The arrow shows only while the panel is folded.
    if (app.m_BottomPanelFolded == 1) app.UnfoldPanel(PANEL_BOTTOM);
  } else if (name == "Close") {
    if (app.m_BottomPanelFolded == 0) app.FoldPanel(PANEL_BOTTOM);
  } else {
    for (const ScreenButton& button : kScreenButtons) {
      if (name == button.name) {
        OpenOverPlay(button.target);
        return;
      }
    }
    app.ToggleFilterButton(name);
  }
}

// A planet clicked through the search becomes the pick, resolved when the
// play screen is back on top, as a chosen hit is: left unresolved, it would
// stay a candidate and could win the next pick made on the play screen.
void CSearchState::OnPlanet(const std::string& name, const CVector2D<float>& point) {
  const ActorPtr planet = FindActor(name);
  // Only a shown planet; the watch rows' click areas carry "Planet" in their names too.
  if (!planet->HasComponent(COMPONENT_PLANET) || !planet->IsComponentEnabled(COMPONENT_GEOMETRY)) return;
  if (ReachesScene(App(), point.x, point.y)) PickPlanet(planet);
}

// The search closes first, so that the button's screen opens over the play
// screen; one such screen a visit (the pop has its own guard).
void CSearchState::OpenOverPlay(GameStateID target) {
  QueueClose();
  RequestPush(target);
}

REGISTER_GAME_STATE(RegisterSearchState, E_SEARCH_STATE, [] { return std::make_shared<CSearchState>(); });
