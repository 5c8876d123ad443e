// The question whether to remove a watched stock, over the watch page, which
// it draws underneath with every watched stock of the data set.
#include <algorithm>
#include <iterator>

#include "engine/geometry_component.h"
#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/watch_list.h"
#include "screens/base/screen_texts.h"
#include "screens/browse/delete_question.h"
#include "screens/browse/watch_delete_button.h"
#include "screens/browse/watch_page_rows.h"

namespace {

// The page's own delete buttons; the digit after this prefix in the pending button's name is the
// page row to remove.
constexpr char kDeletePrefix[] = "WPWatchedDeleteBtn";
constexpr int kLightGrey = 0x00D3D3D3;
const LocalizedCaption kAddStock = {u"Add Stock", u"加入股票", u"加入股票"};

class CWatchPageDeleteMsgState : public CDeleteQuestion {
 public:
  // The three actors given to CDeleteQuestion are the page's question box and its two buttons,
  // which Render draws last.
  CWatchPageDeleteMsgState() : CDeleteQuestion({"WPDeleteMsgBox", "WPDeleteOKBtn", "WPCancelBtn"}) {}

  void Render() override {
    CSarvane& app = App();
    CSceneManager::GetInstance().ApplyOrthoProjection();
    CRenderQueue::GetInstance().Render2D();
    // The watch page is drawn beneath the question: its 2D queue, the search box, then its row,
    // caption and header texts.
    DrawAgain("Search");
    DrawAgain("SearchIcon");

    std::vector<OverlayText> texts = WatchRowTexts(app, WatchListRows(app), TurnoverForm::kAsStored);
    // No "Add Stock" line is drawn when the language has no caption; otherwise it sits 1.5 left of
    // and 0.125 below the "Search" actor.
    if (const auto* caption = CaptionFor(kAddStock, app.m_Language)) {
      const Point2 search = ActorPosition("Search");
      texts.push_back({std::u16string(*caption), search.x - 1.5f, search.y - 0.125f, false, kLightGrey,
                       SlotFont(FONT_REGULAR_12, app.m_Language)});
    }
    const std::vector<OverlayText> header = WatchPageHeaderTexts(app.m_Language);
    texts.insert(texts.end(), header.begin(), header.end());
    DrawPageTexts(texts);

    DrawAgainIfShown("MessageBox");
    DrawAgainIfShown("OKBtn");
    // A label goes only on rows whose "WatchedDeleteBtn" actor of the same row is shown.
    const auto main_button_shown = [](size_t j) {
      return FindActor(WatchRowActor("WatchedDeleteBtn", j))->IsComponentEnabled(COMPONENT_GEOMETRY);
    };
    DrawPageTexts(DeleteLabelTexts(app.m_Language, main_button_shown));
    // The question's box and buttons come after the labels so that they cover them.
    for (const char* actor : {"WPDeleteMsgBox", "WPDeleteOKBtn", "WPCancelBtn"}) DrawAgainIfShown(actor);
    DrawQuestion();
  }

 protected:
  bool AnswerOk() override {
    const bool popped = CDeleteQuestion::AnswerOk();
    // Set before the pop runs, so that the page's Resume sees it.
    if (popped) App().m_WatchListEdited = 1;
    return popped;
  }

  void RemovePendingEntry() override {
    CSarvane& app = App();
    // Counted before the erase, so count - 1 is the last row that held an entry: with three
    // entries, removing any of them hides the buttons and chart of row 2, and the charts are then
    // set again for the rows left.
    const size_t count = app.m_WatchList.size();
    const std::optional<size_t> n = DeleteButtonRow(app.m_PendingDeleteButton, kDeletePrefix);
    // Button name, row digit, entry of m_WatchPageList, then the same actor in m_WatchList; when
    // any step finds nothing, the list is left as it was.
    const ActorPtr* shown = n ? EntryAt(app.m_WatchPageList, *n) : nullptr;
    const auto entry = shown ? std::find(app.m_WatchList.begin(), app.m_WatchList.end(), *shown)
                             : app.m_WatchList.end();
    if (entry != app.m_WatchList.end()) {
      // Called before the erase, which leaves the iterator unusable.
      DeselectIfRemoved(app, *entry);
      app.m_WatchList.erase(entry);
      for (const char* prefix : {"WatchedDeleteBtn", kDeletePrefix, "StockImage"}) {
        FindActor(WatchRowActor(prefix, count - 1))->DisableAllComponents();
      }
    }
    ShowChartsOfWatchList(app);
    if (app.m_WatchList.empty()) {
      app.m_PendingDeleteButton.clear();
      FindActor("MoreDetailsHeader")->DisableAllComponents();
    }
  }

 private:
  // Every watched stock of the data set; an empty entry shows the saved name
  // that goes with it, when there is one.
  static std::vector<WatchPageRow> WatchListRows(CSarvane& app) {
    const auto& missing = app.m_SarvaneStateMap[app.m_CurrentDataSet].m_MissingWatchNames;
    std::vector<WatchPageRow> rows;
    size_t k = 0;
    for (const ActorPtr& entry : app.m_WatchList) {
      // k counts every list position, null entries too, so rows[k] stays on strip k in
      // WatchRowTexts.
      const std::optional<size_t> index = MissingEntryIndex(app.m_WatchList, k++, missing.size());
      rows.push_back({entry, index ? &missing[*index] : nullptr});
    }
    return rows;
  }

  // Each remaining stock's chart at its new place.
  static void ShowChartsOfWatchList(CSarvane& app) {
    size_t i = 0;
    for (const ActorPtr& entry : app.m_WatchList) {
      const size_t here = i++;
      if (!entry || here >= kWatchPageRows) continue;
      const ActorPtr chart = FindActor(WatchPageActor("StockImage", here));
      chart->DisableAllComponents();
      const auto quote = app.m_QuoteMap.find(entry->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET)->m_EnglishName);
      // No quote, or a zero texture, which means no chart was made, leaves the row's chart hidden.
      if (quote == app.m_QuoteMap.end() || quote->second.m_ChartTexture == 0) continue;
      chart->EnableAllComponents();
      chart->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY)->SetTexture("Default", quote->second.m_ChartTexture);
    }
  }
};

REGISTER_GAME_STATE(RegisterWatchPageDeleteMsgState, E_WATCH_PAGE_DELETE_MSG_STATE,
                    [] { return std::make_shared<CWatchPageDeleteMsgState>(); });

}  // namespace
