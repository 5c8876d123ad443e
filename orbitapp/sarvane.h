#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actor.h"
#include "engine/application.h"
#include "orbitapp/app_records.h"
#include "orbitapp/filter_bits.h"
#include "orbitapp/overlay_text.h"
#include "orbitapp/sprites.h"
#include "webservice/document_records.h"
#include "webservice/feeds/ad_box_info.h"
#include "webservice/feeds/commentary_banner.h"
#include "webservice/dataset_reader.h"
#include "webservice/http_requests.h"

// Panel ids of the fold and unfold operations.
enum PanelId { PANEL_LEFT = 0, PANEL_RIGHT = 1, PANEL_BOTTOM = 2 };

// Mode of the last stock search.
enum SearchMode { SEARCH_BY_ENGLISH_NAME = 0, SEARCH_BY_CODE = 1, SEARCH_BY_CHINESE_NAME = 2 };

// The two lines of a message-box text in one language (the second may be empty).
struct MessageLines {
  std::u16string_view m_Line1;
  std::u16string_view m_Line2;
};
// A message-box text in English, Traditional and Simplified Chinese.
using LocalizedMessage = MessageLines[3];
// "Update Failed.": the message of a data-set update that did not succeed.
extern const LocalizedMessage kUpdateFailedMessage;

// The seven filter buttons of the left panel, in the order their images are
// refreshed.
inline constexpr const char* kFilterButtonNames[] = {"RedCore",  "YellowCore",    "GreenCore", "RedCrust",
                                                     "GreenCrust", "AntiClockWise", "ClockWise"};

// A downloaded data set: its content when the answer was a document that
// passed every check, else why not.
struct FetchedDataSet {
  std::optional<DataSetContent> m_Content;
  bool m_ProxyError = false;  // the answer was a proxy's error page
  bool m_Rejected = false;    // valid JSON, but no data set the scene can show
};

// The orbit application: everything that lives longer than one screen (data
// sets and their saved views, the planets, the watch lists, the language, the
// shared message box, the panel and filter state). It creates the 25 screens
// once and hands updates, drawing and input to the top one. The screens read
// and write its fields directly. Its operations live in one file per job:
// sarvane.cpp (life cycle), sarvane_road.cpp, sarvane_config.cpp, watch_list.cpp,
// planet_actors.cpp, sprites.cpp, panels.cpp, message_box.cpp, overlay_texts.cpp,
// filters.cpp, view_reset.cpp, picking.cpp, stock_search.cpp, camera_moves.cpp,
// data_set_load.cpp, data_set_switch.cpp, data_set_download.cpp, data_set_update.cpp.
// The load, the switch and the update each give the memory they freed back
// to the system when they end.
class CSarvane : public IApplication {
 public:
  CSarvane();

  void Init() override;
  void Shutdown() override;
  void Render() override;
  void Update(float dt) override;
  void HandleMessage(MessagePtr message) override;

  // The 33 fonts (the shared text layout on font 0), the help pictures and the
  // common textures, once. The program loads them in the first update after
  // the first screen was drawn: the splash picture shows without waiting for
  // them, and they are there before any screen draws text or other pictures.
  void LoadStartResources();
  void CreateGameStates();
  void SubscribeInput();
  // Needs the name "Camera" free; the 3-D view starts at m_ZoomLevel + 4.5.
  void CreateCamera();

  // Config.txt
  void ReadLanguageSetting();
  void LoadConfig();
  void SaveConfig();

  // Watch list
  void StoreWatchList(DataSetViewState& view, const char* warning);
  void RefreshWatchPanel();
  void AddToWatchList();
  bool OpenWatchPage();
  bool FindSearchAttribute();

  // The road from the logon to the main scene (sarvane_road.cpp). The
  // documents are read and checked whole first; only a document that passed
  // changes the scene, so a caller can keep the current scene when it fails.
  bool Login();
  // False when the program is ending for an update (the quit message is posted).
  bool CheckVersion();
  // An accepted table-of-contents answer replaces m_GroupMap; the name of the
  // data set to load first, or none (m_GroupMap kept) when it is rejected.
  std::optional<std::u16string> ParseToc(const TrimmedText& answer);
  // Reads a downloaded data-set text under the name m_CurrentTradingView;
  // none (after the check's line on stdout) when rejected.
  std::optional<DataSetContent> ReadDataSetDocument(const std::u16string& text) const;
  // Stores the header in m_TradingViewMap under m_CurrentTradingView and makes
  // one planet per stock, in document order, through CreatePlanetActor. The
  // stocks' texts move into the planets when the content is handed over.
  void CustomParse(DataSetContent content);
  // The table of contents, then the first data set it names with its planets
  // over the orbit ring (data_set_load.cpp), printing how long the download and
  // the reading took. False when an answer failed or was rejected: no ring,
  // planet or saved view is left behind, so a retry starts clean.
  bool LoadFirstDataSet();

