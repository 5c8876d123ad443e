#include "tests/orbitapp/sarvane_fixture.h"

#include "engine/font_table.h"
#include "engine/mesh_component.h"
#include "engine/selection_component.h"
#include "engine/transform_component.h"
#include "orbitapp/sprites.h"

namespace orbit_test {

namespace {

const char* const kFurniture[] = {
    "Header0", "Header1", "Header2", "Header3", "Header4", "Header5", "LeftMainWindow", "RedCore", "YellowCore",
    "GreenCore", "RedCrust", "GreenCrust", "SmallestPlanet", "LargestPlanet", "ClockWise", "AntiClockWise",
    "SizeSlider", "DistanceSlider", "SpeedSlider", "SizeSliderBg", "DistanceSliderBg", "SpeedSliderBg",
    "RightUpperWindow", "RightLowerWindow", "StockDetailsHeader", "LastUpdateHeader", "WatchListHeader",
    "AddWatchListHeader", "MoreDetailsHeader", "WatchedPlanet0", "WatchedPlanet1", "WatchedPlanet2",
    "WatchedDeleteBtn0", "WatchedDeleteBtn1", "WatchedDeleteBtn2", "WatchItemCover", "AdBoxItem", "BottomBar",
    "Close", "Controls", "Import", "Categories", "Update", "MessageBox", "OKBtn", "Logo", "TopBar3"};
const char* const kArrows[] = {"LeftPanelArrow", "RightPanelArrow", "BottomPanelArrow"};

}  // namespace

void SarvaneTest::SetUp() {
  app = std::make_shared<CSarvane>();
  app->CreateCamera();
}

void SarvaneTest::TearDown() {
  app->m_PlanetList.clear();
  app->m_WatchList.clear();
  app->m_SelectedPlanet.reset();
  DestroyAllActors();
  UnloadFonts();
  app.reset();
  PlanetNameCounter = 0;
  OrbitSpeedFactor = 0.5f;
}

ActorPtr SarvaneTest::AddPlanet(const StockSpec& stock) {
  const ActorPtr actor = app->CreatePlanetActor();
  const PlanetPtr planet = PlanetOf(actor);
  planet->m_StockCode = stock.code;
  planet->m_EnglishName = stock.names.m_English;
  planet->m_TraditionalName = stock.names.m_TChinese;
  planet->m_SimplifiedName = stock.names.m_SChinese;
  planet->m_fSize = stock.size;
  if (!stock.code.empty()) planet->m_Attributes[u"Code"] = std::u16string(stock.code.begin(), stock.code.end());
  const auto& mesh = actor->GetMesh();
  mesh->SetScale(0.8f * stock.size, 0.8f * stock.size, 1, "ZInner");
  mesh->SetScale(stock.size, stock.size, 1, "Default");
  mesh->SetScale(1.2f * stock.size, 1.2f * stock.size, 1, "ARing");
  actor->GetTransform()->SetPosition(stock.distance, 0, 0);
  return actor;
}

void SarvaneTest::LoadDataSet(const std::vector<StockSpec>& stocks) {
  app->m_CurrentDataSet = u"test.json";
  app->m_CurrentTradingView = u"test.json";
  app->m_TradingViewMap[u"test.json"].m_StringTable[u"Code"] = {u"Code", u"代號", u"代号"};
  app->m_SarvaneStateMap[u"test.json"];
  app->m_SearchAttribute = u"Code";
  AddPlanet({"", {u"Centre", u"中", u"中"}, 0.2f, 0.0f});
  for (const StockSpec& stock : stocks) AddPlanet(stock);
}

void SarvaneTest::BuildFurniture() {
  for (const char* name : kFurniture) {
    const ActorPtr sprite = CreateSpriteActor(name, 0, 0, 1, 1, "", {0, 0, 0, 0}, 0);
    MakeSelectable(sprite, app);
  }
  for (const char* name : kArrows) CreateSpriteActor(name, 5, 3, 1, 1, "Sheet.png", {0, 0, 14, 36}, 2);
}

void SarvaneTest::Select(const ActorPtr& planet) {
  app->m_SelectedPlanet = planet;
  planet->GetMesh()->ShowSubMesh("ARing");
}

bool SarvaneTest::Shown(const std::string& actor) {
  return FindActor(actor)->IsComponentEnabled(COMPONENT_GEOMETRY);
}

PlanetPtr SarvaneTest::PlanetOf(const ActorPtr& actor) {
  return actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
}

}  // namespace orbit_test
