// The watch page: entry, layout, drawing and commands.
#include "screens/browse/watch_page_state.h"

#include "engine/game_state_manager.h"
#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "engine/message_ids.h"
#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/planet_component.h"
#include "screens/base/message_box_keys.h"
#include "screens/base/screen_texts.h"
#include "screens/browse/watch_delete_button.h"
#include "screens/browse/watch_page_rows.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

// The box picture serves both the error box and the waiting box. The chart sprites are also
// created with the strip picture and then given whole-picture UVs.
constexpr AtlasRect kBoxPicture = {1220, 1883, 1510, 2023};
constexpr AtlasRect kStripPicture = {25, 1640, 1050, 1688};
// Each delete button is named by this prefix plus its row, and HandleMessage recognises a delete
// button by the prefix alone.
constexpr char kDeletePrefix[] = "WPWatchedDeleteBtn";

const SpriteRow kPageTop[] = {
    {"WatchPageBg", World(0), World(0), 1, 1, "Sheet3.png", {1026, 1282, 2048, 2048}, 3, SPRITE_PICTURE},
    {"WatchPageTopBar", World(0), OfY(0.95f), 26.9623f, 1.42589f, "Sheet.png", {30, 1248, 1070, 1303}, 2,
     SPRITE_PICTURE},
    {"WatchPageLogo", OfX(-0.05f), OfY(0.95f), 4.5217f, 0.967f, "Sheet.png", {1370, 1336, 1543, 1373}, 2,
     SPRITE_PICTURE},
    {"WatchPageDone", OfX(-0.925f), OfY(0.95f), 1.62207f, 0.836378f, "Sheet2.png", {665, 298, 729, 331}, 3,
     SPRITE_SELECTABLE},
};
// The error box and its OK button start hidden. The waiting box starts shown, so the first frames
// show it under the Loading caption.
const SpriteRow kPageBoxes[] = {
    {"ErrorMessageBox", World(0), World(0), 7.1f, 4, "Sheet.png", kBoxPicture, 2, SPRITE_HIDDEN},
    {"WatchPageOKBtn", World(0.1f), World(-1.2f), 6.8f, 1, "Sheet.png", {1190, 1803, 1325, 1848}, 2,
     SPRITE_SELECTABLE | SPRITE_BOX | SPRITE_HIDDEN},
    {"WatchPageMessageBox", World(0), World(0), 5, 1.5f, "Sheet.png", kBoxPicture, 2, SPRITE_PICTURE},
};

constexpr int kBoxTextSlot = FONT_BOLD_14;
constexpr int kFailedNameSlot = FONT_REGULAR_14;
const LocalizedCaption kLoading = {TXT_LOADING_EN, TXT_LOADING_TC, TXT_LOADING_SC};
const LocalizedCaption kOk = {u"OK", TXT_OK_TC, TXT_OK_SC};
const LocalizedCaption kCouldNotRetrieve = {u"Could not retrieve data for", u"無法檢索數據下列股票",
                                            u"无法检索下列库存数据"};

}  // namespace

// Every visit resets the pause count and the error flag, restarts the waiting frames so that
// quotes are fetched again, frees the previous visit's chart textures and empties the quote map,
// all before any actor is built.
void CWatchPageState::OnEnter() {
  CSarvane& app = App();
  m_PausedWatchCount = 0;
  m_ErrorBoxShown = 0;
  m_Fetch.Start();
  ReleaseCharts();
  app.m_QuoteMap.clear();

  m_WatchBanner.Fetch();
  m_WatchBanner.m_Language = app.m_Language;
  m_WatchBanner.DownloadBanner();

  // CreateActors runs before the page list is rebuilt, so it still sees the size of the list that
  // the previous visit left.
  CreateActors();

  // Only non-null watched entries whose stock code equals the selected code go on the page. If the
  // watch list holds that code more than once, each copy becomes its own row.
  app.m_WatchPageList.clear();
  for (const ActorPtr& entry : app.m_WatchList) {
    if (entry && entry->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET)->m_StockCode == app.m_SelectedWatchCode) {
      app.m_WatchPageList.push_back(entry);
    }
  }
}

