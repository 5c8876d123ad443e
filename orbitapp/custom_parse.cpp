/*
 * Turns a read data-set document into planets in the scene. CustomParse keeps the document's
 * header, when it has one, under m_CurrentTradingView. It then makes one planet actor per stock
 * and hands each to FillPlanet. FillPlanet copies the stock's names, code, categories, attributes
 * and speed into the planet component, and sets the mesh's scale, colours and position.
 */
#include "engine/math/math_utils.h"
#include "engine/mesh_component.h"
#include "engine/transform_component.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "webservice/constants.h"

namespace {

const std::string kCore(Constants::SUBMESH_ZINNER);
const std::string kCrust(Constants::SUBMESH_DEFAULT);
const std::string kRing(Constants::SUBMESH_ARING);

// An empty colour leaves the sub-mesh's default colour alone. A parsed colour is always set fully
// opaque (alpha 255).
void SetColour(CMeshComponent& mesh, const std::string& colour, const std::string& sub_mesh) {
  if (colour.empty()) return;
  const RgbColour rgb = ParseHexColour(colour);
  mesh.SetSubMeshColour(rgb.red, rgb.green, rgb.blue, 255, sub_mesh);
}

// A stock's values on a new planet; what the stock does not give keeps the
// planet's defaults (size 0 with unit quads, white, at the origin, at rest).
void FillPlanet(const ActorPtr& planet, const StockValues& stock) {
  const auto values = planet->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
  values->m_EnglishName = stock.m_Names.m_English;
  values->m_TraditionalName = stock.m_Names.m_TChinese;
  values->m_SimplifiedName = stock.m_Names.m_SChinese;
  values->m_StockCode = stock.m_StockCode;
  values->m_Categories = stock.m_Categories;
  values->m_Attributes = stock.m_Attributes;
  values->m_fAngularSpeed = stock.m_AngularSpeed;
  CMeshComponent& mesh = *planet->GetMesh();
  // Without a size, the mesh keeps its default scales. With one, the crust takes the size, the
  // ring 1.2 times it and the core 0.8 times it: size 10 gives crust 10, ring 12, core 8.
  if (stock.m_Size) {
    const float s = *stock.m_Size;
    values->m_fSize = s;
    mesh.SetScale(s, s, s, kCrust);
    mesh.SetScale(1.2f * s, 1.2f * s, 1.2f * s, kRing);
    mesh.SetScale(0.8f * s, 0.8f * s, 0.8f * s, kCore);
  }
  SetColour(mesh, stock.m_CoreColour, kCore);
  SetColour(mesh, stock.m_CrustColour, kCrust);
  // The distance is laid along x only, so every new planet starts on the positive x axis.
  planet->GetTransform()->SetPosition(stock.m_Distance, 0.0f, 0.0f);
}

}  // namespace

void CSarvane::CustomParse(const DataSetContent& content) {
  // The header goes under m_CurrentTradingView, so every caller sets that name before calling
  // this.
  if (content.m_Header) m_TradingViewMap[m_CurrentTradingView] = *content.m_Header;
  for (const StockValues& stock : content.m_Planets) FillPlanet(CreatePlanetActor(), stock);
}
