/*
 * Keeps the search hits in a vector and shows a window of kRows of them, tracked by m_Cursor,
 * which holds the first shown hit and the bar's row. Lay must run first to fix the row heights and
 * the scroll bar's span. Fill then loads new hits and puts "HighLightBox" on the first row. Take
 * steps the cursor through StepCursorUp or StepCursorDown and either moves the bar or reports a
 * scroll, after which PlaceThumb sets "Scroller" from the cursor. HitOnRow maps a row to a hit
 * through ItemOnRow, and both ShownHits and the highlight rely on it.
 */
#include "screens/browse/search_hit_list.h"

#include <cstdint>
#include <cstdio>

#include "engine/transform_component.h"

namespace {

constexpr float kRowOffset = 0.11f;
const char* const kScrollActors[] = {"Scroller", "ScrollBg", "ScrollUpArrow", "ScrollDownArrow"};

}  // namespace

void CSearchHitList::Lay(float list_top, float thumb_x) {
  m_ListTop = list_top;
  // Rows run downward: with list_top 5, row 0 lies at 5.11, row 1 at 4.36 and row 9 at -1.64, so
  // the scroller spans 3.86 down to -0.14.
  for (size_t i = 0; i < kRows; ++i) m_RowY[i] = m_ListTop + kRowOffset - kRowStep * static_cast<float>(i);
  m_ScrollerTop = m_RowY[0] - 1.25f;
  m_ScrollerBottom = m_RowY[kRows - 1] + 1.5f;
  m_ThumbX = thumb_x;
}

void CSearchHitList::Reset() {
  m_Hits.clear();
  m_Cursor = {};
  m_LastHitY = 0;
}

void CSearchHitList::Fill(const std::list<ActorPtr>& hits) {
  m_Cursor.first = 0;
  m_Hits.assign(hits.begin(), hits.end());
  // The scroll actors are hidden first and shown again below only when the hits overflow the rows.
  for (const char* actor : kScrollActors) FindActor(actor)->DisableAllComponents();
  m_LastHitY = 0;
  const ActorPtr highlight = FindActor("HighLightBox");
  // With no hits only the bar's geometry is hidden; m_Highlighted is left as it was.
  if (m_Hits.empty()) {
    highlight->DisableComponent(COMPONENT_GEOMETRY);
    return;
  }
  m_Highlighted = m_Hits.front();
  highlight->EnableComponent(COMPONENT_GEOMETRY);
  if (Scrolls()) {
    for (const char* actor : kScrollActors) FindActor(actor)->EnableAllComponents();
    const auto& thumb = FindActor("Scroller")->GetTransform();
    thumb->SetPosition(thumb->GetX(), thumb->GetY(), 0);
    // This is the height the last hit's row would have: with 12 hits and list_top 5 it is 5 - 11 *
    // 0.75 + 0.11 = -3.14. PlaceThumb uses it as one end of the thumb's input range.
    m_LastHitY = m_ListTop - static_cast<float>(m_Hits.size() - 1) * kRowStep + kRowOffset;
  }
  const auto& transform = highlight->GetTransform();
  transform->SetPosition(transform->GetX(), m_RowY[0], 0);
  m_Cursor.row = 0;
}

ActorPtr CSearchHitList::HitOnRow(size_t row) const {
  // ItemOnRow gives no index for a row past the last hit, and such a row yields null.
  const auto hit = ItemOnRow(row, static_cast<size_t>(m_Cursor.first), kRows, m_Hits.size());
  return hit ? m_Hits[*hit] : nullptr;
}

std::vector<ActorPtr> CSearchHitList::ShownHits() const {
  std::vector<ActorPtr> shown;
  for (size_t row = 0; row < kRows; ++row) {
    if (ActorPtr hit = HitOnRow(row)) shown.push_back(hit);
  }
  return shown;
}

CSearchHitList::Step CSearchHitList::Take(ScrollDirection direction) {
  const int rows = static_cast<int>(kRows);
  const CursorStep kind = direction == ScrollDirection::kUp
                              ? StepCursorUp(m_Cursor, rows)
                              : StepCursorDown(m_Cursor, rows, static_cast<int>(m_Hits.size()));
  // A row step moves the bar to the new row's height and highlights the hit there.
  if (kind == CursorStep::kRow) {
    const auto& bar = FindActor("HighLightBox")->GetTransform();
    bar->SetPosition(bar->GetX(), m_RowY[static_cast<size_t>(m_Cursor.row)], 0);
    return {kind, HighlightOnRow(static_cast<size_t>(m_Cursor.row))};
  }
  // A scroll step leaves the bar in place and reports the hit now on the last row; any other step
  // reports no hit.
  if (kind == CursorStep::kScroll) return {kind, HighlightOnRow(kRows - 1)};
  return {kind, nullptr};
}

ActorPtr CSearchHitList::HighlightOnRow(size_t row) {
  ActorPtr hit = HitOnRow(row);
  // An empty row keeps the previous highlight.
  if (hit) m_Highlighted = hit;
  return hit;
}

void CSearchHitList::PlaceThumb() {
  // The hit count less one is taken as an unsigned 32-bit number, as the
  // scroll bar always took it (with no hit the thumb goes to its lowest place).
  const uint32_t last = static_cast<uint32_t>(m_Hits.size()) - 1u;
  // With first at 0 this equals m_LastHitY, and it rises by one for each hit the list has
  // scrolled.
  const float v = static_cast<float>(m_Cursor.first) + m_ListTop - static_cast<float>(last) * kRowStep + kRowOffset;
  float y = ThumbY({m_ScrollerTop, m_ScrollerBottom, m_LastHitY, m_ScrollerBottom}, v);
  // The thumb is kept at a height of at least 1.0.
  if (y < 1.0f) y = 1.0f;
  FindActor("Scroller")->GetTransform()->SetPosition(m_ThumbX, y, 0);
  std::printf("scroll: %f, inVal: %f\n", y, v);
}
