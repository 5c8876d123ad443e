/*
 * Builds the market-data check list: a header for each group of m_GroupMap, then one check row for
 * each of its data sets, laid out one unit apart downward from y 4.5. A row starts ticked when its
 * data set already has a title tab. A fixed ruling of separators lies behind the items, and the
 * scroll bar's thumb is sized from how far the last row lies below the top. Clicks flip rows and
 * keep OK only while something is ticked; MoveThumb shifts the thumb by a step derived from its
 * length.
 */
#include "screens/market/market_data_view_state.h"

#include <cmath>

#include "engine/font_table.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "platform/unicode.h"
#include "screens/base/screen_texts.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

// Each row sits kItemStep below the one before; a group after the first leaves one extra empty
// step before its header.
constexpr float kListTop = 4.5f, kItemStep = 1.0f;
constexpr size_t kSeparators = 20;
// The twenty lines lie at 3.99, 2.99 and so on down to -15.01; only those inside the band are
// shown.
constexpr float kSeparatorTop = 3.99f;
// The thumb's track runs 8.5 units around y 0.25 and the band holds 8 items.
constexpr float kTrackLength = 8.5f, kBandPlaces = 8.0f;
constexpr float kThumbX = 3.8f;
constexpr float kTitleDrop = 0.1f;

// Band {-3, 5}, last-row stop -3, and a list scrolls only from 9 items up, headers counted.
const CheckListScrolling kScrolling = {{-3.0f, 5.0f}, -3.0f, 9};

// The diagonals of the atlas rectangles' pixel sizes, 20 x 338 and 7 x 142, used to turn those
// pixels into world units.
const float kBgDiagonal = std::hypot(20.0f, 338.0f);
const float kThumbDiagonal = std::hypot(7.0f, 142.0f);

const SpriteRow kBox = {"MarketDataMsgBox", World(0), World(0), 8.4670f, 11.7712f, "Sheet2.png", {1092, 0, 1420, 456},
                        3, SPRITE_PICTURE};
const SpriteRow kHeader = {"", World(0.04f), World(0), 8.2f, 1.0f, "Sheet.png", {40, 1358, 240, 1388}, 2,
                           SPRITE_PICTURE};

const ScreenText kTexts[] = {
    {{u"IMPORT MARKET DATA", u"加入其他市場", u"加入其他市场"}, 0, 5.2f, true, kWhite, FONT_REGULAR_16},
};
const LocalizedCaption kOkCaption = {u"OK", TXT_OK_TC, TXT_OK_SC};
const LocalizedCaption kCancelCaption = {u"CANCEL", TXT_CANCEL_TC, TXT_CANCEL_SC};
constexpr float kCaptionY = -5.3f, kOkX = -2.5f, kCancelX = 2.7f, kEnglishCancelX = 2.6f;
constexpr int kCaptionSlot = FONT_BOLD_14;