void CWatchPageState::CreateActors() {
  CSarvane& app = App();
  const WindowExtent extent = MeasureWindowExtent();
  CreateOwnSprites(kPageTop);
  ScaleToWindow(FindActor("WatchPageBg"));
  // With extent.Y at 10, this gives 0.6*10*10*0.1 - 0.5 + 1.65 = 6 + 1.15 = 7.15.
  const float banner_y = 0.6f * extent.Y * extent.Y * 0.1f - 0.5f + 1.65f;
  const SpriteRow banner = {"WatchBanner", World(0), World(banner_y), 26.5f, 2.3f, "Sheet.png", {665, 298, 729, 331},
                             2, SPRITE_HIDDEN};
  Own(CreateSpriteFromRow(app, banner, extent));

  // The strips shown during the waiting frames are those of the list as the
  // last visit left it; the fetch sets them by this visit's list.
  const size_t earlier_count = app.m_WatchPageList.size();
  for (size_t i = 0; i < kWatchPageRows; ++i) {
    const WatchRowPlace place = WatchRowPlaceOf(i, extent);
    const SpriteRow strip = {"", World(0), World(place.strip_y), 1, 1, "Sheet.png", kStripPicture, 2, SPRITE_HIDDEN};
    const std::string strip_name = WatchPageActor("WatchPageStrip", i);
    SpriteRow named = strip;
    // The row is copied so that its name can point at strip_name, which lives through this
    // iteration's CreateSpriteFromRow call.
    named.name = strip_name.c_str();
    const ActorPtr strip_actor = CreateSpriteFromRow(app, named, extent);
    Own(strip_actor);
    // Every strip is stretched to 28 by 0.8 on its default mesh, whatever size its row gave it.
    strip_actor->GetMesh()->SetScale(28, 0.8f, 1, "Default");
    if (i < earlier_count) strip_actor->EnableAllComponents();

    const std::string chart_name = WatchPageActor("StockImage", i);
    const SpriteRow chart = {chart_name.c_str(), OfX(0.7f), World(place.chart_y), 3.4f, 3.4f, "Sheet.png",
                              kStripPicture, 2, SPRITE_HIDDEN};
    const ActorPtr chart_actor = CreateSpriteFromRow(app, chart, extent);
    Own(chart_actor);
    // The chart quad maps the whole picture, so a chart texture put on it fills the sprite.
    chart_actor->GetMesh()->SetWholePictureUV("Default");
  }
  CreateOwnSprites(kPageBoxes);
  // One hidden delete button is made per row, at the delete_y of that row, after the boxes have
  // been created.
  for (size_t j = 0; j < kWatchPageRows; ++j) {
    const std::string name = WatchPageActor(kDeletePrefix, j);
    const SpriteRow button = {name.c_str(), OfX(0.94f), World(WatchRowPlaceOf(j, extent).delete_y), 1.31199f,
                               0.617406f, "Sheet2.png", {666, 386, 717, 410}, 3,
                               SPRITE_SELECTABLE | SPRITE_BOX | SPRITE_HIDDEN};
    Own(CreateSpriteFromRow(app, button, extent));
  }
}

// Keeps the number of page rows at the moment something is pushed over the page, so that Resume
// can compare against it.
void CWatchPageState::Pause() { m_PausedWatchCount = App().m_WatchPageList.size(); }

void CWatchPageState::Resume() {
  CSarvane& app = App();
  m_TransitionRequested = 0;
  const size_t count = app.m_WatchPageList.size();
  // When the flag is set, the strips are only matched to the list's new size. The flag is then
  // cleared so that the next resume does not act on it again.
  if (app.m_WatchListEdited) {
    app.m_WatchListEdited = 0;
    ShowStrips(count);
  } else if (count != m_PausedWatchCount) {
    for (size_t j = 0; j < count && j < kWatchPageRows; ++j) {
      FindActor(WatchPageActor(kDeletePrefix, j))->DisableAllComponents();
    }
    FindActor("WatchPageMessageBox")->EnableAllComponents();
    m_Fetch.Start();
    ShowStrips(count);
  }
}

void CWatchPageState::ShowStrips(size_t count) {
  // Every strip is hidden first and then only the first count are shown; a count above
  // kWatchPageRows shows all three.
  for (size_t i = 0; i < kWatchPageRows; ++i) {
    const ActorPtr strip = FindActor(WatchPageActor("WatchPageStrip", i));
    strip->DisableAllComponents();
    if (i < count) strip->EnableAllComponents();
  }
}

// Returns nothing unless the error box is shown. The heading sits at y 1.4, the English-only
// second line at 1.0 and OK just under its button; failed stock k sits at 0.5 - 0.5k, so the third
// name is at -0.5.
std::vector<OverlayText> CWatchPageState::FailedStockTexts() const {
  std::vector<OverlayText> texts;
  if (!m_ErrorBoxShown) return texts;
  const int language = App().m_Language;
  const auto* heading = CaptionFor(kCouldNotRetrieve, language);
  // Without a heading in this language, none of the box's texts are written.
  if (!heading) return texts;
  const int font = SlotFont(kBoxTextSlot, language);
  const Point2 ok = ActorPosition("WatchPageOKBtn");
  texts.push_back({std::u16string(*heading), 0, 1.4f, true, kWhite, font});
  if (language == LANGUAGE_ENGLISH) texts.push_back({u"following stocks :", 0, 1.0f, true, kWhite, font});
  texts.push_back({std::u16string(*CaptionFor(kOk, language)), ok.x, ok.y - 0.15f, true, kWhite, font});
  for (size_t k = 0; k < m_FailedStocks.size(); ++k) {
    texts.push_back({NameInLanguage(m_FailedStocks[k], language), 0, 0.5f - 0.5f * static_cast<float>(k), true, kWhite,
                     SlotFont(kFailedNameSlot, language)});
  }
  return texts;
}

