// The question over the main scene whether to remove a watched stock.
#include <iterator>

#include "engine/render_queue.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/watch_list.h"
#include "screens/browse/delete_question.h"
#include "screens/browse/watch_delete_button.h"

namespace {

// The watch panel's delete buttons carry this prefix followed by their row number.
constexpr char kDeletePrefix[] = "WatchedDeleteBtn";

class CDeleteMsgState : public CDeleteQuestion {
 public:
  CDeleteMsgState() : CDeleteQuestion({"DeleteMsgBox", "DeleteOKBtn", "CancelBtn"}) {}

  // The question is drawn after the scene and overlay texts, so it lies on top of them.
  void Render() override {
    CRenderQueue::GetInstance().Render3D();
    App().DrawOverlayTexts();
    DrawQuestion();
  }

 protected:
  void RemovePendingEntry() override {
    CSarvane& app = App();
    // The count is taken before the erase. Its last index names the delete button of the row that
    // disappears: with 4 entries, the button of row 3 is hidden.
    const size_t count = app.m_WatchList.size();
    const std::optional<size_t> n = DeleteButtonRow(app.m_PendingDeleteButton, kDeletePrefix);
    if (n && *n < count) {
      const auto entry = std::next(app.m_WatchList.begin(), static_cast<std::ptrdiff_t>(*n));
      // A null entry stands for a watched stock missing from the data set, so its saved code and
      // name are removed instead.
      if (*entry) {
        if ((*entry)->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET)->m_StockCode == app.m_SelectedWatchCode) {
          app.m_SelectedWatchCode.clear();
        }
        DeselectIfRemoved(app, *entry);
      } else {
        app.m_SelectedWatchCode.clear();
        RemoveMissingEntry(app, *n);
      }
      app.m_WatchList.erase(entry);
      FindActor(WatchRowActor(kDeletePrefix, count - 1))->DisableAllComponents();
    }
    // This runs even when the button's row was invalid; an empty list clears the pending button
    // and hides MoreDetailsHeader.
    if (app.m_WatchList.empty()) {
      app.m_PendingDeleteButton.clear();
      FindActor("MoreDetailsHeader")->DisableAllComponents();
    }
  }

 private:
  // The saved code and names of the empty entry at `position`, which goes
  // with the k-th missing element when it is the k-th empty entry.
  static void RemoveMissingEntry(CSarvane& app, size_t position) {
    DataSetViewState& view = app.m_SarvaneStateMap[app.m_CurrentDataSet];
    // The smaller size keeps both erases in range when the two lists differ in length.
    const size_t missing = std::min(view.m_MissingWatchCodes.size(), view.m_MissingWatchNames.size());
    const std::optional<size_t> k = MissingEntryIndex(app.m_WatchList, position, missing);
    // No matching missing element leaves both lists untouched.
    if (!k) return;
    view.m_MissingWatchCodes.erase(view.m_MissingWatchCodes.begin() + static_cast<std::ptrdiff_t>(*k));
    view.m_MissingWatchNames.erase(view.m_MissingWatchNames.begin() + static_cast<std::ptrdiff_t>(*k));
  }
};

REGISTER_GAME_STATE(RegisterDeleteMsgState, E_DELETE_MSG_STATE, [] { return std::make_shared<CDeleteMsgState>(); });

}  // namespace