bool EqualIgnoringCase(const std::u16string& a, const std::u16string& b) {
  // Folds only ASCII A to Z; any other character, Chinese included, must match exactly.
  const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

CMarketDataViewState::CMarketDataViewState() : CCheckListDialog(kScrolling) {}

void CMarketDataViewState::OnEnter() {
  BeginList(kBox);
  CSarvane& app = App();
  float y = kListTop;
  size_t g = 0, row = 0;
  for (const auto& group : app.m_GroupMap) {
    if (g > 0) y -= kItemStep;
    SpriteRow header = kHeader;
    header.y = World(y);
    AddItem({MakeSprite(header, "Group" + std::to_string(g++))}, group.second.m_Title);
    for (const auto& entry : group.second.m_DataSets) {
      y -= kItemStep;
      const TocDataSetEntry& data_set = entry.second;
      const std::string key = "dup" + platform::NarrowLowBytes(data_set.m_Name);
      // The starting ticks come from the current tabs, not from earlier ticks, so each visit opens
      // with the tabs as they stand.
      app.m_CheckStates[key] = HasTab(data_set.m_Name) ? 1 : 0;
      AddItem({AddCheckRow("MarketDataRow" + std::to_string(row++), key, y)}, data_set.m_Title);
      // Ends at the last data-set row; it stays 0 when no group holds a data set, and Scrolls is
      // then false.
      m_LastRowStartY = y;
    }
  }
  for (size_t i = 0; i < kSeparators; ++i) {
    // A fixed ruling behind the items: the lines never move.
    const float line_y = kSeparatorTop - static_cast<float>(i);
    const ActorPtr line = CreateCheckListSeparator("MatSeparator" + std::to_string(i), line_y);
    Own(line);
    if (!kScrolling.band.Holds(line_y)) line->DisableAllComponents();
  }
  CreateScrollBar();
}

// The thumb's length T shows how much of the list the band holds. A list
// without a data set has no last row, and no scroll bar.
void CMarketDataViewState::CreateScrollBar() {
  // Example: a last row at -11.5 lies 16 units below 4.5, giving 8.5 * 8 / 16 = 4.25.
  m_ScrollerLength = Scrolls() ? kTrackLength * kBandPlaces / std::fabs(m_LastRowStartY - kListTop) : 0.0f;
  const SpriteRow scroll_bar[] = {
      {"ScrollBg", World(3.8f), World(0.25f), 7.5f * 20 / kBgDiagonal, 8.5f * 338 / kBgDiagonal, "Sheet2.png",
       {1932, 48, 1952, 386}, 3, SPRITE_PICTURE},
      {"Scroller", World(kThumbX), World(kListTop - m_ScrollerLength / 2), 3 * 7 / kThumbDiagonal,
       m_ScrollerLength * 142 / kThumbDiagonal, "Sheet.png", {1313, 989, 1320, 1131}, 2, SPRITE_PICTURE},
      {"ScrollUpArrow", World(3.77f), World(4.75f), kScrollArrowWidth, kScrollArrowHeight, "Sheet2.png",
       kScrollUpArrow, 3, SPRITE_SELECTABLE | SPRITE_BOX},
      {"ScrollDownArrow", World(3.77f), World(-4.25f), kScrollArrowWidth, kScrollArrowHeight, "Sheet2.png",
       kScrollDownArrow, 3, SPRITE_SELECTABLE | SPRITE_BOX},
  };
  FinishList(scroll_bar);
}

std::vector<OverlayText> CMarketDataViewState::Texts() const {
  const int language = App().m_Language;
  std::vector<OverlayText> texts = TextsInLanguage(kTexts, language);
  const int font = FontId(kCaptionSlot, language);
  if (const auto* cancel = CaptionFor(kCancelCaption, language)) {
    // In English, Cancel's caption sits at 2.6 rather than 2.7.
    const float x = language == LANGUAGE_ENGLISH ? kEnglishCancelX : kCancelX;
    texts.push_back({std::u16string(*cancel), x, kCaptionY, true, kWhite, font});
  }
  const auto* ok = CaptionFor(kOkCaption, language);
  // OK's caption is drawn only while the button's geometry is enabled, which the click handling
  // below turns off when nothing is ticked.
  if (ok && FindActor("OKButton")->IsComponentEnabled(COMPONENT_GEOMETRY)) {
    texts.push_back({std::u16string(*ok), kOkX, kCaptionY, true, kWhite, font});
  }
  const std::vector<OverlayText> titles = ItemTitles(language, kTitleDrop);
  texts.insert(texts.end(), titles.begin(), titles.end());
  return texts;
}

void CMarketDataViewState::OnSelected(const std::string& name) {
  if (name == "OKButton") {
    RequestChange(E_IMPORT_MARKET_DATA_STATE);
  } else if (name == "CancelButton") {
    // Once a transition is requested, Cancel neither restores the ticks nor pops.
    if (m_TransitionRequested) return;
    RestoreTicks();
    RequestPop();
  } else {
    // Clicks on actors that are no check row leave every tick as it is.
    FlipRow(name);
    // OK stays only while some data set is ticked (any click checks again).
    const ActorPtr ok = FindActor("OKButton");
    if (AnyTicked()) {
      ok->EnableAllComponents();
    } else {
      ok->DisableAllComponents();
    }
  }
}

// Each step moves the thumb by the same amount, set by its length.
void CMarketDataViewState::MoveThumb(float dy) {
  // With a 4.25-unit thumb, each step is (4.25 - 0.5) / 8 ≈ 0.47 units, moving the thumb opposite
  // to dy's sign.
  const float step = (std::fabs(kTrackLength - m_ScrollerLength) - 0.5f) / kBandPlaces;
  FindActor("Scroller")->GetTransform()->MoveY(-dy * step);
}

bool CMarketDataViewState::HasTab(const std::u16string& data_set) const {
  for (const std::u16string& tab : App().m_DataSetNames) {
    if (EqualIgnoringCase(tab, data_set)) return true;
  }
  return false;
}

ActorPtr CMarketDataViewState::MakeSprite(SpriteRow row, const std::string& name) {
  // row.name borrows name's characters, so the sprite is made while name is still alive inside
  // this call.
  row.name = name.c_str();
  const ActorPtr actor = CreateSpriteFromRow(App(), row, MeasureWindowExtent());
  Own(actor);
  return actor;
}

REGISTER_GAME_STATE(RegisterMarketDataViewState, E_MARKET_DATA_VIEW_STATE,
                    [] { return std::make_shared<CMarketDataViewState>(); });
