/*
 * Lays out each frame's overlay texts and draws them after the scene's own labels.
 * LayOutOverlayTexts starts from the message box texts and adds the logo and the data set tab
 * titles. It then adds the right panel's stock details and watch list and the left panel's legends
 * while those panels are unfolded, COverlayTextList appending every entry to that one vector.
 * DrawOverlayTexts fixes the order: ring labels and the selected planet's name under the camera
 * projection, then the 2-D render queue, then the laid-out texts, the commentary banner and the
 * caller's texts under a window-pixel projection. Captions are indexed by m_Language and skipped
 * outside 0 to 2.
 */
#include <algorithm>
#include <unordered_set>

#include "engine/font_table.h"
#include "engine/geometry_component.h"
#include "engine/math/math_utils.h"
#include "engine/mesh_component.h"
#include "engine/render_engine.h"
#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "engine/text_batch.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/data_set_tabs.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "orbitapp/watch_list.h"

namespace {

// A caption in English, Traditional and Simplified Chinese.
using Caption = std::u16string_view[3];

// Index 0 is English, 1 Traditional and 2 Simplified Chinese, matching m_Language.
const Caption kAddToWatchList = {u"Add to Watch List", u"加入監察表", u"加入监察表 "};
const Caption kStockDetails = {u"Stock Details", u"股份資料", u"股份资料"};
const Caption kWatchListCaption = {u"Watch List", u"監察表", u"监察表"};
const Caption kMoreDetails = {u"More Details", u"詳細監察表", u"详细监察表"};
const Caption kDelete = {u"Delete", u"删除", u"删除"};
const Caption kSpeed = {u"Speed", u"速度", u"速度"};
const Caption kSlow = {u"Slow", u"慢", u"慢"};
const Caption kFast = {u"Fast", u"快", u"快"};

const char16_t kLogoText[] = u"Kavlen-qx";
constexpr int kLogoFont = FontId(FONT_BOLD_20, LANGUAGE_ENGLISH);  // in every language
constexpr int kEnglishRegular12 = FontId(FONT_REGULAR_12, LANGUAGE_ENGLISH);
constexpr int kEnglishRegular14 = FontId(FONT_REGULAR_14, LANGUAGE_ENGLISH);
constexpr int kLastUpdateColour = static_cast<int>(0xFF00D2FF);

// Cuts of long texts: (limit, kept units).
constexpr size_t kTabTitleLimit = 10, kTabTitleKept = 10;
// A label of 20 or more units keeps 15 and gains "...", 18 units in all.
constexpr size_t kDetailLabelLimit = 20, kDetailLabelKept = 15;
// Names of 18 or more units are cut to 15 plus "...".
constexpr size_t kWatchNameLimit = 18, kWatchNameKept = 15;

// Chooses which legend array of a LegendSet LegendText reads.
enum LegendGroup { INNER_COLOUR, OUTER_COLOUR, SIZE, DISTANCE, VELOCITY };

// One legend text of the left panel: a group's title (index 0) or range.
struct LegendLabel {
  const char* actor;
  LegendGroup group;
  // 0 is the group's title; higher values index the group's range texts in its legend array.
  int index;
  // Offset from the actor's position: titles sit 0.1 below, ranges 1 below, or 2 to either side
  // under the distance header.
  float dx, dy;
  int slot;
  bool english_only;  // the core ranges are drawn in English in every language
};

// AddLeftPanelTexts lays these out in this order each frame; the distance group's three texts all
// hang from Header2.
const LegendLabel kLegendLabels[] = {
    {"Header5", INNER_COLOUR, 0, 0, -0.1f, FONT_BOLD_14, false},
    {"RedCore", INNER_COLOUR, 1, 0, -1, FONT_REGULAR_12, true},
    {"YellowCore", INNER_COLOUR, 2, 0, -1, FONT_REGULAR_12, true},
    {"GreenCore", INNER_COLOUR, 3, 0, -1, FONT_REGULAR_12, true},
    {"Header4", OUTER_COLOUR, 0, 0, -0.1f, FONT_BOLD_14, false},
    {"RedCrust", OUTER_COLOUR, 1, 0, -1, FONT_REGULAR_12, false},
    {"GreenCrust", OUTER_COLOUR, 2, 0, -1, FONT_REGULAR_12, false},
    {"Header3", SIZE, 0, 0, -0.1f, FONT_BOLD_14, false},
    {"SmallestPlanet", SIZE, 1, 0, -1, FONT_REGULAR_12, false},
    {"LargestPlanet", SIZE, 2, 0, -1, FONT_REGULAR_12, false},
    {"Header2", DISTANCE, 0, 0, -0.1f, FONT_BOLD_14, false},
    {"Header2", DISTANCE, 1, -2, -1.7f, FONT_REGULAR_12, false},
    {"Header2", DISTANCE, 2, 2, -1.7f, FONT_REGULAR_12, false},
    {"Header1", VELOCITY, 0, 0, -0.1f, FONT_BOLD_14, false},
    {"ClockWise", VELOCITY, 1, 0, -0.75f, FONT_REGULAR_12, false},
    {"AntiClockWise", VELOCITY, 2, 0, -0.75f, FONT_REGULAR_12, false},
};

struct CaptionLabel {
  const char* actor;
  const Caption* caption;
  float dx, dy;
  int slot;
};
// The speed slider's title and its two end labels, all placed from Header0.
const CaptionLabel kSpeedLabels[] = {
    {"Header0", &kSpeed, 0, -0.1f, FONT_BOLD_14},
    {"Header0", &kSlow, -2, -1.7f, FONT_REGULAR_12},
    {"Header0", &kFast, 2, -1.7f, FONT_REGULAR_12}};

// VELOCITY, and any value not listed, reads the velocity legend.
const LocalizedText& LegendText(const LegendSet& legends, LegendGroup group, int index) {
  switch (group) {
    case INNER_COLOUR:
      return legends.m_InnerColourLegend[index];
    case OUTER_COLOUR:
      return legends.m_OuterColourLegend[index];
    case SIZE:
      return legends.m_SizeLegend[index];
    case DISTANCE:
      return legends.m_DistanceLegend[index];
    default:
      return legends.m_VelocityLegend[index];
  }
}

bool HasLanguage(int language) { return language >= 0 && language <= 2; }

// The text of the language; empty for a language the program does not have.
std::u16string ByLanguage(const LocalizedText& text, int language) {
  // Outside languages 0 to 2 no lookup is made and the text is empty.
  return HasLanguage(language) ? text.ForLanguage(language) : std::u16string();
}

std::u16string PlanetName(const CPlanetComponent& planet, int language) {
  return ByLanguage(planet.GetNames(), language);
}

bool GeometryEnabled(const ActorPtr& actor) {
  // An actor with no geometry component counts as not drawn.
  return actor->HasComponent(COMPONENT_GEOMETRY) && actor->IsComponentEnabled(COMPONENT_GEOMETRY);
}

Point2 PositionOf(const std::string& actor) {
  const auto& transform = FindActor(actor)->GetTransform();
  return {transform->GetX(), transform->GetY()};
}

// The title of each data set's tab, in the order they are drawn. A data set
// listed in several groups gets one title: the last listing's, which is the
// one that would be seen on top.
std::vector<std::pair<ActorPtr, const LocalizedText*>> TabTitles(const std::map<std::u16string, TocGroupRecord>& groups,
                                                                 const std::list<std::u16string>& names,
                                                                 const std::list<ActorPtr>& tabs) {
  std::vector<std::pair<ActorPtr, const LocalizedText*>> titles;
  std::unordered_set<const CActor*> titled;
  // Groups and their data sets are walked backwards, so the first listing met for a tab is its
  // last one; the walk stops once every tab has a title.
  for (auto group = groups.rbegin(); group != groups.rend() && titled.size() < tabs.size(); ++group) {
    for (auto entry = group->second.m_DataSets.rbegin(); entry != group->second.m_DataSets.rend(); ++entry) {
      const ActorPtr tab = DataSetTabOf(names, tabs, entry->second.m_Name);
      // A tab already titled fails the insert and keeps the later listing's title; a name with no
      // tab is skipped.
      if (tab && titled.insert(tab.get()).second) titles.emplace_back(tab, &entry->second.m_Title);
    }
  }
  // Reversal puts the kept titles back in forward listing order.
  std::reverse(titles.begin(), titles.end());
  return titles;
}

// Adds the texts as they are laid out for one frame.
class COverlayTextList {
 public:
  // Only a reference is held: the caller's vector must outlive the list, and every Add lands in
  // it.
  COverlayTextList(std::vector<OverlayText>& texts, int language) : m_Texts(texts), m_Language(language) {}

