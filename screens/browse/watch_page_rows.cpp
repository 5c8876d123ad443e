/*
 * Builds the watch page's overlay texts and row places: each row's name and delayed-quote fields
 * are placed from the y of its "WatchPageStrip" actor and the window's extent, and the header and
 * delete labels from their actors' positions. The helpers below find actor positions, pick a name
 * by language and draw actors' geometry again over the page, so the strips and buttons must be
 * placed before these texts are built.
 */
#include "screens/browse/watch_page_rows.h"

#include "engine/font_table.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/planet_component.h"
#include "screens/base/screen_texts.h"
#include "screens/browse/quote_reading.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

constexpr int kRed = 0x000000FF;
constexpr int kNameSlot = FONT_BOLD_16;
constexpr int kDelayQuoteSlot = FONT_BOLD_14;
constexpr int kCaptionSlot = FONT_BOLD_12;
// The update time always uses the English bold 12 pt font, whatever the language.
constexpr int kUpdateTimeFont = FontId(FONT_BOLD_12, LANGUAGE_ENGLISH);
constexpr int kTitleSlot = FONT_BOLD_20;
constexpr int kDeleteSlot = FONT_REGULAR_12;

const LocalizedCaption kDelayQuote = {u"Delay Quote", TXT_DELAY_QUOTE_TC, TXT_DELAY_QUOTE_SC};
const LocalizedCaption kLastUpdate = {u"Last Update:", TXT_LAST_UPDATE_TC, TXT_LAST_UPDATE_SC};
const LocalizedCaption kTitle = {u"Watch Page", u"詳細監察表", u"详细监察表"};
const LocalizedCaption kDelete = {u"Delete", u"删除", u"删除"};
// In the order of the values in AddQuoteTexts.
const char16_t* const kEnglishColumnTitles[] = {u"Stock Code", u"Low", u"Nominal($)",
                                                u"Change($)", u"High", u"Turnover($)"};

float ActorX(const std::string& name) { return ActorPosition(name).x; }
float ActorY(const std::string& name) { return ActorPosition(name).y; }

// Each byte becomes one code unit, so only ASCII text comes out as written.
std::u16string Wide(const std::string& narrow) { return std::u16string(narrow.begin(), narrow.end()); }

void AddQuoteTexts(const CSarvane& app, const QuoteRow& quote, float o, const WindowExtent& e, TurnoverForm turnover,
                   std::vector<OverlayText>& texts) {
  const int language = app.m_Language;
  const int caption_font = SlotFont(kCaptionSlot, language);
  if (const auto* text = CaptionFor(kDelayQuote, language)) {
    texts.push_back({std::u16string(*text), 0.35f * e.X, o, true, kRed, SlotFont(kDelayQuoteSlot, language)});
  }
  if (const auto* text = CaptionFor(kLastUpdate, language)) {
    texts.push_back({std::u16string(*text), 0.7f * e.X, o, true, kWhite, caption_font});
  }
  // Six fields on three columns of two lines: column / 2 picks the x and column % 2 the line, so
  // Change (3) is at -0.52 X on o - 1.5; each value sits 3 right of its title.
  const float c[] = {-0.99f * e.X, -0.52f * e.X, -0.02f * e.X};
  const float y[] = {o - 0.75f, o - 1.5f};
  for (size_t column = 0; column < 6; ++column) {
    std::u16string title = kEnglishColumnTitles[column];
    // The interface language's title from m_WatchColumnTitles when it has one for this column;
    // otherwise the English one stays.
    if (language != LANGUAGE_ENGLISH && column < app.m_WatchColumnTitles.size()) {
      title = NameInLanguage(app.m_WatchColumnTitles[column], language);
    }
    texts.push_back({title, c[column / 2], y[column % 2], false, kWhite, caption_font});
  }
  texts.push_back({Wide(quote.m_UpdateTime), 0.78f * e.X, o, false, kWhite, kUpdateTimeFont});
  const std::string shown_turnover =
      turnover == TurnoverForm::kAbbreviated ? AbbreviateNumber(LeadingNumber(quote.m_Turnover)) : quote.m_Turnover;
  const std::string* values[] = {&quote.m_Code, &quote.m_Low, &quote.m_Nominal,
                                 &quote.m_Change, &quote.m_High, &shown_turnover};
  for (size_t column = 0; column < 6; ++column) {
    texts.push_back({Wide(*values[column]), c[column / 2] + 3, y[column % 2], false, kWhite, caption_font});
  }
}

}  // namespace

