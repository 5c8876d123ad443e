// The help screen's drawing: its sprites, the tab titles, the "Done" caption,
// the logo text and the paragraphs of the about and disclaimer pages.
#include "engine/draw_text.h"
#include "engine/font_table.h"
#include "engine/math/math_utils.h"
#include "engine/render_engine.h"
#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "engine/text_batch.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "screens/base/screen_texts.h"
#include "screens/logon/help_state.h"

namespace {

// Font slots rather than fonts: FontId(slot, language) picks the actual font per language at draw
// time, so the Chinese texts get their own faces.
constexpr int kTabTitleSlot = FONT_BOLD_16;
constexpr int kDoneSlot = FONT_BOLD_12;
constexpr int kParagraphSlot = FONT_REGULAR_20;

// Positions are fractions of the window extent that Render scales each frame, so the four tabs sit
// symmetrically 0.305 apart; with extent.X = 10 the first title lands at x = -4.575.
const ScreenText kTabTitles[] = {
    {{u"Controls", u"控制", u"控制"}, -0.4575f, 0.77f, true, kWhite, kTabTitleSlot},
    {{u"About Veltrano", u"關於翠峰數碼", u"关于翠峰数码"}, -0.1525f, 0.77f, true, kWhite, kTabTitleSlot},
    {{u"Disclaimer", u"免責聲明", u"免责声明"}, 0.1525f, 0.77f, true, kWhite, kTabTitleSlot},
    {{u"Copyright", u"版權", u"版权"}, 0.4575f, 0.77f, true, kWhite, kTabTitleSlot},
};
// The caption carries no position of its own: Render places it at the "HelpDone" actor, 0.1 below
// the button's centre.
const LocalizedCaption kDone = {u"Done", u"完成", u"完成"};

// Each caption holds English, traditional and simplified Chinese in that order, matching language
// indices 0, 1 and 2.
const LocalizedCaption kAbout1 = {
    u"Veltrano was founded in 1998 and has since specialised in financial information services and market data.",
    u"翠峰數碼成立於一九九八年，一直專注於金融資訊服務及市場數據。",
    u"翠峰数码成立于一九九八年，一直专注于金融资讯服务及市场数据。",
};
const LocalizedCaption kAbout2 = {
    u"Our services cover real-time and delayed quotes, market commentary, charting and the visual presentation "
    u"of market data for banks, brokers and investors, delivered through desktop programs, web pages and data "
    u"feeds built and run by our own teams.",
    u"我們的服務包括即時及延遲報價、市場評論、圖表以及為銀行、證券商及投資者而設的市場數據視覺化展示，透過我們團隊自行開發及營運的桌面程式、網頁及數據傳送提供。",
    u"我们的服务包括实时及延迟报价、市场评论、图表以及为银行、证券商及投资者而设的市场数据可视化展示，透过我们团队自行开发及营运的桌面程序、网页及数据传送提供。",
};
const LocalizedCaption kAbout3 = {
    u"Our systems gather prices and news from the exchanges and other sources, check them and pass them on within "
    u"seconds, around the clock. Every client has a named contact who knows its installation, and our support desk "
    u"answers questions on the programs, the data and the service by telephone and e-mail on every trading day, so "
    u"that our clients can rely on the information they see.",
    u"我們的系統全天候從各交易所及其他來源收集價格及新聞，經核對後於數秒內發放。每位客戶均有熟悉其系統的專責聯絡人，我們的支援部門於每個交易日以電話及電郵解答有關程式、數據及服務的查詢，讓客戶可以信賴所看到的資訊。",
    u"我们的系统全天候从各交易所及其他来源收集价格及新闻，经核对后于数秒内发放。每位客户均有熟悉其系统的专责联络人，我们的支持部门于每个交易日以电话及电邮解答有关程序、数据及服务的查询，让客户可以信赖所看到的信息。",
};
const LocalizedCaption kDisclaimer = {
    u"The information shown by this program is provided for information purposes only. It is not an offer, a "
    u"solicitation, advice or a recommendation to buy or sell any security or other financial instrument, and it "
    u"must not be relied on as such. Prices, commentary and other data may be delayed and come from sources that "
    u"are believed to be reliable, but Veltrano and its information providers do not warrant their accuracy, "
    u"completeness, timeliness or reliability and accept no liability for any loss arising from their use. Past "
    u"performance is no guide to future performance. Investors should seek independent professional advice before "
    u"making any investment decision.",
    u"本程式所顯示的資訊僅供參考，並不構成買賣任何證券或其他金融工具的要約、招攬、意見或建議，亦不應被依賴作此用途。價格、評論及其他數據或有延遲，其來源雖被認為可靠，但翠峰數碼及其資訊供應商並不保證其準確性、完整性、及時性或可靠性，對因使用該等資訊而引致的任何損失概不負責。過往表現並不代表將來表現。投資者在作出任何投資決定前應尋求獨立專業意見。",
    u"本程序所显示的信息仅供参考，并不构成买卖任何证券或其他金融工具的要约、招揽、意见或建议，亦不应被依赖作此用途。价格、评论及其他数据或有延迟，其来源虽被认为可靠，但翠峰数码及其信息供应商并不保证其准确性、完整性、及时性或可靠性，对因使用该等信息而引致的任何损失概不负责。过往表现并不代表将来表现。投资者在作出任何投资决定前应寻求独立专业意见。",
};

// A paragraph of a page: its text, where it starts and how much narrower
// than the window its lines are.
struct Paragraph {
  // Points at one of the captions above, which live for the whole program.
  const LocalizedCaption* text;
  // Start of the paragraph in the window-pixel projection set up by Render.
  float x;
  // Vertical start used when the language is English.
  float y_english;
  float y_chinese;  // the Chinese paragraphs are spaced otherwise
  // Added to the window width in pixels to give the line width: a 1280-pixel window with -310
  // wraps at 970 pixels.
  float line_offset;
};
// All three paragraphs share a start and a wrap width; only the Chinese rows shift down by half a
// unit for the second and third.
const Paragraph kAboutParagraphs[] = {
    {&kAbout1, -9, 5, 5, -310},
    {&kAbout2, -9, 3, 3.5f, -310},
    {&kAbout3, -9, 0, 0.5f, -310},
};
// The disclaimer starts further right (x -4) and wraps 90 pixels sooner than the about paragraphs.
const Paragraph kDisclaimerParagraphs[] = {
    {&kDisclaimer, -4, 5.5f, 5.5f, -400},
};

}  // namespace