  void Add(std::u16string text, Point2 at, bool centred, int colour, int font) {
    m_Texts.push_back({std::move(text), at.x, at.y, centred, colour, font});
  }
  // A literal caption next to the actor while the actor is drawn.
  void AddCaption(const char* actor, const Caption& caption, float dx, float dy, int slot) {
    // Captions exist only for languages 0 to 2.
    if (!HasLanguage(m_Language)) return;
    const ActorPtr target = FindActor(actor);
    // An actor that is not drawn gets no caption, so folded panels and hidden buttons drop theirs.
    if (!GeometryEnabled(target)) return;
    const Point2 at = PositionOf(actor);
    Add(std::u16string(caption[m_Language]), {at.x + dx, at.y + dy}, true, kWhite, SlotFont(slot, m_Language));
  }

 private:
  std::vector<OverlayText>& m_Texts;
  int m_Language;
};

}  // namespace

std::vector<OverlayText> CSarvane::LayOutOverlayTexts() {
  // The message box texts come first in the list.
  std::vector<OverlayText> texts = MessageBoxTexts();
  COverlayTextList list(texts, m_Language);
  const Point2 logo = PositionOf("Logo");
  // Left-aligned, black, 0.2 below the logo actor, in the English bold font in every language.
  list.Add(kLogoText, {logo.x, logo.y - 0.2f}, false, kBlack, kLogoFont);

  // Each tab gets its title in the current language; a title of 10 or more units gains "..." after
  // its first 10.
  for (const auto& [tab, title] : TabTitles(m_GroupMap, m_DataSetNames, m_DataSetTabs)) {
    const Point2 at = PositionOf(tab->GetName());
    list.Add(Shortened(ByLanguage(*title, m_Language), kTabTitleLimit, kTabTitleKept), {at.x, at.y - 0.1f}, true,
             kWhite, SlotFont(FONT_REGULAR_16, m_Language));
  }
  // A panel's folded flag is 0 while it is open.
  if (m_RightPanelFolded == 0) AddRightPanelTexts(texts);
  // The legends need at least one trading view; with none the left panel gets no texts.
  if (m_LeftPanelFolded == 0 && !m_TradingViewMap.empty()) AddLeftPanelTexts(texts);
  return texts;
}

