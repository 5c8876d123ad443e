/*
 * The stock search pop-up. On entry it resets the query, the hit list and the arrows, builds and
 * owns its sprites, then hides the result list. HandleMessage sends arrow steps and Up/Down to
 * Scroll, other keys through ReadSearchKey to the query editor, and presses and releases to row
 * choice or closing. Every query change refills m_HitList from App().SearchStocks. Choosing a hit
 * sets the app's m_PickPending, which CPlayState::Update resolves through ResolvePick. Closing
 * goes through QueueClose, and QueryTexts and HitRowTexts supply the overlay texts for the query
 * and the shown hits.
 */
#include "screens/browse/search_panel.h"

#include <cmath>
#include <cstdio>

#include "engine/font_table.h"
#include "engine/game_state_manager.h"
#include "engine/input.h"
#include "engine/mesh_component.h"
#include "engine/message_ids.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/planet_component.h"
#include "platform/clipboard.h"
#include "platform/window_message.h"
#include "screens/base/scroll_arrows.h"
#include "screens/browse/search_keys.h"
#include "screens/browse/watch_page_rows.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

// The query in English (names, codes) or in Chinese; the hits' names in
// English or in the Chinese of their own script.
constexpr int kQueryFont = FontId(FONT_REGULAR_14, LANGUAGE_ENGLISH);
constexpr int kChineseQueryFont = FontId(FONT_REGULAR_14, LANGUAGE_CHINESE_T);
constexpr int kHitFont = FontId(FONT_BOLD_16, LANGUAGE_ENGLISH);
constexpr int kTraditionalHitFont = FontId(FONT_BOLD_16, LANGUAGE_CHINESE_T);
constexpr int kSimplifiedHitFont = FontId(FONT_BOLD_16, LANGUAGE_CHINESE_S);
constexpr float kRowStep = CSearchHitList::kRowStep;
// Rows are named "SearchSelection0" to "SearchSelection9"; OnRelease reads the digits after this
// prefix back as the row index.
constexpr char kRowPrefix[] = "SearchSelection";
// The panel in window pixels: a press outside it closes the screen.
constexpr int kPanelLeft = 774, kPanelTop = 102, kPanelBottom = 410;

// Two lines per language; kStockNotFound below fills only the first, leaving the second empty.
const LocalizedMessage kStockFiltered = {
    {TXT_STOCK_FILTERED_EN_1, TXT_STOCK_FILTERED_EN_2},
    {TXT_STOCK_FILTERED_TC_1, TXT_STOCK_FILTERED_TC_2},
    {TXT_STOCK_FILTERED_SC_1, TXT_STOCK_FILTERED_SC_2},
};
const LocalizedMessage kStockNotFound = {
    {TXT_STOCK_NOT_FOUND_EN, u""}, {TXT_STOCK_NOT_FOUND_TC, u""}, {TXT_STOCK_NOT_FOUND_SC, u""}};

// These actors are shown and hidden together with the result rows and separators.
const char* const kPanelActors[] = {"SearchBox", "SearchCover", "Scroller", "ScrollUpArrow", "ScrollDownArrow",
                                    "ScrollBg"};

PlanetPtr PlanetOf(const ActorPtr& actor) { return actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET); }

}  // namespace

void CSearchPanel::OnEnter() {
  FindActor("SearchIcon")->DisableAllComponents();
  m_Query.Reset();
  m_HitList.Reset();
  // The first mouse release after entry does not close the panel, unless typing or a paste clears
  // this flag first.
  m_IgnoreNextRelease = true;
  m_RowPressed = false;
  m_Arrows.Release();
  m_ListShown = false;
  // BuildActors has to come before HideResultList, which finds the actors by name.
  BuildActors();
  HideResultList();
}

