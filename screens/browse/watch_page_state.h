#pragma once
#include <string>
#include <vector>

#include "screens/base/screen_base.h"
#include "webservice/feeds/watch_banner.h"

// The watch page: the chosen watched stock's name, delayed quote, chart and
// the service's banner, over the whole window. Entry, layout and commands
// here (watch_page_state.cpp); the quote and chart requests in
// watch_page_quotes.cpp.
class CWatchPageState : public CScreenBase {
 public:
  void Pause() override;
  void Resume() override;
  void Update(float) override {}
  void Render() override;
  void HandleMessage(MessagePtr message) override;

 private:
  void OnEnter() override;
  void CreateActors();
  void ShowStrips(size_t count);
  void FetchQuotes();
  // False when the answer was rejected (the connection-error box is shown).
  bool FetchQuote(const ActorPtr& planet);
  void ShowErrorBoxIfFailed();
  int FetchChart(const std::string& code);
  void ShowBanner();
  void ShowConnectionError();
  void ReleaseCharts();
  std::vector<OverlayText> FailedStockTexts() const;
  void OnDeleteButton(const std::string& name);

  size_t m_PausedWatchCount = 0;
  CWaitingFrames m_Fetch;
  std::vector<LocalizedText> m_FailedStocks;
  LocalizedText m_CurrentStockNames;
  WatchBanner m_WatchBanner;
  uint8_t m_ErrorBoxShown = 0;
  // The chart textures this page made; deleted when replaced and when the next visit starts.
  std::vector<int> m_ChartTextures;
};