void CSarvane::AddRightPanelTexts(std::vector<OverlayText>& texts) {
  COverlayTextList list(texts, m_Language);
  const CRenderEngine& engine = CRenderEngine::GetInstance();
  // The window's bottom-right pixel in world units gives the right edge, and its negated y the
  // top, that the rows below scale from.
  const Point3 corner = ScreenToWorld(true, static_cast<float>(engine.m_Width), static_cast<float>(engine.m_Height));
  const float right = corner.x, top = -corner.y;
  const auto trading_view = m_TradingViewMap.find(m_CurrentTradingView);
  // An empty record is read when the current trading view is not in the map, so the lookups below
  // find nothing.
  const TradingViewRecord none;
  const TradingViewRecord& record = trading_view == m_TradingViewMap.end() ? none : trading_view->second;

  // The search result list covers the stock details while it is open.
  const auto search_box = GetActorRegistry().find("SearchBox");
  // A missing SearchBox actor counts as closed.
  const bool covered = search_box != GetActorRegistry().end() && GeometryEnabled(search_box->second);
  if (!covered) {
    if (!m_TradingViewMap.empty()) {
      const Point2 at = PositionOf("LastUpdateHeader");
      list.Add(record.m_LastUpdated, {at.x, at.y - 0.05f}, true, kLastUpdateColour, kEnglishRegular12);
    }
    if (m_SelectedPlanet && !m_TradingViewMap.empty()) {
      const auto planet = m_SelectedPlanet->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
      int row = 0;
      for (const auto& [key, value] : planet->m_Attributes) {
        // Row 0 sits at 0.5 top - 0.5 and each later row 0.4 top / 6 lower: with top = 6, row 0 is
        // at 2.5 and row 1 at 2.1.
        const float y = 0.1f * top + 0.4f * top * static_cast<float>(6 - row) / 6.0f - 0.5f;
        const auto label = record.m_StringTable.find(key);
        // A key with no entry in the string table gets an empty label, yet its value is still
        // added.
        const std::u16string text = label == record.m_StringTable.end() ? u"" : ByLanguage(label->second, m_Language);
        list.Add(Shortened(text, kDetailLabelLimit, kDetailLabelKept), {0.58f * right, y}, false, kWhite,
                 SlotFont(FONT_REGULAR_14, m_Language));
        // Values use the English regular 14 font in every language.
        list.Add(value, {0.85f * right, y}, false, kWhite, kEnglishRegular14);
        ++row;
      }
    }
    list.AddCaption("AddWatchListHeader", kAddToWatchList, 0, -0.1f, FONT_BOLD_16);
    list.AddCaption("StockDetailsHeader", kStockDetails, 0, -0.1f, FONT_BOLD_14);
  }
  list.AddCaption("WatchListHeader", kWatchListCaption, 0, -0.1f, FONT_BOLD_14);

  // The cover marks the chosen watch row; it is placed anew every frame.
  const ActorPtr cover = FindActor("WatchItemCover");
  // Disabled first, so the cover shows only when a row below matches the selected watch code.
  cover->DisableAllComponents();
  if (!m_WatchList.empty()) {
    list.AddCaption("MoreDetailsHeader", kMoreDetails, 0, -0.1f, FONT_BOLD_14);
    const auto saved = m_SarvaneStateMap.find(m_CurrentDataSet);
    const std::vector<LocalizedText> no_names;
    // With no saved state for the current data set there are no missing names.
    const auto& missing_names = saved == m_SarvaneStateMap.end() ? no_names : saved->second.m_MissingWatchNames;
    size_t row = 0;
    for (const ActorPtr& entry : m_WatchList) {
      // Rows are left-aligned at 0.6 of the right edge and step 1.1 down from -0.465 top.
      const Point2 at = {0.6f * right, -0.465f * top - 1.1f * static_cast<float>(row)};
      std::u16string name;
      if (entry) {
        const auto planet = entry->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
        name = Shortened(PlanetName(*planet, m_Language), kWatchNameLimit, kWatchNameKept);
        // The cover goes 1.1 right of this row's WatchedPlanet actor.
        if (planet->m_StockCode == m_SelectedWatchCode) {
          const Point2 watched = PositionOf(WatchRowActor("WatchedPlanet", row));
          cover->GetTransform()->SetPosition(watched.x + 1.1f, watched.y, 0.0f);
          cover->EnableAllComponents();
        }
      } else if (const auto k = MissingEntryIndex(m_WatchList, row, missing_names.size())) {
        name = ByLanguage(missing_names[*k], m_Language);
      }
      // A blank name adds no text, but the row still counts toward the next row's position.
      if (!name.empty()) list.Add(name, at, false, kWhite, SlotFont(FONT_REGULAR_12, m_Language));
      ++row;
    }
  }
  // Delete captions are tried for three rows; AddCaption skips any whose button is not drawn.
  for (size_t row = 0; row < 3; ++row) {
    list.AddCaption(WatchRowActor("WatchedDeleteBtn", row).c_str(), kDelete, 0, -0.1f, FONT_REGULAR_12);
  }
}

