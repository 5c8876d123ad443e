// The watch page against the demo service: the chosen stock's row, the two
// waiting frames and the one fetch of a visit, the error boxes, the commands,
// and the chart textures of a visit.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "engine/mesh_component.h"
#include "engine/selection_component.h"
#include "engine/message_data.h"
#include "engine/message_ids.h"
#include "tests/browse/watch_screens_fixture.h"

namespace browse_test {
namespace {

// Quotes and Charts count the requests the demo service got at the quote and chart paths;
// TextureOf reads the texture of an actor's "Default" submesh.
class WatchPage : public WatchScreensTest {
 protected:
  void OpenOn(int chosen) {
    app->m_SelectedWatchCode = CodeOf(chosen);
    Open(E_WATCH_PAGE_STATE);
  }
  void Frame() { screen_->Render(); }
  static int Quotes() { return service_->CountRequests("service/StockQuote"); }
  static int Charts() { return service_->CountRequests("proxy/StockChart.jsp"); }
  static int TextureOf(const std::string& actor) {
    return FindActor(actor)->GetMesh()->GetSubMesh("Default")->m_TextureId;
  }
};

TEST_F(WatchPage, TheChosenStockIsFetchedOnceOnTheFrameAfterTheWaitingText) {
  // Only the chosen stock goes on the page list, here planet 2 of {1, 2, empty}.
  app->m_WatchList = {Planet(1), Planet(2), nullptr};
  OpenOn(2);
  EXPECT_EQ(app->m_WatchPageList, (std::list<ActorPtr>{Planet(2)}));
  EXPECT_TRUE(Shown("WatchPageMessageBox"));
  EXPECT_FALSE(Shown("WatchPageStrip0")) << "the first visit shows no strip while it waits";
  for (const char* hidden : {"WatchBanner", "StockImage0", "ErrorMessageBox", "WatchPageOKBtn", "WPWatchedDeleteBtn0"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }

  // The first frame draws only the waiting text. The second fetches one quote and one chart, and
  // later frames fetch nothing.
  Frame();
  EXPECT_EQ(Quotes(), 0) << "the first frame only draws the waiting text";
  Frame();
  EXPECT_EQ(Quotes(), 1);
  EXPECT_EQ(Charts(), 1);
  EXPECT_NE(service_->Log().find("code=" + CodeOf(2)), std::string::npos);
  Frame();
  EXPECT_EQ(Quotes(), 1) << "one fetch per visit";

  // The quote is keyed by the planet's English name and holds its code, turnover and chart
  // texture, which StockImage0 then shows.
  const auto quote = app->m_QuoteMap.find(PlanetOf(Planet(2))->m_EnglishName);
  ASSERT_NE(quote, app->m_QuoteMap.end());
  EXPECT_EQ(quote->second.m_Code, CodeOf(2));
  EXPECT_FALSE(quote->second.m_Turnover.empty());
  ASSERT_NE(quote->second.m_ChartTexture, 0);
  EXPECT_TRUE(Shown("StockImage0"));
  EXPECT_EQ(TextureOf("StockImage0"), quote->second.m_ChartTexture);
  EXPECT_TRUE(Shown("WatchPageStrip0"));
  EXPECT_FALSE(Shown("WatchPageStrip1"));
  EXPECT_FALSE(Shown("WatchPageMessageBox"));
  EXPECT_TRUE(Shown("WatchBanner"));
  EXPECT_TRUE(FindActor("WatchBanner")->HasComponent(COMPONENT_SELECTION));
  EXPECT_EQ(app->m_MessageBoxShown, 0);

  Click("WatchPageDone");
  Click("WatchPageDone");
  RunTransitions();
  EXPECT_FALSE(TransitionQueued()) << "two clicks, one pop";
  EXPECT_TRUE(OnTopIs(E_EMPTY_STATE));

  // The next visit drops the quotes and charts of this one and fetches anew.
  const GLuint old_chart = static_cast<GLuint>(quote->second.m_ChartTexture);
  Push(E_WATCH_PAGE_STATE);
  EXPECT_TRUE(app->m_QuoteMap.empty());
  EXPECT_FALSE(glIsTexture(old_chart)) << "a visit's charts are deleted when the next starts";
  EXPECT_TRUE(Shown("WatchPageStrip0")) << "the previous visit's strips while it waits";
  Frame();
  Frame();
  EXPECT_EQ(Quotes(), 2);
  EXPECT_EQ(Charts(), 2);
}

// Resuming with the edited flag clears it and refetches nothing. Adding a row to the page list and
// resuming starts a new wait, and the second frame fetches both rows, taking the quote count from
// 1 to 3.
TEST_F(WatchPage, AResumeAfterTheListChangedFetchesAgainAndAnEditOnlySetsTheStrips) {
  app->m_WatchList = {Planet(1), Planet(2)};
  OpenOn(1);
  Frame();
  Frame();
  ASSERT_EQ(Quotes(), 1);
  const int first_chart = app->m_QuoteMap.begin()->second.m_ChartTexture;
  const int banner_texture = TextureOf("WatchBanner");

  screen_->Pause();
  app->m_WatchListEdited = 1;
  screen_->Resume();
  EXPECT_EQ(app->m_WatchListEdited, 0);
  Frame();
  Frame();
  EXPECT_EQ(Quotes(), 1) << "an edit refreshes nothing but the strips";

  screen_->Pause();
  app->m_WatchPageList.push_back(Planet(2));
  screen_->Resume();
  EXPECT_TRUE(Shown("WatchPageMessageBox"));
  EXPECT_TRUE(Shown("WatchPageStrip1"));
  Frame();
  EXPECT_EQ(Quotes(), 1);
  Frame();
  EXPECT_EQ(Quotes(), 3) << "both rows fetched again";
  EXPECT_EQ(Charts(), 3);
  EXPECT_FALSE(glIsTexture(static_cast<GLuint>(first_chart))) << "a replaced chart is deleted";
  EXPECT_FALSE(glIsTexture(static_cast<GLuint>(banner_texture))) << "a replaced banner is deleted";
  EXPECT_TRUE(Shown("StockImage1"));
  // Shown again with its one selection component: a second subscription of
  // the application would be the fatal "Duplicate Listener".
  EXPECT_TRUE(Shown("WatchBanner"));
  Frame();
  EXPECT_EQ(Quotes(), 3);
}

// A quote missing a field adds no quote entry, yet the chart is still fetched. The error box's OK
// must be clicked before Done acts.
TEST_F(WatchPage, AQuoteWithoutAFieldOpensTheErrorBoxWhichHoldsBackTheOtherButtons) {
  ASSERT_TRUE(service_->SetFault("service/StockQuote", "quote-missing-field"));
  app->m_WatchList = {Planet(3)};
  OpenOn(3);
  Frame();
  Frame();
  EXPECT_TRUE(app->m_QuoteMap.empty());
  EXPECT_TRUE(Shown("ErrorMessageBox"));
  EXPECT_TRUE(Shown("WatchPageOKBtn"));
  EXPECT_EQ(Charts(), 1) << "the chart is still fetched";
  EXPECT_TRUE(Shown("StockImage0"));
  Frame();

  Click("WatchPageDone");
  EXPECT_FALSE(TransitionQueued()) << "Done waits for the error box";
  Click("WatchPageOKBtn");
  EXPECT_FALSE(Shown("ErrorMessageBox"));
  Click("WatchPageDone");
  EXPECT_TRUE(TransitionQueued());
}

// A quote answer that is not JSON shows "Connection Error" and asks for no chart. Enter, key 13,
// dismisses the box.
TEST_F(WatchPage, AnAnswerThatIsNoJsonShowsConnectionErrorAndAsksForNoChart) {
  ASSERT_TRUE(service_->SetFault("service/StockQuote", "quote-invalid-json"));
  app->m_WatchList = {Planet(4)};
  OpenOn(4);
  Frame();
  Frame();
  EXPECT_EQ(app->m_MessageBoxShown, 1);
  EXPECT_EQ(app->m_MessageLine1, u"Connection Error");
  EXPECT_EQ(app->m_MessageLine2, u"Please try again later");
  EXPECT_EQ(Charts(), 0);
  EXPECT_FALSE(Shown("StockImage0"));
  EXPECT_TRUE(Shown("WatchPageStrip0")) << "the row keeps its name";
  Key(13);
  EXPECT_EQ(app->m_MessageBoxShown, 0);
}

// A chart that is not an image leaves texture 0 and no image, and reports nothing.
TEST_F(WatchPage, AChartThatIsNoImageLeavesTheRowWithoutOne) {
  ASSERT_TRUE(service_->SetFault("proxy/StockChart.jsp", "garbage"));
  app->m_WatchList = {Planet(5)};
  OpenOn(5);
  Frame();
  Frame();
  EXPECT_EQ(app->m_QuoteMap.begin()->second.m_ChartTexture, 0);
  EXPECT_FALSE(Shown("StockImage0"));
  EXPECT_EQ(app->m_MessageBoxShown, 0) << "nothing is reported";
}

// The '&', '=' and '#' in the code are percent-encoded as %26, %3D and %23, so the code stays one
// query value. The log shows the token as ***.
TEST_F(WatchPage, TheCodeReachesTheServiceAsOneEncodedValue) {
  PlanetOf(Planet(6))->m_StockCode = "00&x=1#";
  app->m_WatchList = {Planet(6)};
  OpenOn(6);
  Frame();
  Frame();
  const std::string log = service_->Log();
  EXPECT_NE(log.find("/service/StockQuote code=00%26x%3D1%23&token=***"), std::string::npos) << log;
  EXPECT_NE(log.find("/proxy/StockChart.jsp code=00%26x%3D1%23&token=***"), std::string::npos) << log;
  // The service knows no such stock: the page lists it as failed until OK.
  EXPECT_TRUE(Shown("ErrorMessageBox"));
  Click("WatchPageOKBtn");
}

// A chosen code that matches no watched stock gives an empty page list, no fetch and no strip.
TEST_F(WatchPage, ACodeMatchingNoWatchedStockShowsNoRowAndFetchesNothing) {
  app->m_WatchList = {Planet(1), nullptr};
  app->m_SelectedWatchCode = "no such code";
  Open(E_WATCH_PAGE_STATE);
  EXPECT_TRUE(app->m_WatchPageList.empty());
  Frame();
  Frame();
  EXPECT_EQ(Quotes(), 0);
  EXPECT_FALSE(Shown("WatchPageStrip0"));
}

// The delete button records its own name and the English name of its row's stock, then pushes the
// delete question. A Done click after it queues no pop.
TEST_F(WatchPage, AShownDeleteButtonAsksOverThePageForItsRowsStock) {
  app->m_WatchList = {Planet(1), Planet(2)};
  OpenOn(2);
  Frame();
  Frame();
  FindActor("WPWatchedDeleteBtn0")->EnableAllComponents();
  Click("WPWatchedDeleteBtn0");
  EXPECT_EQ(app->m_PendingDeleteButton, "WPWatchedDeleteBtn0");
  EXPECT_EQ(app->m_PendingDeleteName.m_English, PlanetOf(Planet(2))->m_EnglishName);
  Click("WatchPageDone");
  RunTransitions();
  EXPECT_TRUE(OnTopIs(E_WATCH_PAGE_DELETE_MSG_STATE))
      << "the push, and no pop after it";
}

}  // namespace
}  // namespace browse_test