void CSearchPanel::BuildActors() {
  CSarvane& app = App();
  const WindowExtent e = MeasureWindowExtent();
  // The list is laid out first, because the rows, separators and scroll bar all take their heights
  // from it.
  m_HitList.Lay(0.67f * e.Y, m_Style.thumb_x * e.X);
  const CSearchHitList& list = m_HitList;
  const float bar_x = 0.97f * e.X;

  const auto make = [&](const SpriteRow& row) {
    const ActorPtr actor = CreateSpriteFromRow(app, row, e);
    Own(actor);
    return actor;
  };
  make({"SearchBox", OfX(0.75f), OfY(0.4f), 6.6543f, 9.6088f, "Sheet.png", {1765, 1636, 2015, 1997}, 2, 0});
  for (size_t i = 0; i < kRows; ++i) {
    const std::string row = kRowPrefix + std::to_string(i);
    // Each row is a selectable box that is not drawn, so a press on it arrives as E_ACTOR_SELECTED
    // with the row's name.
    make({row.c_str(), OfX(0.75f), World(list.RowY(i)), m_Style.row_width, 0.5f, "", {0, 0, 0, 0}, 2,
          SPRITE_SELECTABLE | SPRITE_BOX | SPRITE_UNDRAWN});
    // This gives nine separators between the ten rows, numbered 0 to 8, which the show and hide
    // loops walk in the same way.
    if (i + 1 < kRows) CreateSeparator(i, list.ListTop() - kRowStep * static_cast<float>(i) - m_Style.separator_drop);
  }
  make({"HighLightBox", OfX(0.75f), World(list.ListTop() + 0.045f), m_Style.highlight_width, 0.84f, "Sheet.png",
        {1767, 1551, 1997, 1569}, 2, SPRITE_UNDRAWN});
  make({"SearchCover", OfX(0.75f), OfY(0.4f), 6.6543f, 9.6088f, "Sheet.png", {1765, 1136, 2015, 1497}, 2, 0});
  const float bg_d = std::hypot(20.0f, 338.0f);
  make({"ScrollBg", World(bar_x), World((list.ScrollerTop() + list.ScrollerBottom()) / 2 - 0.25f), 8 * 20 / bg_d,
        7.5f * 338 / bg_d, "Sheet2.png", {1932, 48, 1952, 386}, 3, 0});
  const float thumb_d = std::hypot(7.0f, 142.0f);
  make({"Scroller", World(m_Style.thumb_x * e.X), World(list.ScrollerTop()), 3 * 7 / thumb_d, 3 * 142 / thumb_d,
        "Sheet.png", {1313, 989, 1320, 1131}, 2, 0});
  make({"ScrollUpArrow", World(bar_x), World(list.RowY(0)), kScrollArrowWidth, kScrollArrowHeight, "Sheet2.png",
        kScrollUpArrow, 3, SPRITE_SELECTABLE | SPRITE_BOX});
  make({"ScrollDownArrow", World(bar_x), World(list.RowY(kRows - 1) - 0.25f), kScrollArrowWidth, kScrollArrowHeight,
        "Sheet2.png", kScrollDownArrow, 3, SPRITE_SELECTABLE | SPRITE_BOX});
}

void CSearchPanel::CreateSeparator(size_t row, float y) {
  Own(CreateListSeparator("SearchSeparator" + std::to_string(row), {7, y}, {13, y}, 200));
}

void CSearchPanel::OnExit() { FindActor("SearchIcon")->EnableAllComponents(); }

// Each row gets back every component except its geometry.
void CSearchPanel::ShowResultList() {
  m_ListShown = true;
  for (size_t i = 0; i < kRows; ++i) {
    const ActorPtr row = FindActor(kRowPrefix + std::to_string(i));
    row->EnableAllComponents();
    row->DisableComponent(COMPONENT_GEOMETRY);
  }
  for (size_t i = 0; i + 1 < kRows; ++i) FindActor("SearchSeparator" + std::to_string(i))->EnableAllComponents();
  for (const char* actor : kPanelActors) FindActor(actor)->EnableAllComponents();
}

void CSearchPanel::HideResultList() {
  m_ListShown = false;
  for (size_t i = 0; i < kRows; ++i) FindActor(kRowPrefix + std::to_string(i))->DisableAllComponents();
  for (size_t i = 0; i + 1 < kRows; ++i) FindActor("SearchSeparator" + std::to_string(i))->DisableAllComponents();
  for (const char* actor : kPanelActors) FindActor(actor)->DisableAllComponents();
}

void CSearchPanel::HandleMessage(MessagePtr message) {
  BeforeMessage();
  // Arrow steps are handled before the switch, and they end the message.
  if (const auto step = m_Arrows.StepOf(*message)) {
    Scroll(step->direction);
    return;
  }
  switch (message->id) {
    case E_KEY_DOWN: {
      const int code = *ReadParameter<CIntParameter>(*message, "Invalid Param");
      // Ctrl is recorded before OnKeyDown, so the same message both sets the flag and reaches
      // ReadSearchKey.
      if (code == platform::VK_CONTROL) m_CtrlDown = true;
      OnKeyDown(code);
      break;
    }
    case E_KEY_HELD:
      // A held message for any other key clears the Ctrl flag.
      m_CtrlDown = *ReadParameter<CIntParameter>(*message, "Invalid Param") == platform::VK_CONTROL;
      break;
    case E_KEY_UP:
      // Ctrl's own press and release count at once: the held message comes
      // only with the next frame, too late for a Ctrl+V typed within one
      // frame, and no held message follows the release of the last key.
      if (*ReadParameter<CIntParameter>(*message, "Invalid Param") == platform::VK_CONTROL) m_CtrlDown = false;
      break;
    case E_MOUSE_LB_CLICK:
      OnLeftPress();
      break;
    case E_ACTOR_SELECTED:
      OnActorSelected(message->sender->GetName(), *ReadParameter<CVec2fParameter>(*message, "Invalid Param"));
      break;
    case E_MOUSE_LB_RELEASE:
      OnRelease();
      break;
    default:
      break;
  }
}

