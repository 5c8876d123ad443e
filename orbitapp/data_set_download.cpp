/*
 * Downloads a data set's document and puts it on screen only when every check passes. FetchDataSet
 * reports a proxy error page, drops failed or non-JSON answers, reads the text, and rejects
 * content when neither its own header nor a kept header names a code attribute.
 * ShowDownloadedDataSet then clears the selection, watch state and planets, builds the new planets
 * through CustomParse, and marks the view as downloaded.
 */
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "orbitapp/watch_list.h"
#include "webservice/constants.h"
#include "webservice/http_requests.h"
#include "webservice/json_validate.h"
#include "webservice/request_address.h"

namespace {

// Matches by substring: any one of the three proxy texts found anywhere in the answer counts as a
// proxy error.
bool HoldsProxyError(const std::u16string& text) {
  for (std::u16string_view proxy_text : {Constants::TXT_PROXY_URL_NOT_RETRIEVED, Constants::TXT_PROXY_CONNECTION_REFUSED,
                                         Constants::TXT_PROXY_TRY_AGAIN}) {
    if (text.find(proxy_text) != std::u16string::npos) return true;
  }
  return false;
}

}  // namespace

FetchedDataSet CSarvane::FetchDataSet(const std::u16string& name) {
  FetchedDataSet fetched;
  bool found_valid = false;
  const std::u16string text = DownloadWebContentEnc(DataSetAddress(name), &found_valid);
  fetched.m_ProxyError = HoldsProxyError(text);
  // An answer failed this way leaves m_Rejected false, so callers can tell a failed answer from a
  // document that was read and refused.
  if (IsFailedAnswer(text) || !(found_valid || IsValidJsonText(text))) return fetched;
  fetched.m_Content = ReadDataSetText(text, name);
  fetched.m_Rejected = !fetched.m_Content;
  if (!fetched.m_Content) return fetched;
  // The scene needs the code attribute; the document's header names it, else
  // the header kept from an earlier read.
  const auto& header = fetched.m_Content->m_Header;
  const auto kept = m_TradingViewMap.find(name);
  // The document's own header wins when present. The header kept from an earlier read is checked
  // only when the document has none.
  const bool names_code = header ? !CodeAttributeIn(header->m_StringTable).empty()
                                 : kept != m_TradingViewMap.end() && !CodeAttributeIn(kept->second.m_StringTable).empty();
  if (!names_code) {
    fetched.m_Content.reset();
    fetched.m_Rejected = true;
  }
  return fetched;
}

bool CSarvane::ShowDownloadedDataSet() {
  FetchedDataSet fetched = FetchDataSet(m_NextDataSet);
  if (!fetched.m_Content) return false;
  // Only a document that passed every check replaces the scene.
  PlanetNameCounter = 0;
  DropSelection();
  m_WatchCodes.clear();
  m_MissingWatchCodes.clear();
  m_WatchNames.clear();
  m_MissingWatchNames.clear();
  m_WatchList.clear();
  DestroyPlanets();
  // Set before CustomParse, which files the document's header under this name.
  m_CurrentTradingView = m_NextDataSet;
  CustomParse(std::move(*fetched.m_Content));
  // operator[] creates a default view state when the data set has none yet.
  DataSetViewState& view = m_SarvaneStateMap[m_NextDataSet];
  m_CurrentDataSet = m_NextDataSet;
  RefreshWatchPanel();
  view.m_NeedsDownload = 0;
  ResetView();
  return true;
}
