#pragma once
#include <array>
#include <cstddef>
#include <list>
#include <vector>

#include "engine/actor.h"
#include "screens/base/scroll_list.h"

// The search's hits on ten fixed rows: which are shown, the highlight bar
// ("HighLightBox") and the scroll bar's thumb ("Scroller"), which stands
// only while there are more hits than rows.
class CSearchHitList {
 public:
  static constexpr size_t kRows = 10;
  static constexpr float kRowStep = 0.75f;

  // The rows' places under the list's top, and the thumb's x.
  void Lay(float list_top, float thumb_x);
  float ListTop() const { return m_ListTop; }
  float RowY(size_t row) const { return m_RowY[row]; }
  float ScrollerTop() const { return m_ScrollerTop; }
  float ScrollerBottom() const { return m_ScrollerBottom; }

  // No hits, the bar on the first row of the list's start.
  void Reset();
  void Clear() { m_Hits.clear(); }
  // The query's new hits, the first one highlighted.
  void Fill(const std::list<ActorPtr>& hits);

  bool Empty() const { return m_Hits.empty(); }
  // More hits than rows.
  bool Scrolls() const { return m_Hits.size() > kRows; }
  const ActorPtr& Highlighted() const { return m_Highlighted; }
  // The hit shown on the row, if any.
  ActorPtr HitOnRow(size_t row) const;

  // A step of the bar or the list: its kind, and the hit the bar came to.
  struct Step {
    CursorStep kind;
    ActorPtr highlighted;
  };
  // A row step highlights the hit on the bar's new row; a scroll step the hit
  // on the last row.
  Step Take(ScrollDirection direction);
  // The thumb at the list's position.
  void PlaceThumb();

  // The hits shown, from the first row down.
  std::vector<ActorPtr> ShownHits() const;

 private:
  ActorPtr HighlightOnRow(size_t row);

  std::vector<ActorPtr> m_Hits;
  ActorPtr m_Highlighted;
  RowCursor m_Cursor;
  std::array<float, kRows> m_RowY{};
  float m_ListTop = 0, m_ScrollerTop = 0, m_ScrollerBottom = 0, m_ThumbX = 0;
  float m_LastHitY = 0;
};