void CSearchPanel::OnKeyDown(int code) {
  // Up and Down step the list before any other key handling.
  if (const auto step = ArrowKeyStep(code)) {
    Scroll(*step);
    return;
  }
  const SearchKey key = ReadSearchKey(code, m_CtrlDown);
  switch (key.action) {
    case SearchKeyAction::kType:
      AppendCharacter(key.character);
      break;
    case SearchKeyAction::kErase:
      EraseLastCharacter();
      break;
    case SearchKeyAction::kChoose:
      ChooseHighlighted();
      break;
    case SearchKeyAction::kPaste:
      Paste();
      break;
    case SearchKeyAction::kNone:
      break;
  }
}

void CSearchPanel::AppendCharacter(char16_t c) {
  // Once a character is typed, the next release with no arrow held closes the panel.
  m_IgnoreNextRelease = false;
  // The hits are refreshed only when Append reports that the query took the character.
  if (m_Query.Append(c)) RefreshHits(true);
}

void CSearchPanel::Paste() {
  // The flag is cleared on every paste, so Ctrl has to be reported again, by a press or a held
  // message, before the next Ctrl+V.
  m_CtrlDown = false;
  const std::optional<std::u16string> text = platform::ClipboardText();
  if (!text) return;
  m_Query.Paste(*text);
  // A paste that leaves the query empty goes through EraseLastCharacter, which hides the list and
  // clears the hits.
  if (m_Query.Empty()) {
    EraseLastCharacter();
  } else {
    RefreshHits(true);
  }
  if (PasteTakesRelease(!m_HitList.Empty())) m_IgnoreNextRelease = false;
}

void CSearchPanel::EraseLastCharacter() {
  m_Query.EraseLast();
  if (!m_Query.Empty()) {
    // Erasing refreshes the hits but does not reopen a hidden list.
    RefreshHits(false);
    return;
  }
  if (m_ListShown) HideResultList();
  // Only the hits are cleared here; the cursor and m_Highlighted keep their values until the next
  // Fill or Reset.
  m_HitList.Clear();
  FindActor("HighLightBox")->DisableComponent(COMPONENT_GEOMETRY);
}

void CSearchPanel::RefreshHits(bool show_list) {
  if (show_list && !m_ListShown) ShowResultList();
  m_HitList.Fill(App().SearchStocks(m_Query.Text()));
}

void CSearchPanel::OnLeftPress() {
  const CInput& input = CInput::GetInstance();
  const int x = input.GetCursorX(), y = input.GetCursorY();
  OnPress(x, y);
  // A press at x of 774 or more with y from 102 to 410 keeps the panel open; for example, (780,
  // 200) stays, while (780, 420) closes it.
  if (x >= kPanelLeft && y >= kPanelTop && y <= kPanelBottom) return;
  m_Query.HideCaret();
  std::printf("Popped\n");
  QueueClose();
}

void CSearchPanel::OnActorSelected(const std::string& name, const CVector2D<float>& point) {
  m_PressedRowName.clear();
  m_RowPressed = false;
  // A pressed arrow stays held past its release, until the next selection.
  m_Arrows.Release();
  if (name == "Search") {
    m_Query.ShowCaret();
  } else if (const auto arrow = m_Arrows.Press(name)) {
    Scroll(*arrow);
  } else if (name.find(kRowPrefix) != std::string::npos) {
    m_RowPressed = true;
    m_PressedRowName = name;
  } else {
    OnOtherActor(name, point);
  }
}

void CSearchPanel::OnRelease() {
  ShowScrollArrowsAtRest();
  if (m_RowPressed && !m_PressedRowName.empty()) {
    // sizeof counts the prefix's terminating NUL, so the index is read from offset 15;
    // "SearchSelection7" gives row 7.
    const size_t row = std::strtoul(m_PressedRowName.c_str() + sizeof kRowPrefix - 1, nullptr, 10);
    if (const ActorPtr hit = m_HitList.HitOnRow(row)) ChooseHit(hit);
  }
  // While an arrow is held, the release neither closes the panel nor clears the ignore flag.
  if (m_Arrows.AnyHeld()) return;
  if (m_IgnoreNextRelease) {
    m_IgnoreNextRelease = false;
    return;
  }
  std::printf("%s", m_Style.release_close_line);
  m_Query.HideCaret();
  QueueClose();
}

