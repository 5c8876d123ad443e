// The data-set information page: one tab per group of the table of contents
// and the group's introduction picture, downloaded the first time the group
// is shown and kept until log-out.
#include <iterator>

#include "engine/font_table.h"
#include "engine/game_state_manager.h"
#include "engine/geometry_component.h"
#include "engine/message_ids.h"
#include "orbitapp/application_resources.h"
#include "platform/fatal_check.h"
#include "platform/unicode.h"
#include "platform/window_message.h"
#include "screens/base/message_box_keys.h"
#include "screens/base/screen_base.h"
#include "screens/base/screen_texts.h"
#include "screens/logon/full_page.h"
#include "screens/logon/info_tabs.h"
#include "webservice/constants.h"
#include "webservice/texture_download.h"

namespace {

using namespace Constants;

constexpr char kQuad[] = "Default";
constexpr char kPicture[] = "DataSetImage";
constexpr char kWaitingBox[] = "InfoMessageBox";
constexpr char kTabPrefix[] = "DataSet";
constexpr float kTabWidth = 4.16444f, kTabHeight = 1.70512f;
constexpr int kTitleSlot = FONT_BOLD_16;

const SpriteRow kPictureSprite = {kPicture, World(0), OfY(-0.15f), 26.66f, 17, "", {0, 0, 0, 0}, 3,
                                   SPRITE_HIDDEN};

std::string TabName(int tab) { return kTabPrefix + std::to_string(tab); }

// The group's picture path in the language, narrowed: the cache key and the
// address below the base. None for a language outside 0-2.
std::string PicturePath(const TocGroupRecord& group, int language) {
  if (language < 0 || language > 2) return "";
  return platform::NarrowLowBytes(group.m_IntroPage.ForLanguage(language));
}

// Paths from the table of contents stay below the base address: besides what
// every answer's path is refused for, an empty segment ("//") is refused too.
bool DownloadIntroPicture(const std::string& path, unsigned int& texture) {
  if (path.find("//") != std::string::npos) return false;
  return DownloadTexture(path, texture);
}

void ShowPictureOn(const ActorPtr& actor, int texture) {
  actor->EnableAllComponents();
  actor->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY)->SetTexture(kQuad, texture);
}

class CInfoState : public CFullPageScreen {
 public:
  void OnEnter() override {
    m_Fetch.Start();
    m_Extent = MeasureWindowExtent();
    CreateOwnSprites(kFullPageFrame);
    ScaleToWindow(FindActor("InfoBg"));

    m_CurrentGroup = 0;
    m_GroupCount = static_cast<int>(App().m_GroupMap.size());
    m_TabX = InfoTabX(m_GroupCount, m_Extent.X);
    m_TabOffset = InfoTabOffset(m_TabX, m_Extent.Y);
    for (int tab = 0; tab < m_GroupCount; ++tab) {
      const ActorPtr actor = CreateSpriteActor(TabName(tab), m_TabX[tab] + m_TabOffset, 0.77f * m_Extent.Y,
                                               kTabWidth, kTabHeight, "Sheet.png", InfoTabStartShape(tab, m_GroupCount), 2);
      HookUpButton(App(), actor, SPRITE_SELECTABLE);
      Own(actor);
    }
    const ActorPtr picture = CreateSpriteFromRow(App(), kPictureSprite, m_Extent);
    Own(picture);
    StretchWholeTexture(picture);
    Own(CreateSpriteFromRow(App(), kFullPageWaitingBox, m_Extent));

    ShowEarlyPicture();
    SelectCurrentDataSetGroup();
  }

  void Render() override {
    DrawPage();
    const CWaitingFrames::Phase phase = m_Fetch.NextFrame();
    std::vector<OverlayText> texts = GroupTitles();
    const std::vector<OverlayText> frame = FullPageTexts(App(), phase == CWaitingFrames::Phase::kShowWaiting);
    texts.insert(texts.end(), frame.begin(), frame.end());
    DrawScreenTexts(texts);
    if (phase == CWaitingFrames::Phase::kWorkNow) ShowDataSetImage();
  }

