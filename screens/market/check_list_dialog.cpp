/*
 * Base of the scrolling check-list dialogs: a box, tick rows tied to keys of the application's
 * m_CheckStates, optional scroll bar, and OK and Cancel buttons. A subclass calls BeginList, then
 * AddCheckRow and AddItem for each entry, then FinishList, and supplies OnSelected, KeysScroll,
 * MoveThumb and Texts. Each AddCheckRow saves the key's state as it was when the row was made,
 * which RestoreTicks later puts back. HandleMessage first gives scroll arrows their step, then
 * passes other selections to OnSelected; Scroll moves every item by one step and then lets the
 * subclass move its thumb.
 */
#include "screens/market/check_list_dialog.h"

#include <algorithm>

#include "engine/message_ids.h"
#include "engine/render_queue.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/overlay_text.h"

namespace {

// Ticked and unticked pictures of a row, both on Sheet.png.
constexpr AtlasRect kTicked = {802, 2017, 898, 2047};
constexpr AtlasRect kUnticked = {922, 2017, 1018, 2047};
constexpr float kRowX = 2.0f, kRowWidth = 2.5126f, kRowHeight = 0.7852f;
constexpr float kTitleX = -3.8f;
constexpr int kTitleSlot = FONT_REGULAR_16;

const SpriteRow kButtons[] = {
    {"OKButton", World(-2.46f), World(-5.23f), 2.94132f, 0.806912f, "Sheet2.png", {383, 51, 496, 82}, 3,
     SPRITE_SELECTABLE | SPRITE_BOX},
    {"CancelButton", World(2.54f), World(-5.23f), 2.94132f, 0.806912f, "Sheet2.png", {383, 51, 496, 82}, 3,
     SPRITE_SELECTABLE | SPRITE_BOX},
};

// Only state 1 shows as ticked; any other value shows unticked.
void ShowTick(const std::string& actor, int32_t state) {
  SetAtlasRect(state == 1 ? kTicked : kUnticked, "Sheet.png", 2, FindActor(actor));
}

float YOf(const ActorPtr& actor) { return actor->GetTransform()->GetY(); }

}  // namespace

// A separator across the box from x -3.9 to 4.0 at height y.
ActorPtr CreateCheckListSeparator(const std::string& name, float y) {
  return CreateListSeparator(name, {-3.9f, y}, {4.0f, y}, 255);
}

void CCheckListDialog::BeginList(const SpriteRow& box) {
  // Releases any held arrow before a new list is built.
  m_Arrows.Release();
  m_Rows.clear();
  m_Items.clear();
  // A one-row view over the single box row.
  CreateOwnSprites(TableView<SpriteRow>(&box, 1));
}

ActorPtr CCheckListDialog::AddCheckRow(const std::string& actor, const std::string& key, float y) {
  // row.name points into actor's buffer, which outlives the CreateSpriteFromRow call.
  const SpriteRow row = {actor.c_str(), World(kRowX), World(y), kRowWidth, kRowHeight, "Sheet.png", kTicked, 2,
                         SPRITE_SELECTABLE | SPRITE_BOX};
  const ActorPtr sprite = CreateSpriteFromRow(App(), row, MeasureWindowExtent());
  Own(sprite);
  m_Rows.push_back({actor, key});
  // An unseen key is inserted as 0, so its row starts unticked.
  const int32_t state = App().m_CheckStates[key];
  // Saved so Cancel can put this state back.
  m_SavedCheckStates[key] = state;
  ShowTick(actor, state);
  return sprite;
}

void CCheckListDialog::AddItem(const ListItem& actors, const LocalizedText& title) {
  m_Items.push_back({actors, title});
  // Placed at once within the scrolling band.
  ShowInBand(actors, m_Scrolling.band);
}

void CCheckListDialog::FinishList(TableView<SpriteRow> scroll_bar) {
  RefreshTicks();
  CreateOwnSprites(kButtons);
  // The scroll bar is only made for lists that scroll.
  if (Scrolls()) CreateOwnSprites(scroll_bar);
}

