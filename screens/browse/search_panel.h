#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2d.h"
#include "screens/base/screen_base.h"
#include "screens/base/scroll_arrows.h"
#include "screens/base/scroll_list.h"

// How a search screen's panel differs from another's: sizes and places of a
// few actors and the lines it writes.
struct SearchPanelStyle {
  float row_width;        // the rows' hit areas
  float separator_drop;   // a separator's y below its row's top
  float highlight_width;  // the highlight bar
  float thumb_x;          // the thumb's x, as a multiple of X
  bool print_press;       // writes the cursor of every press
  const char* release_close_line;  // written when a release closes the screen
  // A paste clears the ignored release at once, not only when it finds a hit.
  bool paste_always_takes_release;
  // A step that moves the bar within the rows ends there (no thumb, no line).
  bool row_step_keeps_thumb;
  bool print_highlighted_name;
  // Every message puts the arrows' normal images back, not only the release.
  bool arrows_reset_on_every_message;
};

// The search panel that opens under the top bar's "Search" box: the query
// typed or pasted into the box, the live list of hits in ten rows with a
// highlight bar and a scroll bar, choosing a hit, and closing on a press
// outside the panel. The screens built on it decide what choosing a hit
// does, what other clicks do and how the frame is drawn.
class CSearchPanel : public CScreenBase {
 public:
  explicit CSearchPanel(const SearchPanelStyle& style) : m_Style(style) {}

  void Exit() override;
  void HandleMessage(MessagePtr message) override;

 protected:
  void OnEnter() override;
  // A shown hit was chosen (the pick is already pending).
  virtual void OnHitChosen(const ActorPtr& hit) = 0;
  // A click on an actor that is none of the panel's own, at that world point.
  virtual void OnOtherActor(const std::string&, const CVector2D<float>&) {}
  // Makes the planet the only pick candidate, to be resolved when the screen
  // beneath takes over again; the ring of the planet selected so far goes.
  void PickPlanet(const ActorPtr& planet);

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

  static constexpr size_t kRows = 10;
  std::u16string m_Query;
  std::u16string m_QueryWithCaret;
  bool m_CtrlDown = false;
  bool m_RowPressed = false;
  std::string m_PressedRowName;
  bool m_IgnoreNextRelease = false;
  double m_CaretTime = 0;
  std::vector<ActorPtr> m_Hits;
  ActorPtr m_Highlighted;
  std::array<float, kRows> m_RowY{};
  int m_HighlightRow = 0;
  int m_FirstVisibleHit = 0;
  float m_LastHitY = 0;
  CScrollArrows m_Arrows;
  bool m_ListShown = false;
  float m_ListTop = 0, m_ScrollerTop = 0, m_ScrollerBottom = 0, m_ThumbX = 0;

 private:
  void BuildActors();
  void CreateSeparator(size_t row, float y);
  void OnKeyDown(int code);
  void AppendCharacter(int code);
  void Paste();
  void RefreshHits(bool show_list);
  void OnPress();
  void OnActorSelected(const std::string& name, const CVector2D<float>& point);
  void OnRelease();
  void ChooseHighlighted();
  void ChooseHit(const ActorPtr& hit);
  void SetHighlight(std::optional<size_t> hit);
  // Takes a step's new cursor and highlight; false when the thumb stays.
  bool TakeStep(CursorStep step, const RowCursor& cursor);
  void PlaceThumb();
  void RefreshScroller();

  SearchPanelStyle m_Style;
};
