#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2d.h"
#include "screens/base/screen_base.h"
#include "screens/base/scroll_arrows.h"
#include "screens/base/scroll_list.h"
#include "screens/browse/search_hit_list.h"
#include "screens/browse/search_query.h"

// How a search screen's panel differs from another's: sizes and places of a
// few actors and the lines it writes.
struct SearchPanelStyle {
  float row_width;        // the rows' hit areas
  float separator_drop;   // a separator's y below its row's top
  float highlight_width;  // the highlight bar
  float thumb_x;          // the thumb's x, as a multiple of X
  const char* release_close_line;  // written when a release closes the screen
};

// The search panel that opens under the top bar's "Search" box: the query
// typed or pasted into the box, the live list of hits in ten rows with a
// highlight bar and a scroll bar, choosing a hit, and closing on a press
// outside the panel. The screens built on it decide what choosing a hit
// does, what other clicks do and how the frame is drawn.
class CSearchPanel : public CScreenBase {
 public:
  explicit CSearchPanel(const SearchPanelStyle& style) : m_Style(style) {}

  void HandleMessage(MessagePtr message) override;

 protected:
  void OnEnter() override;
  void OnExit() override;
  // A shown hit was chosen (the pick is already pending).
  virtual void OnHitChosen(const ActorPtr& hit) = 0;
  // A click on an actor that is none of the panel's own, at that world point.
  virtual void OnOtherActor(const std::string&, const CVector2D<float>&) {}
  // Makes the planet the only pick candidate, to be resolved when the screen
  // beneath takes over again; the ring of the planet selected so far goes.
  void PickPlanet(const ActorPtr& planet);

  // Where the screens differ in small ways.
  // Before any message is handled.
  virtual void BeforeMessage() {}
  // A left press at these window pixels, before it is tested against the panel.
  virtual void OnPress(int /*x*/, int /*y*/) {}
  // A hit became the highlighted one.
  virtual void OnHighlighted(const ActorPtr&) {}
  // Whether a paste of clipboard text lets the next release close the screen.
  virtual bool PasteTakesRelease(bool found_hits) const { return found_hits; }
  // Whether a step of the bar to another row moves the thumb too.
  virtual bool RowStepMovesThumb(bool /*row_has_hit*/) const { return true; }

  void ShowResultList();
  void HideResultList();
  void Scroll(ScrollDirection direction);
  void EraseLastCharacter();
  // Queues the pop once per visit (a bar button's push may still follow it).
  void QueueClose();

  // The query with its blinking caret, at the "Search" box.
  std::vector<OverlayText> QueryTexts();
  // The hits shown on the ten rows; in Chinese-name mode the Simplified name,
  // or with `traditional_in_chinese` the Traditional name for a Traditional
  // Chinese interface, each in the bold 16 pt font of its script.
  std::vector<OverlayText> HitRowTexts(bool traditional_in_chinese) const;

  static constexpr size_t kRows = CSearchHitList::kRows;
  CSearchQuery m_Query;
  CSearchHitList m_HitList;
  CScrollArrows m_Arrows;
  bool m_CtrlDown = false;
  bool m_RowPressed = false;
  std::string m_PressedRowName;
  bool m_IgnoreNextRelease = false;
  bool m_ListShown = false;

 private:
  void BuildActors();
  void CreateSeparator(size_t row, float y);
  void OnKeyDown(int code);
  void AppendCharacter(char16_t c);
  void Paste();
  void RefreshHits(bool show_list);
  void OnLeftPress();
  void OnActorSelected(const std::string& name, const CVector2D<float>& point);
  void OnRelease();
  void ChooseHighlighted();
  void ChooseHit(const ActorPtr& hit);

  SearchPanelStyle m_Style;
};
