#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "screens/base/screen_base.h"
#include "screens/base/scroll_arrows.h"
#include "screens/base/scroll_list.h"
#include "webservice/document_records.h"

// How a check-list dialog's list scrolls.
struct CheckListScrolling {
  ScrollBand band;      // items are shown only inside it
  float last_row_stop;  // the list steps down while its last row stands below this
  size_t min_items;     // a shorter list never scrolls and has no scroll bar
};

// A check-list dialog over the orbit scene (categories, market data): a list
// of items, some of them check rows whose ticks live in m_CheckStates, OK and
// Cancel, and the list stepped by whole world units with the scroll bar's
// arrows, the wheel and the arrow keys. Rows are made from the service's
// texts, so their actors get names of the dialog's own and only their keys
// come from those texts.
class CCheckListDialog : public CScreenBase {
 public:
  explicit CCheckListDialog(const CheckListScrolling& scrolling) : m_Scrolling(scrolling) {}

  void HandleMessage(MessagePtr message) override;
  // The scene, the main screen's overlay with the dialog's sprites, and Texts().
  void Render() override;
  // The dialog's texts in the current language: title, captions, item titles.
  virtual std::vector<OverlayText> Texts() const = 0;

 protected:
  // A click on an actor that is none of the scroll bar's.
  virtual void OnSelected(const std::string& name) = 0;
  // Whether the arrow keys step the list.
  virtual bool KeysScroll() const { return true; }
  // The thumb after the list stepped by dy.
  virtual void MoveThumb(float dy) = 0;

  // Starts an empty list and shows the dialog's box; OnEnter then builds the list in order.
  void BeginList(const SpriteRow& box);
  // A check row at (2, y) showing the tick of m_CheckStates[key]; the tick it
  // has now is the one Cancel restores.
  ActorPtr AddCheckRow(const std::string& actor, const std::string& key, float y);
  // The next item of the list with the title drawn beside it; shown by the band.
  void AddItem(const ListItem& actors, const LocalizedText& title);
  // Ends the list: every row's picture from its key (rows may share one), OK
  // and Cancel, and the scroll bar when the list scrolls.
  void FinishList(TableView<SpriteRow> scroll_bar);

  bool Scrolls() const { return m_Items.size() >= m_Scrolling.min_items && !m_Rows.empty(); }
  // Flips the tick of the row with that actor; false when there is none.
  bool FlipRow(const std::string& actor);
  void RestoreTicks();
  bool AnyTicked() const;
  void Scroll(ScrollDirection direction);
  // The titles of the items shown, each `drop` below its item, cut to `keep`
  // units and "..." from `limit` units on.
  std::vector<OverlayText> ItemTitles(int language, float drop, size_t limit = std::numeric_limits<size_t>::max(),
                                      size_t keep = 0) const;

  struct CheckRow {
    std::string actor;
    std::string key;
  };
  struct Item {
    ListItem actors;
    LocalizedText title;
  };
  std::vector<CheckRow> m_Rows;
  std::vector<Item> m_Items;
  std::map<std::string, int32_t> m_SavedCheckStates;
  CScrollArrows m_Arrows;

 private:
  void RefreshTicks();
  void Step(float dy);

  CheckListScrolling m_Scrolling;
};

// A check-list dialog's separator: a white line across the box at y.
ActorPtr CreateCheckListSeparator(const std::string& name, float y);
