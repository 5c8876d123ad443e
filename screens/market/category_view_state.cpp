/*
 * Lists the current trading view's categories as a check-list dialog, one tick row and separator
 * per category, and turns the ticks into category filter bits on OK. Each category gets a
 * check-state key from CategoryKeys, which is computed again in ApplySelection and gives the same
 * keys for the same titles, so row i and category i always share key i. Ticks live in the
 * application's m_CheckStates; ApplySelection finds each category's id in m_CategoryNames to get
 * its bit index in m_CategoryMask and then filters. Scrolling is done by the base class; this
 * class places the thumb from the last row's height.
 */
#include "screens/market/category_view_state.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "platform/unicode.h"
#include "screens/base/screen_texts.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

// Rows are 1.25 apart from y = 4; for example row 2 stands at 1.5 and its separator at 0.84.
constexpr float kListTop = 4.0f, kRowStep = 1.25f, kSeparatorDrop = 0.66f;
// The thumb stands at 3 at the list's start and at -3 once the last row has
// climbed to -3.
constexpr float kThumbX = 3.8f, kThumbTop = 3.0f, kThumbBottom = -3.0f, kLastRowEnd = -3.0f;
// Passed to ItemTitles as the title length limit and the length kept.
constexpr size_t kTitleLimit = 20, kTitleKept = 15;
// Titles are drawn 0.2 below their row's centre.
constexpr float kTitleDrop = 0.2f;

// Handed to the base class; Scroll reads its band and last-row stop.
const CheckListScrolling kScrolling = {{-4.0f, 4.5f}, -3.75f, 8};

// Diagonal of the 20 by 338 track picture, so the track is about 0.47 by 8.98 world units.
const float kBgDiagonal = std::hypot(20.0f, 338.0f);
// Diagonal of the 7 by 142 thumb picture; dividing by it keeps the picture's ratio with a diagonal
// of 3, about 0.148 by 2.996.
const float kThumbDiagonal = std::hypot(7.0f, 142.0f);

// The dialog box, made first by BeginList.
const SpriteRow kBox = {"CategoryMsgBox", World(0), World(0), 8.50089f, 11.7467f, "Sheet2.png", {750, 0, 1080, 456},
                        3, SPRITE_PICTURE};
// Made only when the list scrolls; the thumb starts at kThumbTop.
const SpriteRow kScrollBar[] = {
    {"ScrollBg", World(3.8f), World(0), 8 * 20 / kBgDiagonal, 9 * 338 / kBgDiagonal, "Sheet2.png",
     {1932, 48, 1952, 386}, 3, SPRITE_PICTURE},
    {"Scroller", World(kThumbX), World(kThumbTop), 3 * 7 / kThumbDiagonal, 3 * 142 / kThumbDiagonal, "Sheet.png",
     {1313, 989, 1320, 1131}, 2, SPRITE_PICTURE},
    {"ScrollUpArrow", World(3.8f), World(4.25f), kScrollArrowWidth, kScrollArrowHeight, "Sheet2.png", kScrollUpArrow,
     3, SPRITE_SELECTABLE | SPRITE_BOX},
    {"ScrollDownArrow", World(3.8f), World(-4.5f), kScrollArrowWidth, kScrollArrowHeight, "Sheet2.png",
     kScrollDownArrow, 3, SPRITE_SELECTABLE | SPRITE_BOX},
};

// Header, OK and Cancel captions; only the English strings are literals.
const ScreenText kTexts[] = {
    {{u"CATEGORY", TXT_PICK_CATEGORY_TC, TXT_PICK_CATEGORY_SC}, 0, 5.2f, true, kWhite, FONT_REGULAR_16},
    {{u"OK", TXT_OK_TC, TXT_OK_SC}, -2.5f, -5.3f, true, kWhite, FONT_BOLD_14},
    {{u"CANCEL", TXT_CANCEL_TC, TXT_CANCEL_SC}, 2.7f, -5.3f, true, kWhite, FONT_BOLD_14},
};

// Keys of m_CheckStates that belong to others: the filter buttons and the
// data sets' ticks ("dup" + name).
bool IsOthersKey(const std::string& key) {
  // A filter button's name is never used as a category key.
  for (const char* button : kFilterButtonNames) {
    if (key == button) return true;
  }
  // For example "dupStocks" belongs to a data set's tick; a key shorter than three characters
  // cannot match.
  return key.compare(0, 3, "dup") == 0;
}