  // Planets and layout
  ActorPtr CreatePlanetActor();
  void CreateOrbitRing();
  void LayoutPlanets();

  // Filters and the seven filter buttons. A colour is the four bytes red,
  // green, blue, alpha of a sub-mesh's first vertex (PackedColour).
  void BuildColourBits();
  void BuildCategoryBits();
  bool IsInCategories(const FilterBits& category_bits) const;
  void ApplyFilters();
  void ToggleCoreColour(uint32_t colour);
  void ToggleCrustColour(uint32_t colour);
  // 1: anticlockwise planets (speed above 0), 2: clockwise (speed 0 or below).
  void ToggleDirection(int32_t direction_bit);
  void ToggleFilterButton(const std::string& name);
  void FlipToggleButton(const std::string& name, const AtlasRect& on, const AtlasRect& off);
  // The same for a check row whose actor is named apart from its m_CheckStates key.
  void FlipToggleButton(const std::string& key, const ActorPtr& actor, const AtlasRect& on, const AtlasRect& off);
  void SetToggleButtonSprite(const std::string& name, const AtlasRect& on, const AtlasRect& off);
  void RefreshToggleButton(const std::string& name);

  // Default zoom, camera, filters, buttons, sliders and layout for the planets
  // there are, and the watch list rebuilt from m_WatchCodes; false when the
  // data set names no code attribute.
  bool ResetView();

  // Selects the candidate of the last click that is drawn on top.
  void ResolvePick();

  // The planets whose code, English or Chinese name begins with the query.
  std::list<ActorPtr> SearchStocks(const std::u16string& query);

  // Saves the current view and shows m_NextDataSet: from its saved view when
  // that holds its planets, else downloaded; a failed download keeps the
  // current scene and says so. Then the play screen.
  void SwitchDataSet();
  // Reads the current data set again and rebuilds its planets, keeping the
  // watch list by code; false, with the scene untouched, when the download
  // failed or the document was rejected.
  bool UpdateDataSet();

  // Camera zoom and movement.
  void ZoomReset();
  void ZoomIn();
  void ZoomOut();
  void MoveLeft();
  void MoveRight();
  void MoveUp();
  void MoveDown();

  // Screen furniture
  void SetupBottomBar();
  void FoldPanel(int panel);
  void UnfoldPanel(int panel);
  void ShowPanelContents(int panel);
  void HidePanelContents(int panel);
  // Shows "AddWatchListHeader" when the selected planet can join the watch
  // list, hides it otherwise; for an open right panel.
  void ShowAddButtonByPickingRule();
  void ShowMessageBox();
  void HideMessageBox();
  // Puts the message of the current language into the box's lines and shows it.
  void ShowMessage(const LocalizedMessage& message);
  // The box's lines and button caption in the current language; none while hidden.
  std::vector<OverlayText> MessageBoxTexts() const;
  void DrawMessageBoxText();
  void DrawRingLabels();
  // The texts of the window's furniture for this frame; places and shows
  // "WatchItemCover" on the chosen watch row.
  std::vector<OverlayText> LayOutOverlayTexts();
  // Draws the rings' labels, the selected planet's name, the 2-D overlay, the
  // window's texts and then the screen's own, the texts in one batch.
  void DrawOverlayTexts(const std::vector<OverlayText>& screen_texts = {});

