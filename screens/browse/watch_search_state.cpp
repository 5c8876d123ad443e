// The stock search drawn over the watch page: the chosen stock joins the
// watch list and gets its strip and delete buttons on the page.
#include <cstdio>

#include "engine/mesh_component.h"
#include "engine/render_queue.h"
#include "orbitapp/watch_list.h"
#include "screens/base/screen_texts.h"
#include "screens/browse/search_panel.h"
#include "screens/browse/watch_page_rows.h"

namespace {

const SearchPanelStyle kWatchSearchStyle = {
    6.0f,        // row_width
    0.25f,       // separator_drop
    6.4f,        // highlight_width
    0.975f,      // thumb_x
    "Popgame\n", // release_close_line
};

class CWatchSearchState : public CSearchPanel {
 public:
  CWatchSearchState() : CSearchPanel(kWatchSearchStyle) {}

  void Update(float dt) override { UpdateAllActors(dt); }

  void Render() override {
    CSarvane& app = App();
    CRenderQueue::GetInstance().Render2D();
    DrawAgain("Search");
    std::vector<OverlayText> texts = WatchRowTexts(app, WatchListRows(app), TurnoverForm::kAsStored);
    const std::vector<OverlayText> query = QueryTexts();
    texts.insert(texts.end(), query.begin(), query.end());
    DrawPageTexts(texts);

    const bool highlighted = FindActor("HighLightBox")->IsComponentEnabled(COMPONENT_GEOMETRY);
    if (FindActor("SearchBox")->IsComponentEnabled(COMPONENT_GEOMETRY)) {
      DrawAgain("SearchBox");
      for (size_t i = 0; i + 1 < kRows; ++i) DrawAgain("SearchSeparator" + std::to_string(i));
      if (highlighted) DrawAgain("HighLightBox");
    }
    texts = HitRowTexts(false);
    const std::vector<OverlayText> header = WatchPageHeaderTexts(app.m_Language);
    texts.insert(texts.end(), header.begin(), header.end());
    // While the list has hits only the third label can show.
    const auto shown = [highlighted](size_t i) {
      return (!highlighted || i == 2) &&
             FindActor(WatchRowActor("WatchedDeleteBtn", i))->IsComponentEnabled(COMPONENT_GEOMETRY);
    };
    const std::vector<OverlayText> labels = DeleteLabelTexts(app.m_Language, shown);
    texts.insert(texts.end(), labels.begin(), labels.end());
    DrawPageTexts(texts);

    const bool scrolled = m_HitList.Scrolls();
    if (scrolled) DrawAgain("ScrollBg");
    DrawAgainIfShown("Scroller");
    if (scrolled) {
      DrawAgain("ScrollDownArrow");
      DrawAgain("ScrollUpArrow");
    }
    DrawAgainIfShown("SearchCover");
  }

 protected:
  // Every message puts the arrows' normal pictures back, not only the release.
  void BeforeMessage() override { ShowScrollArrowsAtRest(); }
  // Any paste of clipboard text lets the next release close the search.
  bool PasteTakesRelease(bool) const override { return true; }
  // A row step onto a hit leaves the thumb where it is.
  bool RowStepMovesThumb(bool row_has_hit) const override { return !row_has_hit; }

  void OnHitChosen(const ActorPtr& hit) override {
    CSarvane& app = App();
    app.m_SelectedPlanet = hit;
    hit->GetMesh()->ShowSubMesh("ARing");
    const size_t before = app.m_WatchList.size();
    app.AddToWatchList();
    const size_t after = app.m_WatchList.size();
    for (size_t j = 0; j < after && j < kWatchPageRows; ++j) {
      FindActor(WatchPageActor("WPWatchedDeleteBtn", j))->EnableAllComponents();
    }
    if (after != before) FindActor(WatchPageActor("WatchPageStrip", after - 1))->EnableAllComponents();
  }

 private:
  // The watch list's stocks at their strips; an empty entry draws nothing.
  static std::vector<WatchPageRow> WatchListRows(const CSarvane& app) {
    std::vector<WatchPageRow> rows;
    for (const ActorPtr& entry : app.m_WatchList) rows.push_back({entry, nullptr});
    return rows;
  }
};

REGISTER_GAME_STATE(RegisterWatchSearchState, E_WATCH_SEARCH_STATE,
                    [] { return std::make_shared<CWatchSearchState>(); });

}  // namespace
