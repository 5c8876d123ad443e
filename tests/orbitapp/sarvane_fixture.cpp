/*
 * SarvaneTest gives each test a fresh CSarvane with its start resources and a camera. LoadDataSet
 * then fills one data set, test.json, with a centre planet followed by the given stocks, each made
 * by AddTestPlanet. TearDown drops the app's own actor references, destroys every actor, unloads
 * fonts and resets the globals PlanetNameCounter and OrbitSpeedFactor. This keeps planet names and
 * orbit speeds the same from test to test.
 */
#include "tests/orbitapp/sarvane_fixture.h"

#include "engine/font_table.h"
#include "engine/mesh_component.h"
#include "engine/selection_component.h"
#include "engine/transform_component.h"
#include "orbitapp/sprites.h"
#include "tests/orbitapp/main_scene_furniture.h"

namespace orbit_test {


void SarvaneTest::SetUp() {
  app = std::make_shared<CSarvane>();
  app->LoadStartResources();
  app->CreateCamera();
}

// The lists and the selection that hold actors are emptied before DestroyAllActors. The counter is
// reset so that the next test's first planet is again Planet0.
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

// The sub-meshes are scaled to 0.8, 1 and 1.2 times the size. A size of 0.5, for example, gives
// 0.4, 0.5 and 0.6. The planet is placed at its distance on the x axis. A Code attribute is set
// only for a non-empty code, widening each char into a char16_t.
ActorPtr AddTestPlanet(CSarvane& app, const StockSpec& stock) {
  const ActorPtr actor = app.CreatePlanetActor();
  const PlanetPtr planet = actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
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

// The centre goes in first, with no code, size 0.2 and distance 0, so it becomes Planet0. The
// stocks follow as Planet1 onward.
void SarvaneTest::LoadDataSet(const std::vector<StockSpec>& stocks) {
  app->m_CurrentDataSet = u"test.json";
  app->m_CurrentTradingView = u"test.json";
  app->m_TradingViewMap[u"test.json"].m_StringTable[u"Code"] = {u"Code", u"代號", u"代号"};
  app->m_SarvaneStateMap[u"test.json"];
  app->m_SearchAttribute = u"Code";
  AddPlanet({"", {u"Centre", u"中", u"中"}, 0.2f, 0.0f});
  for (const StockSpec& stock : stocks) AddPlanet(stock);
}

void SarvaneTest::BuildFurniture() { BuildMainSceneFurniture(app); }

// Sets the selection and shows its ring directly, without going through ResolvePick.
void SarvaneTest::Select(const ActorPtr& planet) {
  app->m_SelectedPlanet = planet;
  planet->GetMesh()->ShowSubMesh("ARing");
}

// Counts an actor as shown when its geometry component is enabled.
bool SarvaneTest::Shown(const std::string& actor) {
  return FindActor(actor)->IsComponentEnabled(COMPONENT_GEOMETRY);
}

PlanetPtr SarvaneTest::PlanetOf(const ActorPtr& actor) {
  return actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
}

}  // namespace orbit_test
