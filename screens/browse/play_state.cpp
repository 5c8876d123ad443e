// The main interactive view: its visits, drawing and frame update (the pick,
// the delayed deselect and the feed refresh).
#include "screens/browse/play_state.h"

#include <cstdio>

#include "engine/input.h"
#include "engine/mesh_component.h"
#include "engine/render_queue.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "platform/clock.h"
#include "screens/base/screen_texts.h"
#include "webservice/constants.h"

namespace {

// The scene's edges in window pixels: the top bars, the open bottom, right
// and left panels.
constexpr int kTopBarsBottom = 140;
constexpr int kBottomPanelTop = 690;
constexpr int kRightPanelLeft = 800;
constexpr int kLeftPanelRight = 225;

constexpr uint64_t kDeselectDelayMs = 250;

const char* const kSliders[] = {"SizeSlider", "DistanceSlider", "SpeedSlider"};

const LocalizedCaption kSearchPlaceholder = {u"Stock Search", u"股票搜尋", u"股票搜寻"};
constexpr int kPlaceholderColour = static_cast<int>(0xFFD3D3D3);
constexpr int kPlaceholderSlot = FONT_REGULAR_12;

}  // namespace

bool InSceneArea(const CSarvane& app, int x, int y) {
  if (app.m_BottomPanelFolded == 0 && y > kBottomPanelTop) return false;
  if (app.m_RightPanelFolded == 0 && x > kRightPanelLeft) return false;
  if (app.m_LeftPanelFolded == 0 && x < kLeftPanelRight) return false;
  return y >= kTopBarsBottom;
}

bool CPlayState::CursorInSceneArea() const {
  const CInput& input = CInput::GetInstance();
  return InSceneArea(App(), input.GetCursorX(), input.GetCursorY());
}

void CPlayState::OnEnter() {
  m_LastClickTime.reset();
  m_Feeds.Enter();
  App().m_PickPending = 0;
  // Planets of an earlier visit may have been destroyed by an update or a
  // switch since they were collected.
  App().m_PickCandidates.clear();
  m_PlanetClicked = 0;
  EnableSliders(true);
  m_Dragged = 0;
  m_DoubleClicked = 0;
  m_DeselectPending = 0;
}

void CPlayState::Pause() { EnableSliders(false); }

void CPlayState::Resume() {
  EnableSliders(true);
  m_TransitionRequested = 0;
  m_LastClickTime.reset();
}

// Only while the left panel is open: folding it hides the sliders with it.
void CPlayState::EnableSliders(bool enabled) {
  if (App().m_LeftPanelFolded != 0) return;
  for (const char* slider : kSliders) {
    const ActorPtr actor = FindActor(slider);
    if (enabled) {
      actor->EnableComponent(COMPONENT_SLIDER);
    } else {
      actor->DisableComponent(COMPONENT_SLIDER);
    }
  }
}

void CPlayState::HideSelectedRing() {
  if (App().m_SelectedPlanet) App().m_SelectedPlanet->GetMesh()->HideSubMesh(std::string(Constants::SUBMESH_ARING));
}

void CPlayState::Render() {
  CRenderQueue::GetInstance().Render3D();
  std::vector<OverlayText> texts;
  if (const std::u16string_view* placeholder = CaptionFor(kSearchPlaceholder, App().m_Language)) {
    const auto& search = FindActor("Search")->GetTransform();
    texts.push_back({std::u16string(*placeholder), search->GetX() - 1.5f, search->GetY() - 0.125f, false,
                     kPlaceholderColour, SlotFont(kPlaceholderSlot, App().m_Language)});
  }
  App().DrawOverlayTexts(texts);
  SetTextureScaleY(-1.0f);
}

void CPlayState::Update(float dt) {
  CSarvane& app = App();
  if (app.m_PickPending) app.ResolvePick();
  UpdateAllActors(dt);

  const uint64_t now = platform::MonotonicMilliseconds();
  if (m_LastClickTime && now - *m_LastClickTime >= kDeselectDelayMs) {
    m_LastClickTime.reset();
    if (m_DeselectPending) {
      m_DeselectPending = 0;
      if (app.m_SelectedPlanet) {
        HideSelectedRing();
        std::printf("Planet removed\n");
      }
    }
  }

  m_Feeds.Update(app.m_CommentaryBanner, app.m_AdBoxInfo, app.m_Language, app.m_RightPanelFolded == 0);
}

REGISTER_GAME_STATE(RegisterPlayState, E_PLAY_STATE, [] { return std::make_shared<CPlayState>(); });
