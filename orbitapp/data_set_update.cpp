#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "orbitapp/watch_list.h"
#include "platform/allocator_settings.h"
#include "platform/fatal_check.h"
#include "webservice/constants.h"

const LocalizedMessage kUpdateFailedMessage = {
    {u"Update Failed.", u""},
    {Constants::TXT_UPDATE_FAILED_TC, u""},
    {Constants::TXT_UPDATE_FAILED_SC, u""},
};

bool CSarvane::UpdateDataSet() {
  if (m_CurrentDataSet.empty()) platform::FatalCheck("Invalid DataSet");
  FetchedDataSet fetched = FetchDataSet(m_CurrentDataSet);
  const bool updated = fetched.m_Content.has_value();
  if (updated) {
    PlanetNameCounter = 0;
    DropSelection();
    CollectWatchCodes();
    m_WatchList.clear();
    DataSetViewState& view = m_SarvaneStateMap[m_CurrentDataSet];
    view.m_MissingWatchCodes.clear();
    view.m_MissingWatchNames.clear();
    DestroyPlanets();
    m_CurrentTradingView = m_CurrentDataSet;
    CustomParse(std::move(*fetched.m_Content));
    ResetView();
  } else if (fetched.m_ProxyError || fetched.m_Rejected) {
    // A rejected document is reported like a proxy's error page; other failed
    // answers are retried by the update screen without a message.
    ShowMessage(kUpdateFailedMessage);
  }
  // The planets and the document the update replaced, or the document it rejected.
  platform::ReleaseFreedMemory();
  return updated;
}

void CSarvane::CollectWatchCodes() {
  m_WatchCodes.clear();
  m_MissingWatchCodes.clear();
  m_WatchNames.clear();
  m_MissingWatchNames.clear();
  const DataSetViewState& view = m_SarvaneStateMap[m_CurrentDataSet];
  WalkWatchList(
      view, kNoAttributeFoundWarning,
      [this](const std::u16string& code, const LocalizedText& names) {
        m_WatchCodes.push_back(code);
        m_WatchNames.push_back(names);
      },
      [this, &view](size_t k) {
        m_MissingWatchCodes.push_back(view.m_MissingWatchCodes[k]);
        m_MissingWatchNames.push_back(view.m_MissingWatchNames[k]);
      });
}