void CSearchPanel::ChooseHighlighted() {
  // Enter with no hits shows the not-found message and still closes the panel.
  if (m_HitList.Empty()) {
    App().m_MessageLine2.clear();
    App().ShowMessage(kStockNotFound);
  } else {
    ChooseHit(m_HitList.Highlighted());
  }
  m_Query.HideCaret();
  QueueClose();
}

void CSearchPanel::ChooseHit(const ActorPtr& hit) {
  CSarvane& app = App();
  // A hit whose geometry is disabled only shows the filtered message; ChooseHit itself queues no
  // close.
  if (!hit->IsComponentEnabled(COMPONENT_GEOMETRY)) {
    app.ShowMessage(kStockFiltered);
    return;
  }
  PickPlanet(hit);
  OnHitChosen(hit);
}

void CSearchPanel::PickPlanet(const ActorPtr& planet) {
  CSarvane& app = App();
  // The old selection's ring is hidden, and the single candidate is left for the play state to
  // resolve as its pick.
  if (app.m_SelectedPlanet) app.m_SelectedPlanet->GetMesh()->HideSubMesh("ARing");
  app.m_PickCandidates = {planet};
  app.m_PickPending = 1;
}

void CSearchPanel::QueueClose() {
  // While m_PopQueued is set, further calls do nothing, so a press outside followed by its release
  // queues one pop, not two.
  if (m_PopQueued) return;
  m_PopQueued = 1;
  CGameStateManager::GetInstance().QueuePopState();
}

void CSearchPanel::Scroll(ScrollDirection direction) {
  ShowScrollArrowPressed(direction);
  const CSearchHitList::Step step = m_HitList.Take(direction);
  if (step.highlighted) OnHighlighted(step.highlighted);
  // Scroll steps and end steps always place the thumb; a row step places it only when
  // RowStepMovesThumb agrees.
  if (step.kind == CursorStep::kRow && !RowStepMovesThumb(step.highlighted != nullptr)) return;
  m_HitList.PlaceThumb();
}

std::vector<OverlayText> CSearchPanel::QueryTexts() {
  const CSarvane& app = App();
  int font;
  if (app.m_SearchMode == SEARCH_BY_ENGLISH_NAME || app.m_SearchMode == SEARCH_BY_CODE) {
    font = kQueryFont;
  } else if (app.m_SearchMode == SEARCH_BY_CHINESE_NAME) {
    font = kChineseQueryFont;
  } else {
    // Any other search mode draws no query text.
    return {};
  }
  const Point2 search = ActorPosition("Search");
  return m_Query.Texts(search.x - 2.0f, search.y - 0.125f, font);
}

std::vector<OverlayText> CSearchPanel::HitRowTexts(bool traditional_in_chinese) const {
  const CSarvane& app = App();
  std::vector<OverlayText> texts;
  const Point2 search = ActorPosition("Search");
  const std::vector<ActorPtr> shown = m_HitList.ShownHits();
  for (size_t row = 0; row < shown.size(); ++row) {
    const PlanetPtr planet = PlanetOf(shown[row]);
    // Hit texts are placed from the "Search" actor: row 0 sits 2.915 below it and each later row
    // 0.75 lower.
    const float y = search.y - 2.915f - kRowStep * static_cast<float>(row);
    const float x = search.x - 3.3f;
    if (app.m_SearchMode == SEARCH_BY_ENGLISH_NAME) {
      texts.push_back({planet->m_EnglishName, x, y, false, kBlack, kHitFont});
    } else if (app.m_SearchMode == SEARCH_BY_CODE) {
      const auto code = planet->m_Attributes.find(app.m_SearchAttribute);
      // A planet that lacks the searched attribute shows an empty text.
      texts.push_back({code == planet->m_Attributes.end() ? u"" : code->second, x, y, false, kBlack, kHitFont});
    } else if (app.m_SearchMode == SEARCH_BY_CHINESE_NAME) {
      // Traditional names are used only when asked for and the language is neither English nor
      // simplified Chinese; every other case shows simplified names.
      const bool traditional = traditional_in_chinese && app.m_Language != LANGUAGE_ENGLISH &&
                               app.m_Language != LANGUAGE_CHINESE_S;
      texts.push_back(traditional ? OverlayText{planet->m_TraditionalName, x, y, false, kBlack, kTraditionalHitFont}
                                  : OverlayText{planet->m_SimplifiedName, x, y, false, kBlack, kSimplifiedHitFont});
    }
  }
  return texts;
}