  void HandleMessage(MessagePtr message) override {
    if (message->id == E_KEY_DOWN) {
      const int key = *ReadParameter<CIntParameter>(*message, "Invalid Param");
      if (key == platform::VK_TAB) SelectGroup((m_CurrentGroup + 1) % m_GroupCount);
      CloseMessageBoxOnEnter(App(), key);
      return;
    }
    if (message->id != E_ACTOR_SELECTED) return;
    ReadParameter<CVec2fParameter>(*message, "Invalid Param");
    const std::string& name = message->sender->GetName();
    if (name == "InfoDone") {
      RequestPop();
    } else if (name == "OKBtn") {
      App().HideMessageBox();
    }
    for (int tab = 0; tab < m_GroupCount; ++tab) {
      if (name == TabName(tab)) {
        SelectGroup(tab);
        break;
      }
    }
  }

 private:
  const TocGroupRecord& Group(int index) const {
    return std::next(App().m_GroupMap.begin(), index)->second;
  }
  std::string CurrentPicturePath() const { return PicturePath(Group(m_CurrentGroup), App().m_Language); }

  // A picture already cached for a group at the same place in both maps is
  // shown at once, before the current group is chosen.
  void ShowEarlyPicture() {
    const auto& images = App().m_DataSetImages;
    auto image = images.begin();
    for (auto group = App().m_GroupMap.begin(); group != App().m_GroupMap.end() && image != images.end();
         ++group, ++image) {
      if (PicturePath(group->second, App().m_Language) != image->first) continue;
      if (image->second == 0) platform::FatalCheck("TEXTURE ERROR");
      m_Fetch.Stop();
      ShowPictureOn(FindActor(kPicture), image->second);
      FindActor(kWaitingBox)->DisableAllComponents();
      return;
    }
  }

  // The page opens on the group that holds the current data set.
  void SelectCurrentDataSetGroup() {
    int index = 0;
    for (const auto& [key, group] : App().m_GroupMap) {
      for (const auto& [data_set_key, entry] : group.m_DataSets) {
        if (entry.m_Name == App().m_CurrentDataSet) {
          SelectGroup(index);
          break;
        }
      }
      ++index;
    }
  }

  // The tabs' pictures for the chosen group; its cached picture at once, or
  // the waiting box and a download two frames later.
  void SelectGroup(int group) {
    m_CurrentGroup = group;
    for (int tab = 0; tab < m_GroupCount; ++tab) {
      SetAtlasRect(InfoTabShape(tab, m_GroupCount, tab == m_CurrentGroup), "Sheet.png", 2, FindActor(TabName(tab)));
    }
    const auto cached = App().m_DataSetImages.find(CurrentPicturePath());
    if (cached != App().m_DataSetImages.end()) {
      ShowPictureOn(FindActor(kPicture), cached->second);
      FindActor(kWaitingBox)->DisableAllComponents();
    } else {
      FindActor(kWaitingBox)->EnableAllComponents();
      m_Fetch.Start();
    }
  }

  void ShowDataSetImage() {
    const std::string path = CurrentPicturePath();
    const auto cached = App().m_DataSetImages.find(path);
    if (cached != App().m_DataSetImages.end()) {
      ShowPictureOn(FindActor(kPicture), cached->second);
    } else {
      DownloadDataSetImage(path);
    }
    FindActor(kWaitingBox)->DisableAllComponents();
  }

  // A failed picture is not cached, so choosing the group again retries.
  void DownloadDataSetImage(const std::string& path) {
    unsigned int texture = 0;
    if (!DownloadIntroPicture(path, texture)) {
      App().ShowMessage(kConnectionErrorMessage);
      return;
    }
    ShowPictureOn(FindActor(kPicture), static_cast<int>(texture));
    App().m_DataSetImages[path] = static_cast<int>(texture);
  }

  std::vector<OverlayText> GroupTitles() const {
    std::vector<OverlayText> texts;
    const int language = App().m_Language;
    if (language < 0 || language > 2) return texts;
    int tab = 0;
    for (const auto& [key, group] : App().m_GroupMap) {
      texts.push_back({group.m_Title.ForLanguage(language), m_TabOffset + m_TabX[tab], 0.75f * m_Extent.Y, true,
                       kWhite, FontId(kTitleSlot, language)});
      ++tab;
    }
    return texts;
  }

  int m_CurrentGroup = 0;
  int m_GroupCount = 0;
  float m_TabOffset = 0.0f;
  std::vector<float> m_TabX;
  WindowExtent m_Extent;
  CWaitingFrames m_Fetch;
};

REGISTER_GAME_STATE(RegisterInfoState, E_INFO_STATE, [] { return std::make_shared<CInfoState>(); });

}  // namespace
