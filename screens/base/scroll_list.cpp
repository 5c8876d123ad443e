/*
 * Implements the scrolling helpers shared by the browsing lists: it maps rows to items, steps a
 * highlight cursor, places a scroll thumb, shows check-list items by band, builds separator lines
 * and swaps the arrow pictures. The cursor functions change a RowCursor the caller owns and report
 * what moved. StepItem moves an item and then reapplies ShowInBand, so an item that leaves the
 * band is hidden in the same step. The arrow pictures are set on actors found by name.
 */
#include "screens/base/scroll_list.h"

#include "engine/geometry_component.h"
#include "engine/transform_component.h"

std::optional<size_t> ItemOnRow(size_t row, size_t first, size_t rows, size_t count) {
  // Example: rows 5, first 8, count 10 gives item 9 for row 1, and none for row 2 because 8 + 2
  // reaches the count.
  if (row >= rows || first + row >= count) return std::nullopt;
  return first + row;
}

CursorStep StepCursorUp(RowCursor& cursor, int rows) {
  // The bar climbs only while the list stands at its start. Once first is above zero the list
  // steps back and the bar keeps its row. Example: row 2, first 3 becomes first 2 with kScroll.
  if (cursor.row > 0 && cursor.row < rows && cursor.first == 0) {
    --cursor.row;
    return CursorStep::kRow;
  }
  if (cursor.first > 0) {
    --cursor.first;
    return CursorStep::kScroll;
  }
  return CursorStep::kNone;
}

CursorStep StepCursorDown(RowCursor& cursor, int rows, int count) {
  if (cursor.row < rows - 1 && cursor.row < count - 1) {
    ++cursor.row;
    return CursorStep::kRow;
  }
  // Example: rows 5, count 8, row 4. With first 2 this steps to first 3. With first 3, 3 + 4 is
  // not below 7, so first stays and kScroll is still returned.
  if (cursor.row == rows - 1 && count > rows) {
    if (cursor.first + rows - 1 < count - 1) ++cursor.first;
    return CursorStep::kScroll;
  }
  return CursorStep::kNone;
}

float ThumbY(const ThumbTrack& track, float position) {
  // Linear map of position from [from, to] onto [track_start, track_end]. Example: track 0 to 10,
  // from 0, to 20, position 5 gives 2.5.
  return track.track_start + (position - track.from) * (track.track_end - track.track_start) / (track.to - track.from);
}

void ShowInBand(const ListItem& item, const ScrollBand& band) {
  // Only the first actor's y decides visibility, so the item must hold at least one actor. Every
  // actor is disabled first and re-enabled only when shown.
  const bool shown = band.Holds(item.front()->GetTransform()->GetY());
  for (const ActorPtr& actor : item) {
    actor->DisableAllComponents();
    if (shown) actor->EnableAllComponents();
  }
}

void StepItem(const ListItem& item, float dy, const ScrollBand& band) {
  for (const ActorPtr& actor : item) actor->GetTransform()->MoveY(dy);
  ShowInBand(item, band);
}

ActorPtr CreateListSeparator(const std::string& name, Point2 from, Point2 to, uint8_t grey) {
  const auto actor = std::make_shared<CActor>(name);
  // Initialize and OnCreate run before the mesh is read and the geometry component is added.
  actor->Initialize();
  actor->OnCreate();
  const auto& mesh = actor->GetMesh();
  mesh->AddLine("Default");
  mesh->SetSubMeshColour(grey, grey, grey, 255, "Default");
  mesh->SetLinePoints("Default", from, to);
  const auto line = std::static_pointer_cast<CGeometryComponent>(actor->CreateComponent(COMPONENT_GEOMETRY));
  line->m_Primitive = PRIM_LINES;
  line->m_Flags = GEOMETRY_VERTEX_COLOURS;
  line->Set2D();
  return actor;
}

void ShowScrollArrowPressed(ScrollDirection arrow) {
  const bool up = arrow == ScrollDirection::kUp;
  SetAtlasRect(up ? kScrollUpArrowPressed : kScrollDownArrowPressed, "Sheet2.png", 3,
               FindActor(up ? "ScrollUpArrow" : "ScrollDownArrow"));
}

void ShowScrollArrowsAtRest() {
  SetAtlasRect(kScrollUpArrow, "Sheet2.png", 3, FindActor("ScrollUpArrow"));
  SetAtlasRect(kScrollDownArrow, "Sheet2.png", 3, FindActor("ScrollDownArrow"));
}