void CSarvane::AddLeftPanelTexts(std::vector<OverlayText>& texts) {
  COverlayTextList list(texts, m_Language);
  const auto trading_view = m_TradingViewMap.find(m_CurrentTradingView);
  const TradingViewRecord none;
  // The legends come from the current trading view, or from an empty record when it is not in the
  // map.
  const LegendSet& legends = (trading_view == m_TradingViewMap.end() ? none : trading_view->second).m_Legends;
  for (const LegendLabel& label : kLegendLabels) {
    const LocalizedText& text = LegendText(legends, label.group, label.index);
    const Point2 at = PositionOf(label.actor);
    // Core ranges take the English text and font; the others take the current language's text,
    // empty outside 0 to 2.
    list.Add(label.english_only ? text.m_English : ByLanguage(text, m_Language), {at.x + label.dx, at.y + label.dy},
             true, kWhite, label.english_only ? kEnglishRegular12 : SlotFont(label.slot, m_Language));
  }
  for (const CaptionLabel& label : kSpeedLabels) {
    list.AddCaption(label.actor, *label.caption, label.dx, label.dy, label.slot);
  }
}

void CSarvane::DrawSelectedPlanetName() {
  // Nothing is drawn unless a selected planet is drawn with its ring visible.
  if (!m_SelectedPlanet || !GeometryEnabled(m_SelectedPlanet) || !IsRingVisible(*m_SelectedPlanet->GetMesh())) {
    return;
  }
  // Drawn once more, over the planets drawn before it.
  m_SelectedPlanet->GetComponent(COMPONENT_GEOMETRY)->Render();
  // The planet is re-rendered in any language, but its name is drawn only for languages 0 to 2.
  if (!HasLanguage(m_Language)) return;
  // The vertical texture scale is 1 while the name is drawn and set back to -1 after, as in
  // DrawRingLabels.
  SetTextureScaleY(1.0f);
  const auto planet = m_SelectedPlanet->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
  const auto& transform = m_SelectedPlanet->GetTransform();
  DrawOverlayText(PlanetName(*planet, m_Language), transform->GetX(), transform->GetY(), kBlack,
                  // Both Chinese languages share the Traditional font's file.
                  FONT_TEXTURE_BOLD_24 + (m_Language == LANGUAGE_ENGLISH ? LANGUAGE_ENGLISH : LANGUAGE_CHINESE_T));
  SetTextureScaleY(-1.0f);
}

void CSarvane::DrawOverlayTexts(const std::vector<OverlayText>& screen_texts) {
  CSceneManager& scene = CSceneManager::GetInstance();
  // Ring labels and the planet name are drawn in world units before the 2-D queue and the
  // projection change.
  scene.ApplyCameraProjection();
  DrawRingLabels();
  DrawSelectedPlanetName();
  CRenderQueue::GetInstance().Render2D();
  scene.ApplyOrthoProjection();
  // The window-pixel projection and a single text batch cover every text drawn from here on.
  const CScopedOrtho2D window_pixels;
  const CTextBatch batch;
  // Laid out anew each frame, so the texts follow the current panels, selection and language.
  DrawOverlayTextList(LayOutOverlayTexts());
  m_CommentaryBanner->Draw(m_Language);
  // The caller's texts are drawn last.
  DrawOverlayTextList(screen_texts);
}