WatchRowPlace WatchRowPlaceOf(size_t row, const WindowExtent& extent) {
  const float y = extent.Y;
  // Rows step down by 1.6 Y / 3.5 from 0.6 Y; with Y = 10, row 0 gives r = 6 and a strip at 5.6,
  // row 1 gives r of about 1.43 and a strip about 1.03.
  const float r = 0.6f * y + static_cast<float>(row) * (-y - 0.6f * y) / 3.5f;
  const float strip = r * y * 0.1f - 0.5f + 0.1f;
  return {strip, r * y * 0.1f - 2.7f, strip - 1.0f};
}

// ("StockImage", 3) gives "StockImage3".
std::string WatchPageActor(const char* prefix, size_t row) { return prefix + std::to_string(row); }

std::vector<OverlayText> WatchRowTexts(const CSarvane& app, const std::vector<WatchPageRow>& rows,
                                       TurnoverForm turnover) {
  const WindowExtent e = MeasureWindowExtent();
  const int name_font = SlotFont(kNameSlot, app.m_Language);
  std::vector<OverlayText> texts;
  for (size_t k = 0; k < rows.size(); ++k) {
    const WatchPageRow& row = rows[k];
    // A row with neither a stock nor a saved name draws nothing but keeps its index k, so later
    // rows stay on their own strips.
    if (!row.planet && !row.missing_name) continue;
    const float o = ActorY(WatchPageActor("WatchPageStrip", k)) - 0.125f;
    // A row with only a saved name shows that name without quote fields.
    if (!row.planet) {
      texts.push_back({NameInLanguage(*row.missing_name, app.m_Language), -0.98f * e.X, o, false, kWhite, name_font});
      continue;
    }
    const PlanetPtr planet = row.planet->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
    const LocalizedText names = planet->GetNames();
    texts.push_back({NameInLanguage(names, app.m_Language), -0.98f * e.X, o, false, kWhite, name_font});
    const auto quote = app.m_QuoteMap.find(planet->m_EnglishName);
    // Quote fields only for a stock whose English name has a quote.
    if (quote != app.m_QuoteMap.end()) AddQuoteTexts(app, quote->second, o, e, turnover, texts);
  }
  return texts;
}

std::vector<WatchPageRow> PageRows(const CSarvane& app) {
  std::vector<WatchPageRow> rows;
  for (const ActorPtr& planet : app.m_WatchPageList) rows.push_back({planet, nullptr});
  return rows;
}

std::vector<OverlayText> WatchPageHeaderTexts(int language) {
  std::vector<OverlayText> texts;
  texts.push_back({u"Kavlen-qx", ActorX("WatchPageDone") + 0.05f, ActorY("WatchPageDone") - 0.125f, true, kWhite,
                   FontId(FONT_BOLD_12, LANGUAGE_ENGLISH)});
  if (const auto* title = CaptionFor(kTitle, language)) {
    texts.push_back({std::u16string(*title), ActorX("WatchPageLogo") - 1, ActorY("WatchPageLogo") - 0.2f, false, kBlack,
                     SlotFont(kTitleSlot, language)});
  }
  return texts;
}

// Labels sit at the "WPWatchedDeleteBtn" actors of the rows that shown accepts; a language without
// a caption gets none.
std::vector<OverlayText> DeleteLabelTexts(int language, const std::function<bool(size_t)>& shown) {
  std::vector<OverlayText> texts;
  const auto* label = CaptionFor(kDelete, language);
  if (!label) return texts;
  for (size_t j = 0; j < kWatchPageRows; ++j) {
    if (!shown(j)) continue;
    const std::string button = WatchPageActor("WPWatchedDeleteBtn", j);
    texts.push_back({std::u16string(*label), ActorX(button), ActorY(button) - 0.1f, true, kWhite,
                     SlotFont(kDeleteSlot, language)});
  }
  return texts;
}

// Any language other than the two Chinese ones gets the English name.
const std::u16string& NameInLanguage(const LocalizedText& names, int language) {
  if (language == LANGUAGE_CHINESE_T) return names.m_TChinese;
  if (language == LANGUAGE_CHINESE_S) return names.m_SChinese;
  return names.m_English;
}

Point2 ActorPosition(const std::string& actor) {
  const auto& transform = FindActor(actor)->GetTransform();
  return {transform->GetX(), transform->GetY()};
}

void DrawPageTexts(const std::vector<OverlayText>& texts) {
  DrawScreenTexts(texts);
  SetTextureScaleY(-1.0f);
}

// Renders the geometry even when it is disabled; DrawAgainIfShown checks that first.
void DrawAgain(const std::string& actor) { FindActor(actor)->GetComponent(COMPONENT_GEOMETRY)->Render(); }

void DrawAgainIfShown(const std::string& actor) {
  const ActorPtr found = FindActor(actor);
  if (found->IsComponentEnabled(COMPONENT_GEOMETRY)) found->GetComponent(COMPONENT_GEOMETRY)->Render();
}
