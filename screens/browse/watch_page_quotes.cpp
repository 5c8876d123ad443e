// The watch page's requests: each watched stock's delayed quote and chart,
// and the banner, on the frame after the waiting text.
#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "orbitapp/overlay_text.h"
#include "orbitapp/planet_component.h"
#include "platform/image_texture.h"
#include "screens/browse/quote_reading.h"
#include "screens/browse/watch_page_rows.h"
#include "screens/browse/watch_page_state.h"
#include "webservice/constants.h"
#include "webservice/http_requests.h"
#include "webservice/request_address.h"
#include "webservice/texture_download.h"

namespace {

// Only the English message has a second line; the Chinese ones leave it empty.
const LocalizedMessage kConnectionError = {
    {Constants::TXT_CONNECTION_ERROR_EN, u"Please try again later"},
    {Constants::TXT_CONNECTION_ERROR_TC, u""},
    {Constants::TXT_CONNECTION_ERROR_SC, u""},
};

void ShowTexture(const std::string& actor_name, int texture) {
  const ActorPtr actor = FindActor(actor_name);
  actor->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY)->SetTexture("Default", texture);
  actor->EnableAllComponents();
}

}  // namespace

// Deletes every chart texture this page made and zeroes each quote's chart, so no quote keeps a
// deleted texture.
void CWatchPageState::ReleaseCharts() {
  for (int texture : m_ChartTextures) platform::DeleteTexture(static_cast<unsigned int>(texture));
  m_ChartTextures.clear();
  for (auto& [name, quote] : App().m_QuoteMap) quote.m_ChartTexture = 0;
}

void CWatchPageState::FetchQuotes() {
  CSarvane& app = App();
  // A fetch after a resume replaces this visit's charts.
  ReleaseCharts();
  // One slot per page row, zero where no chart was made.
  std::vector<int> charts(kWatchPageRows, 0);
  size_t row = 0;
  for (const ActorPtr& planet : app.m_WatchPageList) {
    if (row >= kWatchPageRows) break;
    // The row is counted before the quote is asked for, so a rejected stock leaves its row empty
    // rather than moving the next stock up.
    const size_t here = row++;
    // A rejected quote answer gets no chart request.
    if (!FetchQuote(planet)) continue;
    const PlanetPtr stock = planet->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
    charts[here] = FetchChart(stock->m_StockCode);
    const auto quote = app.m_QuoteMap.find(stock->m_EnglishName);
    // The texture goes into the quote only when one was made and the stock has a quote; an
    // incomplete answer adds none, so its chart is shown on the row without being stored.
    if (charts[here] != 0 && quote != app.m_QuoteMap.end()) quote->second.m_ChartTexture = charts[here];
  }
  ShowErrorBoxIfFailed();
  FindActor("WatchPageMessageBox")->DisableAllComponents();
  ShowStrips(app.m_WatchPageList.size());
  // Every chart is hidden first, so rows beyond the list, or without a chart, stay empty.
  for (size_t i = 0; i < kWatchPageRows; ++i) {
    const std::string chart = WatchPageActor("StockImage", i);
    FindActor(chart)->DisableAllComponents();
    if (i < app.m_WatchPageList.size() && charts[i] != 0) ShowTexture(chart, charts[i]);
  }
  ShowBanner();
}

void CWatchPageState::ShowErrorBoxIfFailed() {
  // Nothing is hidden here when no stock failed; this only turns the box on.
  if (m_FailedStocks.empty()) return;
  m_ErrorBoxShown = 1;
  FindActor("ErrorMessageBox")->EnableAllComponents();
  FindActor("WatchPageOKBtn")->EnableAllComponents();
}

bool CWatchPageState::FetchQuote(const ActorPtr& actor) {
  CSarvane& app = App();
  const PlanetPtr planet = actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
  const std::string address = StockQuoteAddress(planet->m_StockCode);
  // Chinese answers are checked without their white space but read as they came.
  QuoteReading reading;
  if (app.m_Language == LANGUAGE_ENGLISH) {
    const std::u16string text = HttpGetString(address);
    reading = ReadQuoteAnswer(text, text);
  } else {
    const TrimmedText text = HttpGetTrimmed(address);
    reading = ReadQuoteAnswer(text.stripped, text.raw);
  }
  // A rejected answer shows the connection message and touches neither the current names nor the
  // failed list.
  if (reading.result == QuoteAnswer::kRejected) {
    ShowConnectionError();
    return false;
  }
  // These names become the failed list's entry when the answer is incomplete.
  m_CurrentStockNames = {Shortened(planet->m_EnglishName, 18, 15), Shortened(planet->m_TraditionalName, 18, 15),
                         Shortened(planet->m_SimplifiedName, 18, 15)};
  if (reading.result == QuoteAnswer::kIncomplete) {
    m_FailedStocks.push_back(m_CurrentStockNames);
  } else {
    app.m_QuoteMap.emplace(planet->m_EnglishName, reading.row);
    // A complete answer clears the flag, but the call below sets it again while any earlier stock
    // is on the failed list.
    m_ErrorBoxShown = 0;
  }
  ShowErrorBoxIfFailed();
  return true;
}

int CWatchPageState::FetchChart(const std::string& code) {
  // Gives 0 when the download or the texture fails; only textures actually made are kept for
  // ReleaseCharts.
  const std::optional<std::string> bytes = HttpGetBytes(StockChartAddress(code));
  if (!bytes) return 0;
  const int texture = static_cast<int>(platform::CreateTextureFromImage(*bytes));
  if (texture != 0) m_ChartTextures.push_back(texture);
  return texture;
}

void CWatchPageState::ShowBanner() {
  m_WatchBanner.DownloadBanner();
  const int texture = m_WatchBanner.Current().m_Texture;
  const ActorPtr banner = FindActor("WatchBanner");
  // A texture of -1 means no banner: the actor is hidden.
  if (texture == -1) {
    banner->DisableAllComponents();
    return;
  }
  banner->GetMesh()->SetWholePictureUV("Default");
  // One selection component per visit, however often the banner is fetched.
  if (!banner->HasComponent(COMPONENT_SELECTION)) HookUpButton(App(), banner, SPRITE_BOX);
  ShowTexture("WatchBanner", texture);
}

void CWatchPageState::ShowConnectionError() { App().ShowMessage(kConnectionError); }
