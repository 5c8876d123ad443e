/*
 * Builds the help screen's four tabs, its page image and four stacked terms pages with a scroll
 * bar. It switches pages on a tab click or the Tab key, and scrolls the terms pages by arrow
 * presses, held keys and the wheel. ShowPage reshapes the tabs, puts the current page's picture on
 * HelpImage, and shows the terms set only on the terms tab. Scroll moves all four pages together
 * and then places the scroller where ScrollerY puts it for the first page. m_Arrows keeps the
 * arrows' press state between messages and is released on entry, on a mouse release and whenever
 * the terms pages are reset.
 */
#include "screens/logon/help_state.h"

#include "engine/geometry_component.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "platform/window_message.h"
#include "screens/logon/help_scroll.h"

namespace {

// Every quad on this screen is textured and UV-mapped through this submesh.
constexpr char kQuad[] = "Default";
constexpr float kTabW = 4.16444f, kTabH = 1.70512f;
constexpr unsigned kScrollArrow = SPRITE_SELECTABLE | SPRITE_BOX;

const SpriteRow kBackground[] = {
    {"HelpBg", World(0), World(0), 1, 1, "Sheet.png", {1024, 0, 2048, 768}, 2, SPRITE_PICTURE},
};
// The creation rectangles only size the tabs; ShowPage gives them their shapes.
const SpriteRow kTabs[] = {
    {"HelpControls", OfX(-0.4575f), OfY(0.79f), 4.15288f, 1.73309f, "Sheet.png", {1125, 1076, 1252, 1129}, 2,
     SPRITE_SELECTABLE},
    {"HelpAbout", OfX(-0.1525f), OfY(0.79f), kTabW, kTabH, "Sheet.png", {1125, 1078, 1252, 1130}, 2, SPRITE_SELECTABLE},
    {"HelpDisclaimer", OfX(0.1525f), OfY(0.79f), kTabW, kTabH, "Sheet.png", {1125, 1078, 1252, 1130}, 2,
     SPRITE_SELECTABLE},
    {"HelpCopyright", OfX(0.4575f), OfY(0.79f), kTabW, kTabH, "Sheet.png", {1125, 1078, 1252, 1130}, 2,
     SPRITE_SELECTABLE},
    {"HelpImage", World(0), World(0), 1, 1, "Sheet2.png", {1027, 1280, 2048, 2048}, 3, SPRITE_PICTURE},
};
// The scroll bar sits at x 10; the scroller starts at kScrollerTopY, which is where ScrollerY puts
// it for an unscrolled first page.
const SpriteRow kScrollBar[] = {
    {"ScrollBg", World(10), World(-0.5f), 0.472546f, 14.9738f, "Sheet2.png", {1932, 48, 1952, 386}, 3, SPRITE_PICTURE},
    {"Scroller", World(10), World(kScrollerTopY), 0.147708f, 2.99636f, "Sheet.png", {1313, 989, 1320, 1131}, 2,
     SPRITE_PICTURE},
    {"ScrollUpArrow", World(10), World(6.75f), 0.577f, 0.52468f, "Sheet2.png", {1930, 387, 1952, 407}, 3, kScrollArrow},
    {"ScrollDownArrow", World(10), World(-7.7f), 0.577f, 0.52468f, "Sheet2.png", {1930, 27, 1952, 47}, 3, kScrollArrow},
};
const SpriteRow kForeground[] = {
    {"CopyRightCapBar1", World(0), OfY(0.8f), 26.918f, 2.10297f, "Sheet.png", {1024, 688, 2048, 768}, 2, SPRITE_PICTURE},
    {"CopyRightCapBar2", World(0), OfY(-0.9f), 26.918f, 2.10297f, "Sheet.png", {1024, 0, 2048, 80}, 2, SPRITE_PICTURE},
    {"HelpTopBar", World(0), OfY(0.95f), 26.9623f, 1.42589f, "Sheet.png", {30, 1248, 1070, 1303}, 2, SPRITE_PICTURE},
    {"HelpLogo", OfX(-0.05f), OfY(0.95f), 2.7337f, 0.9633f, "Sheet.png", {1370, 1386, 1475, 1423}, 2, SPRITE_PICTURE},
    {"HelpDone", OfX(-0.9f), OfY(0.95f), 1.3066f, 0.7396f, "Sheet.png", {1127, 952, 1180, 982}, 2, SPRITE_SELECTABLE},
};

// The pages are stacked 30 apart from kPagesTopY, so page 4 starts at -7 - 3*30 = -97.
constexpr const char* kPageNames[] = {"CopyrightPage1", "CopyrightPage2", "CopyrightPage3", "CopyrightPage4"};
constexpr float kPageSize = 30.0f;

// What only the terms page shows.
constexpr const char* kCopyrightSet[] = {
    "CopyrightPage1", "CopyrightPage2", "CopyrightPage3", "CopyrightPage4", "CopyRightCapBar1",
    "CopyRightCapBar2", "ScrollBg", "ScrollDownArrow", "ScrollUpArrow", "Scroller"};

// The tabs, in page order, with their shapes (the first shape a quarter pixel
// off in y against the others).
struct TabShapes {
  const char* tab;
  AtlasRect unselected;
  AtlasRect selected;
};
const TabShapes kTabShapes[] = {
    {"HelpControls", {818, 1002.75f, 946, 1055.75f}, {818, 1075.75f, 946, 1128.75f}},
    {"HelpAbout", {966, 1003, 1094, 1056}, {966, 1076, 1094, 1129}},
    {"HelpDisclaimer", {966, 1003, 1094, 1056}, {966, 1076, 1094, 1129}},
    {"HelpCopyright", {1125, 1003, 1252, 1056}, {1125, 1076, 1252, 1129}},
};

struct PagePicture {
  const char* atlas;
  AtlasRect rect;
};
// The controls page by language, then the about, disclaimer and terms pages.
const PagePicture kControlsPictures[] = {
    {"Sheet2.png", {1027, 1280, 2048, 2048}},
    {"Sheet3.png", {0, 840, 1024, 1598}},
    {"Sheet3.png", {1024, 0, 2048, 766}},
};
// Indexed by m_CurrentPage - 1: about, disclaimer, then terms.
const PagePicture kOtherPagePictures[] = {
    {"Sheet2.png", {1026, 498, 2048, 1270}},
    {"Sheet3.png", {0, 0, 1024, 768}},
    {"Sheet2.png", {1026, 498, 2048, 1270}},
};

// Scroll steps: an arrow's click and each frame it or an arrow key is held; a wheel notch.
constexpr float kArrowStep = 0.2f;
// A wheel notch moves the pages twice as far as an arrow step.
constexpr float kWheelStep = 0.4f;

void SetVisible(const char* actor, bool visible) {
  if (visible) {
    FindActor(actor)->EnableAllComponents();
  } else {
    FindActor(actor)->DisableAllComponents();
  }
}

float YOf(const char* actor) { return FindActor(actor)->GetTransform()->GetY(); }

}  // namespace