  float m_MaxPlanetSize = 0.0f;
  float m_PlanetSizeLimit = 0.0f;
  float m_ZoomLevel = 10.0f;
  float m_MaxPlanetDistance = 0.0f;
  float m_MinSizeFilter = 0.0f;
  float m_MinDistanceFilter = 0.0f;
  std::u16string m_SelectedPlanetName;
  std::vector<std::u16string> m_WatchCodes;
  std::vector<std::u16string> m_MissingWatchCodes;
  std::vector<LocalizedText> m_WatchNames;
  std::vector<LocalizedText> m_MissingWatchNames;
  std::list<ActorPtr> m_PickCandidates;
  std::list<ActorPtr> m_PlanetList;  // "Planet0", the centre, first
  FilterBits m_CategoryMask = FilterBits::All();
  FilterBits m_ColourMask = FilterBits::All();
  int32_t m_DirectionMask = 3;
  std::vector<uint32_t> m_CoreColours;
  std::vector<uint32_t> m_CrustColours;
  std::vector<std::string> m_CategoryNames;
  int32_t m_LeftPanelFolded = 1;
  int32_t m_RightPanelFolded = 1;
  int32_t m_BottomPanelFolded = 1;
  std::map<std::u16string, TocGroupRecord> m_GroupMap;
  std::map<std::u16string, TradingViewRecord> m_TradingViewMap;
  std::u16string m_CurrentTradingView;
  // At most 3 entries; an empty pointer is a watched stock the data set lacks.
  std::list<ActorPtr> m_WatchList;
  std::u16string m_CurrentDataSet;
  std::u16string m_NextDataSet;
  std::u16string m_SearchAttribute;
  std::map<std::u16string, DataSetViewState> m_SarvaneStateMap;
  std::list<std::u16string> m_DataSetNames;
  std::list<ActorPtr> m_WatchPageList;
  std::string m_SelectedWatchCode;
  LocalizedText m_PendingDeleteName;
  std::string m_PendingDeleteButton;
  std::map<std::string, int> m_DataSetImages;
  std::vector<LocalizedText> m_WatchColumnTitles;
  uint8_t m_WatchListEdited = 0;
  std::list<ActorPtr> m_DataSetTabs;
  std::map<std::string, int32_t> m_CheckStates;
  std::map<std::string, int32_t> m_AppliedCheckStates;
  ActorPtr m_SelectedPlanet;
  uint8_t m_MessageBoxShown = 0;
  std::u16string m_MessageLine1;
  std::u16string m_MessageLine2;
  std::map<std::u16string, QuoteRow> m_QuoteMap;
  uint8_t m_DataUnloaded = 0;
  uint8_t m_ConfigRead = 0;
  int32_t m_Language = LANGUAGE_ENGLISH;
  int32_t m_SearchMode = SEARCH_BY_ENGLISH_NAME;
  LocalizedText m_UnsupportedMessage;
  std::u16string m_SupportedVersion;
  std::u16string m_LatestVersion;
  std::u16string m_UpdateUrl;
  uint8_t m_PickPending = 0;
  float m_ZoomStep = 1.0f;
  // Shared so that a running feed worker keeps its object alive until it ends.
  std::shared_ptr<AdBoxInfo> m_AdBoxInfo = std::make_shared<AdBoxInfo>();
  std::shared_ptr<CommentaryBanner> m_CommentaryBanner = std::make_shared<CommentaryBanner>();

 private:
  bool m_ScreenDrawn = false;
  bool m_StartResourcesLoaded = false;

  // Walks m_WatchList: a stock with its code attribute gives its code and
  // names; an empty entry the index of its record in the view's missing lists.
  using PresentWatchEntry = std::function<void(const std::u16string& code, const LocalizedText& names)>;
  using MissingWatchEntry = std::function<void(size_t record)>;
  void WalkWatchList(const DataSetViewState& view, const char* warning, const PresentWatchEntry& present,
                     const MissingWatchEntry& missing) const;
  void RefreshWatchRows();

  // Data-set switching and update (data_set_switch.cpp, data_set_download.cpp,
  // data_set_update.cpp).
  void SaveView(DataSetViewState& view);
  // The planets and view of a data set's saved view; the watch list is left empty.
  void RebuildFromView(const DataSetViewState& view);
  // Replaces the scene by m_NextDataSet's document; false, with the scene
  // untouched, when the download failed or the document was rejected.
  bool ShowDownloadedDataSet();
  FetchedDataSet FetchDataSet(const std::u16string& name);
  // The watch list's codes and names into m_WatchCodes / m_WatchNames (present
  // stocks) and m_MissingWatchCodes / m_MissingWatchNames (empty entries).
  void CollectWatchCodes();
  void ShowSwitchFailure();
  // No planet selected; m_SelectedPlanetName keeps the one that was.
  void DropSelection();
  // Destroys every planet, and the pick that named some of them.
  void DestroyPlanets();
  // Hides "AddWatchListHeader" unless a stock is selected with its ring shown.
  void HideAddButtonWithoutRingedStock();
  void AddRightPanelTexts(std::vector<OverlayText>& texts);
  void AddLeftPanelTexts(std::vector<OverlayText>& texts);
  void DrawSelectedPlanetName();
};

using SarvanePtr = std::shared_ptr<CSarvane>;

// Whether the first planet stands before the second in the draw order of the
// pick being resolved (their m_PickPriority).
bool ComparePickPriority(const ActorPtr& first, const ActorPtr& second);

// Whether the whole text matches the pattern: "*" matches any run of
// characters (none included), "?" any one character; others compare exactly.
bool WildcardMatch(std::u16string_view pattern, std::u16string_view text);

// The application the shell runs, as its class (the screens reach it this way).
SarvanePtr ToSarvane(const std::shared_ptr<IApplication>& application);
