/*
 * Builds the top bar, bottom bar, commentary logo and message box of the main scene from constant
 * sprite tables. Each table row is turned into an actor by CreateSpritesFromTable or
 * CreateSpriteFromRow, with positions given either in world units (World) or as multiples of the
 * window extent (OfX, OfY). The top bar also adds one title tab for the current data set and
 * registers that data set's tick in both check-state maps. The bottom bar calls SetupBottomBar
 * between creating its picture and creating its click areas.
 */
#include "engine/mesh_component.h"
#include "orbitapp/data_set_tabs.h"
#include "platform/unicode.h"
#include "screens/base/sprite_table.h"
#include "screens/logon/main_scene_builders.h"

namespace {

// Picture rows, the logo button, the selectable search box and the information and help buttons,
// all on Sheet.png; rectangles give two corners of the picture in the atlas.
const SpriteRow kTopBar[] = {
    {"TopBar1", World(0), OfY(0.95f), 27.961f, 1.4523f, "Sheet.png", {30, 1248, 1070, 1303}, 2, SPRITE_PICTURE},
    {"Logo", OfX(-0.05f), OfY(0.95f), 2.7337f, 0.9633f, "Sheet.png", {1370, 1386, 1475, 1423}, 2, SPRITE_BUTTON},
    {"TopBar2", World(0), OfY(0.835f), 26.962f, 1.4397f, "Sheet.png", {25, 1638, 1055, 1693}, 2, SPRITE_PICTURE},
    {"TopBar3", World(0), OfY(0.7f), 27.954f, 1.8431f, "Sheet.png", {30, 1633, 1070, 1693}, 2, SPRITE_PICTURE},
    {"Search", OfX(0.8f), OfY(0.95f), 4.942f, 0.82799f, "Sheet.png", {0, 253, 191, 285}, 2,
     SPRITE_SELECTABLE | SPRITE_BOX},
    {"SearchIcon", OfX(0.65f), OfY(0.95f), 0.4477f, 0.3979f, "Sheet.png", {1002, 1560, 1020, 1576}, 2,
     SPRITE_PICTURE},
    {"Info", OfX(-0.775f), OfY(0.95f), 0.76f, 0.76f, "Sheet.png", {735, 1779, 765, 1809}, 2, SPRITE_SELECTABLE},
    {"Help", OfX(-0.9725f), OfY(0.95f), 0.76f, 0.76f, "Sheet.png", {735, 1738, 765, 1768}, 2, SPRITE_SELECTABLE},
};

// The look of the tab of the data set on show.
constexpr SpriteRow kTitleTab = {"", OfX(-0.825f), OfY(0.835f), 4.3461f, 0.9515f, "Sheet.png", {0, 301, 169, 338},
                                  2, SPRITE_SELECTABLE | SPRITE_BOX};

// Unlike the rest of the bar, this picture comes from Sheet3.png.
const SpriteRow kBottomBarPicture[] = {
    {"BottomBar", World(0), OfY(-0.9f), 26.809f, 1.885f, "Sheet3.png", {0, 1976, 1024, 2048}, 3, SPRITE_PICTURE},
};

// Click areas over the captions of the bar's picture, and the fold arrow.
constexpr unsigned kClickArea = SPRITE_BUTTON | SPRITE_UNDRAWN;
// Listed in this order, not in order of X: Controls stands at -0.45, left of Categories at -0.07.
const SpriteRow kBottomButtons[] = {
    {"Update", OfX(-0.8f), OfY(-0.9f), 2.6286f, 1.4458f, "Sheet.png", {5, 1968, 105, 2023}, 2, kClickArea},
    {"Categories", OfX(-0.07f), OfY(-0.9f), 2.6286f, 1.4458f, "Sheet.png", {100, 1968, 200, 2023}, 2, kClickArea},
    {"Import", OfX(0.4f), OfY(-0.9f), 3.2234f, 1.3637f, "Sheet.png", {220, 1968, 350, 2023}, 2, kClickArea},
    {"Controls", OfX(-0.45f), OfY(-0.9f), 2.6286f, 1.4458f, "Sheet.png", {350, 1968, 450, 2023}, 2, kClickArea},
    {"Close", OfX(0.8f), OfY(-0.9f), 3.1817f, 1.4583f, "Sheet.png", {450, 1968, 570, 2023}, 2, kClickArea},
    {"BottomPanelArrow", OfX(0.99f), OfY(-0.9f), 0.531651f, 1.462079f, "Sheet.png", {620, 1908, 640, 1963}, 2,
     SPRITE_BUTTON},
};

// Built hidden; its mesh is given the whole picture's UV after creation in BuildCommentaryLogo, so
// the atlas rectangle here is not what it shows.
const SpriteRow kCommentLogo = {"CommentLogo", OfX(-0.85f), OfY(0.7f), 3.625f, 1.6f, "Sheet.png", {0, 0, 0, 0}, 2,
                                 SPRITE_HIDDEN};

// Both start hidden; the OK button sits 0.6 world units below the box's centre.
const SpriteRow kMessageBox[] = {
    {"MessageBox", World(0), World(0), 7.1f, 2.5f, "Sheet.png", {1220, 1883, 1510, 2023}, 2, SPRITE_HIDDEN},
    {"OKBtn", World(0.1f), World(-0.6f), 6.8f, 1.0f, "Sheet.png", {1190, 1803, 1325, 1848}, 2,
     SPRITE_SELECTABLE | SPRITE_BOX | SPRITE_HIDDEN},
};

}  // namespace