// Every entry starts on the controls tab with the arrows released. The terms set is hidden before
// ShowPage decides whether to show it.
void CHelpState::OnEnter() {
  m_CurrentPage = HELP_PAGE_CONTROLS;
  m_Arrows.Release();
  CreateOwnSprites(kBackground);
  ScaleToWindow(FindActor("HelpBg"));
  CreateOwnSprites(kTabs);
  ScaleToWindow(FindActor("HelpImage"));
  CreateCopyrightPages();
  CreateOwnSprites(kScrollBar);
  CreateOwnSprites(kForeground);
  HideCopyrightPages();
  ShowPage();
}

// The four pages one below the other, each with its own picture filling it.
void CHelpState::CreateCopyrightPages() {
  // Page k is placed at kPagesTopY - 30k and takes its texture from HelpPictureTexture(k).
  for (size_t page = 0; page < std::size(kPageNames); ++page) {
    const ActorPtr actor = CreateSpriteActor(kPageNames[page], 0, kPagesTopY - kPageSize * static_cast<float>(page),
                                             kPageSize, kPageSize, "", {0, 0, 0, 0}, 2);
    actor->GetMesh()->SetWholePictureUV(kQuad);
    actor->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY)->SetTexture(kQuad, HelpPictureTexture(page));
    Own(actor);
  }
}

void CHelpState::ShowPage() {
  // Only the current tab gets its selected shape; every other tab is set back to its unselected
  // shape on each call.
  for (size_t page = 0; page < std::size(kTabShapes); ++page) {
    const TabShapes& tab = kTabShapes[page];
    SetAtlasRect(static_cast<int>(page) == m_CurrentPage ? tab.selected : tab.unselected, "Sheet.png", 2,
                 FindActor(tab.tab));
  }
  const int language = App().m_Language;
  // A language without a controls picture leaves the page as it was.
  if (m_CurrentPage == HELP_PAGE_CONTROLS && (language < 0 || language > 2)) return;
  // The controls page picks its picture by language 0 to 2. Pages 1 to 3 pick
  // kOtherPagePictures[page - 1], so the terms page (3) uses the third entry.
  const PagePicture& picture = m_CurrentPage == HELP_PAGE_CONTROLS ? kControlsPictures[language]
                                                                   : kOtherPagePictures[m_CurrentPage - 1];
  const ActorPtr image = FindActor("HelpImage");
  SetAtlasRect(picture.rect, picture.atlas, 3, image);
  image->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY)->SetTexture(picture.atlas, 3, kQuad);
  // Opening the terms tab puts the pages, the arrows and the scroller back at their start
  // positions; any other tab hides the whole terms set.
  if (m_CurrentPage == HELP_PAGE_COPYRIGHT) {
    ResetCopyrightPages();
  } else {
    HideCopyrightPages();
  }
}

