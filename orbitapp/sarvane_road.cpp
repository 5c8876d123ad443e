/*
 * Turns server answers into application state. Login and CheckVersion wrap the logon and version
 * requests, ParseToc and ReadDataSetDocument hand the text to their readers, and CustomParse turns
 * checked data-set content into planets. CheckVersion copies the version record back into the
 * fields, asks the user when an update is offered or required, and ends the program for a required
 * or accepted update. CustomParse stores the header and gives each stock a new planet through
 * FillPlanet, which moves the stock's texts into the planet component and sets the scale, the
 * colours and the start position.
 */
#include "engine/application_manager.h"
#include "engine/math/math_utils.h"
#include "engine/mesh_component.h"
#include "engine/transform_component.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "platform/window.h"
#include "webservice/constants.h"
#include "webservice/logon.h"
#include "webservice/toc_reader.h"
#include "webservice/update_dialog.h"
#include "webservice/version_check.h"

namespace {

// The core, crust and selection ring sub-meshes of a planet mesh; FillPlanet scales all three from
// one size.
const std::string kCore(Constants::SUBMESH_ZINNER);
const std::string kCrust(Constants::SUBMESH_DEFAULT);
const std::string kRing(Constants::SUBMESH_ARING);

void SetColour(CMeshComponent& mesh, const std::string& colour, const std::string& sub_mesh) {
  // An empty colour text leaves the sub-mesh's current colour; a colour that is given is set with
  // alpha 255.
  if (colour.empty()) return;
  const RgbColour rgb = ParseHexColour(colour);
  mesh.SetSubMeshColour(rgb.red, rgb.green, rgb.blue, 255, sub_mesh);
}

// A stock's values on a new planet, its texts moved there; what the stock does
// not give keeps the planet's defaults (size 0 with unit quads, white, at the
// origin, at rest).
void FillPlanet(const ActorPtr& planet, StockValues&& stock) {
  const auto values = planet->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET);
  values->m_EnglishName = std::move(stock.m_Names.m_English);
  values->m_TraditionalName = std::move(stock.m_Names.m_TChinese);
  values->m_SimplifiedName = std::move(stock.m_Names.m_SChinese);
  values->m_StockCode = std::move(stock.m_StockCode);
  values->m_Categories = std::move(stock.m_Categories);
  values->m_Attributes = std::move(stock.m_Attributes);
  values->m_fAngularSpeed = stock.m_AngularSpeed;
  CMeshComponent& mesh = *planet->GetMesh();
  // Without a size, m_fSize stays 0 and the sub-meshes keep their scale. For example, size 2 gives
  // a crust of 2, a ring of 2.4 around it and a core of 1.6 inside it.
  if (stock.m_Size) {
    const float s = *stock.m_Size;
    values->m_fSize = s;
    mesh.SetScale(s, s, s, kCrust);
    mesh.SetScale(1.2f * s, 1.2f * s, 1.2f * s, kRing);
    mesh.SetScale(0.8f * s, 0.8f * s, 0.8f * s, kCore);
  }
  SetColour(mesh, stock.m_CoreColour, kCore);
  SetColour(mesh, stock.m_CrustColour, kCrust);
  // With y and z at 0, the radius that CPlanetComponent::Update computes from the position equals
  // the stock's distance.
  planet->GetTransform()->SetPosition(stock.m_Distance, 0.0f, 0.0f);
}

}  // namespace

bool CSarvane::Login() { return RequestLogon(); }

bool CSarvane::CheckVersion() {
  // RequestVersionRecord fills the record in place, and the fields are then copied back from it.
  VersionRecord record{m_SupportedVersion, m_LatestVersion, m_UpdateUrl, m_UnsupportedMessage};
  RequestVersionRecord(record);
  m_SupportedVersion = record.m_SupportedVersion;
  m_LatestVersion = record.m_LatestVersion;
  m_UpdateUrl = record.m_UpdateUrl;
  m_UnsupportedMessage = record.m_UnsupportedMessage;

  const UpdateDecision decision = DecideUpdate(record);
  if (decision == UpdateDecision::kNone) return true;
  platform::IWindow* window = CApplicationManager::GetInstance().GetWindow();
  // The window stays hidden while the dialog is up; only a declined offer raises it again, because
  // every other path quits.
  if (window) window->Hide();
  const bool accepted = AskUpdateDialog(UpdateDialogTextsFor(decision, record, m_Language));
  // kNone has already returned true without a dialog. A declined kOffer returns true here; an
  // accepted offer, or any other decision, opens the address and quits.
  if (decision == UpdateDecision::kOffer && !accepted) {
    if (window) window->Raise();
    return true;
  }
  // The address goes to the browser only when it is http or https; the
  // program ends in order either way.
  OpenUpdateAddress(m_UpdateUrl);
  platform::PostQuitMessage();
  return false;
}

std::optional<std::u16string> CSarvane::ParseToc(const TrimmedText& answer) {
  return ReadTableOfContents(answer, m_GroupMap);
}

std::optional<DataSetContent> CSarvane::ReadDataSetDocument(const std::u16string& text) const {
  return ReadDataSetText(text, m_CurrentTradingView);
}

void CSarvane::CustomParse(DataSetContent content) {
  // Content without a header leaves any earlier header for this trading view in m_TradingViewMap.
  if (content.m_Header) m_TradingViewMap[m_CurrentTradingView] = std::move(*content.m_Header);
  for (StockValues& stock : content.m_Planets) FillPlanet(CreatePlanetActor(), std::move(stock));
}