void CWatchPageState::Render() {
  CSarvane& app = App();
  // The waiting frames are advanced exactly once per Render, so the phase decides this frame's
  // Loading caption, its fetch and its delete labels.
  const CWaitingFrames::Phase phase = m_Fetch.NextFrame();
  const bool show_waiting = phase == CWaitingFrames::Phase::kShowWaiting;
  std::vector<OverlayText> waiting;
  // The Loading caption is built only on a waiting frame, and only when the language has one.
  if (const auto* text = show_waiting ? CaptionFor(kLoading, app.m_Language) : nullptr) {
    const Point2 box = ActorPosition("WatchPageMessageBox");
    waiting.push_back({std::u16string(*text), box.x, box.y - 0.15f, true, kWhite,
                       SlotFont(kBoxTextSlot, app.m_Language)});
  }
  const auto concat = [](std::vector<OverlayText> texts, const std::vector<OverlayText>& more) {
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
  };

  // First pass: the 2-D queue, then every text, including the row and header texts that the open
  // boxes cover.
  CSceneManager::GetInstance().ApplyOrthoProjection();
  CRenderQueue::GetInstance().Render2D();
  std::vector<OverlayText> texts = concat(app.MessageBoxTexts(), FailedStockTexts());
  texts = concat(texts, WatchRowTexts(app, PageRows(app), TurnoverForm::kAbbreviated));
  texts = concat(texts, WatchPageHeaderTexts(app.m_Language));
  DrawPageTexts(concat(texts, waiting));

  // The open boxes cover the rows; their texts go over them again.
  for (const char* box : {"MessageBox", "OKBtn", "ErrorMessageBox", "WatchPageOKBtn", "WatchPageMessageBox"}) {
    DrawAgainIfShown(box);
  }
  // Second pass: the box texts and the Loading caption go again over the boxes just redrawn,
  // leaving out the row and header texts.
  DrawPageTexts(concat(concat(FailedStockTexts(), app.MessageBoxTexts()), waiting));

  // Quotes are fetched after this frame's drawing, on the frame that the waiting frames mark for
  // work.
  if (phase == CWaitingFrames::Phase::kWorkNow) FetchQuotes();
  // The shared message box is drawn once more so that it lies above the error box and the waiting
  // box.
  if (app.m_MessageBoxShown) {
    DrawAgain("MessageBox");
    DrawAgain("OKBtn");
  }
  // Delete labels are left off on waiting frames. Each label shows only while its button's
  // geometry is enabled, and the message box texts are drawn with them.
  if (!show_waiting) {
    const auto shown = [](size_t j) {
      return FindActor(WatchPageActor(kDeletePrefix, j))->IsComponentEnabled(COMPONENT_GEOMETRY);
    };
    DrawPageTexts(concat(app.MessageBoxTexts(), DeleteLabelTexts(app.m_Language, shown)));
  }
}

void CWatchPageState::HandleMessage(MessagePtr message) {
  CSarvane& app = App();
  // Key presses only feed the shared message box's Enter handling.
  if (message->id == E_KEY_DOWN) {
    CloseMessageBoxOnEnter(app, *ReadParameter<CIntParameter>(*message, "Invalid Param"));
    return;
  }
  if (message->id != E_ACTOR_SELECTED) return;
  ReadParameter<CVec2fParameter>(*message, "Invalid Param");
  const std::string& name = message->sender->GetName();
  // OK on the error box works even while the box is up; clearing the failed list and the flag
  // stops its texts from being drawn.
  if (name == "WatchPageOKBtn") {
    FindActor("ErrorMessageBox")->DisableAllComponents();
    FindActor("WatchPageOKBtn")->DisableAllComponents();
    m_FailedStocks.clear();
    m_ErrorBoxShown = 0;
    return;
  }
  // While the error box is shown, every other selection is ignored.
  if (m_ErrorBoxShown) return;
  if (name == "WatchPageDone") {
    RequestPop();
  } else if (name == "OKBtn") {
    app.HideMessageBox();
  } else if (name == "WatchBanner") {
    m_WatchBanner.OpenLink();
  } else if (message->sender->NameContains(kDeletePrefix)) {
    OnDeleteButton(name);
  }
}

void CWatchPageState::OnDeleteButton(const std::string& name) {
  CSarvane& app = App();
  // The button and the stock's names are recorded only when the confirmation state's push is
  // accepted.
  if (!RequestPush(E_WATCH_PAGE_DELETE_MSG_STATE)) return;
  app.m_PendingDeleteButton = name;
  // A name whose row cannot be read falls back to row 0. When EntryAt finds no entry at row n,
  // m_PendingDeleteName keeps its earlier value.
  const size_t n = DeleteButtonRow(name, kDeletePrefix).value_or(0);
  if (const ActorPtr* entry = EntryAt(app.m_WatchPageList, n)) {
    app.m_PendingDeleteName = (*entry)->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET)->GetNames();
  }
}

REGISTER_GAME_STATE(RegisterWatchPageState, E_WATCH_PAGE_STATE, [] { return std::make_shared<CWatchPageState>(); });