void CHelpState::HandleMessage(MessagePtr message) {
  // A message that m_Arrows turns into a step scrolls and goes no further; a wheel step moves
  // kWheelStep and any other step moves kArrowStep.
  if (const auto step = m_Arrows.StepOf(*message)) {
    Scroll(step->direction, step->by_wheel ? kWheelStep : kArrowStep);
    return;
  }
  switch (message->id) {
    case E_MOUSE_LB_RELEASE:
      m_Arrows.Release();
      return;
    case E_KEY_DOWN:
      if (*ReadParameter<CIntParameter>(*message, "Invalid Param") == platform::VK_TAB) {
        // Tab cycles through 0, 1, 2, 3 and then wraps from the terms page back to controls.
        m_CurrentPage = (m_CurrentPage + 1) % 4;
        ShowPage();
      }
      return;
    case E_KEY_HELD: {
      // A held arrow key scrolls one arrow step each time its message arrives.
      if (const auto step = ArrowKeyStep(*ReadParameter<CIntParameter>(*message, "Invalid Param"))) {
        Scroll(*step, kArrowStep);
      }
      return;
    }
    case E_ACTOR_SELECTED:
      break;
    default:
      return;
  }
  ReadParameter<CVec2fParameter>(*message, "Invalid Param");
  const std::string& name = message->sender->GetName();
  // A click on a tab makes that tab's index the current page and redraws the page.
  for (size_t page = 0; page < std::size(kTabShapes); ++page) {
    if (name == kTabShapes[page].tab) {
      m_CurrentPage = static_cast<int>(page);
      ShowPage();
    }
  }
  if (name == "HelpDone") RequestPop();
  // A press on a scroll arrow that m_Arrows accepts scrolls one arrow step at once.
  if (const auto arrow = m_Arrows.Press(name)) Scroll(*arrow, kArrowStep);
}

// Down moves the pages up (further down the text).
void CHelpState::Scroll(ScrollDirection direction, float distance) {
  const bool up = direction == ScrollDirection::kUp;
  // Going up, the stop is tested on the first page; going down, on the last page. For example, a
  // first page at -6.9 with an up step of 0.2 ends at -7.1.
  if (up ? !CanScrollUp(YOf("CopyrightPage1")) : !CanScrollDown(YOf("CopyrightPage4"))) return;
  // Up lowers every page by distance and down raises them, so the four pages always stay 30 apart.
  for (const char* page : kPageNames) FindActor(page)->GetTransform()->MoveY(up ? -distance : distance);
  PlaceScroller();
}

void CHelpState::PlaceScroller() {
  const auto& scroller = FindActor("Scroller")->GetTransform();
  // Keeps the scroller's starting x. A first page at 27.6 gives (27.6 + 7) * -8.9 / 69.2 + 5 =
  // -4.45 + 5 = 0.55.
  scroller->SetPosition(scroller->m_InitialPosition[0], ScrollerY(YOf("CopyrightPage1")), 0);
}

// Restores the initial positions of the pages, the arrows and the scroller, releases any held
// arrow and shows the terms set.
void CHelpState::ResetCopyrightPages() {
  for (const char* name : {"CopyrightPage1", "CopyrightPage2", "CopyrightPage3", "CopyrightPage4", "ScrollDownArrow",
                           "ScrollUpArrow", "Scroller"}) {
    const auto& transform = FindActor(name)->GetTransform();
    const auto& start = transform->m_InitialPosition;
    transform->SetPosition(start[0], start[1], start[2]);
  }
  m_Arrows.Release();
  ShowCopyrightPages();
}

void CHelpState::ShowCopyrightPages() {
  for (const char* name : kCopyrightSet) SetVisible(name, true);
}

void CHelpState::HideCopyrightPages() {
  for (const char* name : kCopyrightSet) SetVisible(name, false);
}

REGISTER_GAME_STATE(RegisterHelpState, E_HELP_STATE, [] { return std::make_shared<CHelpState>(); });