void BuildTopBar(CSarvane& app) {
  CreateSpritesFromTable(app, kTopBar);
  SpriteRow tab = kTitleTab;
  // The tab's actor name is kept apart from every other actor's; the ticks
  // keep the narrowed data-set name as their key.
  const std::string actor_name = DataSetTabActor(app.m_CurrentDataSet);
  // tab.name points into actor_name's buffer, so actor_name must stay alive until
  // CreateSpriteFromRow returns, which it does as a local declared above.
  tab.name = actor_name.c_str();
  // The tab actor and the data-set name are pushed together, so entry i of m_DataSetTabs and entry
  // i of m_DataSetNames belong to the same data set.
  app.m_DataSetTabs.push_back(CreateSpriteFromRow(app, tab, MeasureWindowExtent()));
  app.m_DataSetNames.push_back(app.m_CurrentDataSet);
  // The "dup" prefix is what the category dialog's IsOthersKey uses to keep these keys out of its
  // category keys.
  const std::string tick = "dup" + platform::NarrowLowBytes(app.m_CurrentDataSet);
  // Setting both the current and the applied state to 1 makes the shown data set start ticked and
  // already applied.
  app.m_CheckStates[tick] = 1;
  app.m_AppliedCheckStates[tick] = 1;
}

void BuildBottomBar(CSarvane& app) {
  CreateSpritesFromTable(app, kBottomBarPicture);
  // Runs after the bar's picture exists and before its click areas are made.
  app.SetupBottomBar();
  CreateSpritesFromTable(app, kBottomButtons);
}

void BuildCommentaryLogo(CSarvane& app) {
  const ActorPtr logo = CreateSpriteFromRow(app, kCommentLogo, MeasureWindowExtent());
  // A logo texture fills the whole quad.
  logo->GetMesh()->SetWholePictureUV("Default");
  // m_CommentaryBanner must be set before this is called; it is dereferenced without a check.
  CommentaryBanner& banner = *app.m_CommentaryBanner;
  banner.FetchCompanyInfo();
  banner.Update();
  banner.DownloadLogos();
  // The language is set after the logos are fetched and before ShowLogo, the last call.
  banner.m_Language = app.m_Language;
  banner.ShowLogo();
}

void BuildMessageBox(CSarvane& app) { CreateSpritesFromTable(app, kMessageBox); }