// The check-state key of each category, in list order: its narrowed English
// title, unless that key belongs to others or to an earlier category; then
// one made from its place in the list, which the same data set always gives.
std::vector<std::string> CategoryKeys(const CategoryTitles& titles) {
  // Keys in list order, one per category.
  std::vector<std::string> keys;
  // Every key handed out so far, to keep keys distinct.
  std::set<std::string> taken;
  for (const auto& category : titles) {
    // The English title, narrowed, is the preferred key.
    const std::string title = platform::NarrowLowBytes(category.second.m_English);
    std::string key = title;
    // For example two categories titled "Energy" at places 0 and 1 get "Energy" and "Category 1:
    // Energy"; if that is taken too, '+' is appended until it is free.
    if (IsOthersKey(key) || taken.count(key) != 0) {
      key = "Category " + std::to_string(keys.size()) + ": " + title;
      while (taken.count(key) != 0) key += '+';
    }
    // Recorded so later categories cannot reuse this key.
    taken.insert(key);
    keys.push_back(key);
  }
  return keys;
}

}  // namespace

// The base class keeps kScrolling for its scroll steps.
CCategoryViewState::CCategoryViewState() : CCheckListDialog(kScrolling) {}

void CCategoryViewState::OnEnter() {
  // Clears any earlier list and makes the box before the rows.
  BeginList(kBox);
  const CategoryTitles& titles = Titles();
  const std::vector<std::string> keys = CategoryKeys(titles);
  size_t i = 0;
  for (const auto& category : titles) {
    const float y = kListTop - kRowStep * static_cast<float>(i);
    // A category seen for the first time is ticked.
    App().m_CheckStates.emplace(keys[i], 1);
    // AddCheckRow reads the state just ensured and saves it for Cancel.
    const ActorPtr row = AddCheckRow("CategoryRow" + std::to_string(i), keys[i], y);
    const ActorPtr separator = CreateCheckListSeparator("CatSeparator" + std::to_string(i), y - kSeparatorDrop);
    // The dialog owns the separator so it goes with the dialog.
    Own(separator);
    // The row comes first: the base class scrolls and places titles by the first actor of each
    // item.
    AddItem({row, separator}, category.second);
    // Ends as the last row's starting height, which MoveThumb needs.
    m_LastRowStartY = y;
    ++i;
  }
  // Draws the ticks, adds the buttons, and adds the scroll bar only when the list scrolls.
  FinishList(kScrollBar);
}

std::vector<OverlayText> CCategoryViewState::Texts() const {
  const int language = App().m_Language;
  std::vector<OverlayText> texts = TextsInLanguage(kTexts, language);
  // Titles are listed only for items whose row is shown.
  const std::vector<OverlayText> titles = ItemTitles(language, kTitleDrop, kTitleLimit, kTitleKept);
  texts.insert(texts.end(), titles.begin(), titles.end());
  return texts;
}

void CCategoryViewState::OnSelected(const std::string& name) {
  // A click on a tick row is handled there and ends here.
  if (FlipRow(name)) return;
  // Cancel puts the ticks back before leaving, and does nothing once a change is already
  // requested.
  if (name == "CancelButton" && !m_TransitionRequested) {
    RestoreTicks();
    RequestPop();
  } else if (name == "OKButton" && RequestPop()) {
    ApplySelection();
  }
}

// Arrow keys scroll only once some trading view has been loaded.
bool CCategoryViewState::KeysScroll() const { return !App().m_TradingViewMap.empty(); }

void CCategoryViewState::MoveThumb(float) {
  // The thumb follows the last row's current height; the step size passed in is not used.
  const float last_row = FindActor(m_Rows.back().actor)->GetTransform()->GetY();
  const float y = ThumbY({kThumbTop, kThumbBottom, m_LastRowStartY, kLastRowEnd}, last_row);
  FindActor("Scroller")->GetTransform()->SetPosition(kThumbX, y, 0);
}

const CategoryTitles& CCategoryViewState::Titles() const {
  // Returned when the current trading view has no record, so the reference stays valid and the
  // list is empty.
  static const CategoryTitles kNone;
  const auto record = App().m_TradingViewMap.find(App().m_CurrentTradingView);
  return record == App().m_TradingViewMap.end() ? kNone : record->second.m_CategoryTitles;
}

void CCategoryViewState::ApplySelection() {
  CSarvane& app = App();
  const std::vector<std::string> keys = CategoryKeys(Titles());
  size_t i = 0;
  for (const auto& category : Titles()) {
    // Category ids are matched in narrowed form against m_CategoryNames.
    const std::string id = platform::NarrowLowBytes(category.first);
    const auto bit = std::find(app.m_CategoryNames.begin(), app.m_CategoryNames.end(), id);
    // An id not found has no bit and is skipped.
    if (bit != app.m_CategoryNames.end()) {
      const size_t k = static_cast<size_t>(bit - app.m_CategoryNames.begin());
      // Any nonzero state counts as ticked and sets bit k.
      if (app.m_CheckStates[keys[i]] != 0) {
        app.m_CategoryMask.Set(k);
      } else {
        app.m_CategoryMask.Clear(k);
      }
    }
    ++i;
  }
  // Filters once, after every bit is set.
  app.ApplyFilters();
}

// Each entry gets a new dialog.
REGISTER_GAME_STATE(RegisterCategoryViewState, E_CATEGORY_VIEW_STATE,
                    [] { return std::make_shared<CCategoryViewState>(); });