// The order matters: the 2D queue first, then the overlay texts over it, then the paragraphs in
// their own projection last.
void CHelpState::Render() {
  CSceneManager::GetInstance().ApplyOrthoProjection();
  CRenderQueue::GetInstance().Render2D();
  // On the terms page the tabs lie over the top cap bar, drawn after them.
  if (m_CurrentPage == HELP_PAGE_COPYRIGHT) {
    for (const char* tab : {"HelpControls", "HelpAbout", "HelpDisclaimer", "HelpCopyright"}) {
      FindActor(tab)->GetComponent(COMPONENT_GEOMETRY)->Render();
    }
  }
  // The title texts are gathered in any language; only the paragraphs below are limited to
  // languages 0-2.
  const int language = App().m_Language;
  const WindowExtent extent = MeasureWindowExtent();
  std::vector<OverlayText> texts = {LogoText("HelpLogo")};
  // A null caption means there is no text for this language, and the Done caption is simply left
  // out.
  if (const std::u16string_view* done = CaptionFor(kDone, language)) {
    const auto& button = FindActor("HelpDone")->GetTransform();
    texts.push_back({std::u16string(*done), button->GetX(), button->GetY() - 0.1f, true, kWhite,
                     FontId(kDoneSlot, language)});
  }
  // Copies, so the scaling by the extent does not touch the table.
  for (OverlayText title : TextsInLanguage(kTabTitles, language)) {
    title.x *= extent.X;
    title.y *= extent.Y;
    texts.push_back(title);
  }
  DrawScreenTexts(texts);

  // Returning here keeps the unchecked CaptionFor dereference below to languages that have a text.
  if (language < 0 || language > 2) return;
  TableView<Paragraph> paragraphs(kAboutParagraphs, 0);
  if (m_CurrentPage == HELP_PAGE_ABOUT) paragraphs = kAboutParagraphs;
  if (m_CurrentPage == HELP_PAGE_DISCLAIMER) paragraphs = kDisclaimerParagraphs;
  // Held until Render returns, so the projection it sets covers every DrawParagraph call below.
  const CScopedOrtho2D window_pixels;
  const CTextBatch batch;
  const float width = static_cast<float>(CRenderEngine::GetInstance().m_Width);
  for (const Paragraph& paragraph : paragraphs) {
    // English uses y_english; both Chinese languages use y_chinese.
    DrawParagraph(std::u16string(*CaptionFor(*paragraph.text, language)), paragraph.x,
                  language == LANGUAGE_ENGLISH ? paragraph.y_english : paragraph.y_chinese,
                  FontId(kParagraphSlot, language), width + paragraph.line_offset);
  }
}