void CCheckListDialog::RefreshTicks() {
  for (const CheckRow& row : m_Rows) ShowTick(row.actor, App().m_CheckStates[row.key]);
}

bool CCheckListDialog::FlipRow(const std::string& actor) {
  // Rows are found by actor name; a name not among them returns false so the subclass can handle
  // it.
  const auto row = std::find_if(m_Rows.begin(), m_Rows.end(), [&](const CheckRow& r) { return r.actor == actor; });
  if (row == m_Rows.end()) return false;
  // Flips the key's state and the clicked row's picture.
  App().FlipToggleButton(row->key, FindActor(actor), kTicked, kUnticked);
  // Rows of one key tick together.
  RefreshTicks();
  return true;
}

void CCheckListDialog::RestoreTicks() {
  // Every listed key gets back its saved state, then all rows are redrawn.
  for (const CheckRow& row : m_Rows) App().m_CheckStates[row.key] = m_SavedCheckStates[row.key];
  RefreshTicks();
}

bool CCheckListDialog::AnyTicked() const {
  // True when any row's key has a nonzero state.
  return std::any_of(m_Rows.begin(), m_Rows.end(), [&](const CheckRow& row) { return App().m_CheckStates[row.key]; });
}

void CCheckListDialog::Render() {
  // The 3D scene is drawn under the dialog's texts.
  CRenderQueue::GetInstance().Render3D();
  App().DrawOverlayTexts(Texts());
}

void CCheckListDialog::HandleMessage(MessagePtr message) {
  // A held arrow's step is handled before anything else.
  if (const auto step = m_Arrows.StepOf(*message)) {
    Scroll(step->direction);
    return;
  }
  switch (message->id) {
    case E_ACTOR_SELECTED: {
      ReadParameter<CVec2fParameter>(*message, "Invalid Param");
      // An arrow's press only holds it: the list steps from the next frame on.
      const std::string& name = message->sender->GetName();
      // Names that are not arrows go to the subclass.
      if (!m_Arrows.Press(name)) OnSelected(name);
      break;
    }
    case E_MOUSE_LB_RELEASE:
      // Letting go of the mouse stops any arrow stepping.
      m_Arrows.Release();
      if (Scrolls()) ShowScrollArrowsAtRest();
      break;
    case E_KEY_HELD:
      if (KeysScroll()) {
        // Only when the subclass allows keys, and only for keys ArrowKeyStep maps to a direction.
        if (const auto step = ArrowKeyStep(*ReadParameter<CIntParameter>(*message, "Invalid Param"))) Scroll(*step);
      }
      break;
    default:
      break;
  }
}

// Up reveals earlier items while the first stands above the band; down
// reveals later items while the last row stands below its stop.
void CCheckListDialog::Scroll(ScrollDirection direction) {
  if (!Scrolls()) return;
  ShowScrollArrowPressed(direction);
  if (direction == ScrollDirection::kUp) {
    // Up steps by -1, down by 1; each stops when its end item has come into place.
    if (YOf(m_Items.front().actors.front()) > m_Scrolling.band.upper) Step(-1.0f);
  } else if (YOf(FindActor(m_Rows.back().actor)) < m_Scrolling.last_row_stop) {
    Step(1.0f);
  }
}

void CCheckListDialog::Step(float dy) {
  // Every item moves by dy, kept within the band, before the thumb is moved.
  for (const Item& item : m_Items) StepItem(item.actors, dy, m_Scrolling.band);
  MoveThumb(dy);
}

std::vector<OverlayText> CCheckListDialog::ItemTitles(int language, float drop, size_t limit, size_t keep) const {
  std::vector<OverlayText> texts;
  for (const Item& item : m_Items) {
    const ActorPtr& actor = item.actors.front();
    // Items whose first actor has its geometry disabled get no title.
    if (!actor->IsComponentEnabled(COMPONENT_GEOMETRY)) continue;
    // Titles start at x -3.8, drop below their row's height and take the language's font.
    texts.push_back({Shortened(item.title.ForLanguage(language), limit, keep), kTitleX, YOf(actor) - drop, false,
                     kWhite, SlotFont(kTitleSlot, language)});
  }
  return texts;
}
