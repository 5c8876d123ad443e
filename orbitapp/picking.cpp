/*
 * Chooses the selected planet among the candidates under a click by their draw order. ResolvePick
 * numbers each candidate with its owner's place in the 3-D render queue and stops the program when
 * no candidate is found or two share a place. It selects the one drawn last, hiding every
 * candidate's ring and showing the chosen one's. The add-to-watch-list header is disabled for a
 * planet with no stock code or one already watched, enabled otherwise while the right panel is
 * open. The candidates are cleared for the next click.
 */
#include <algorithm>
#include <vector>

#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "engine/render_queue.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "platform/fatal_check.h"
#include "webservice/constants.h"

namespace {

PlanetPtr PlanetOf(const ActorPtr& actor) { return actor->GetComponentAs<CPlanetComponent>(COMPONENT_PLANET); }

}  // namespace

bool ComparePickPriority(const ActorPtr& first, const ActorPtr& second) {
  // Lower values come earlier in the draw order.
  return PlanetOf(first)->m_PickPriority < PlanetOf(second)->m_PickPriority;
}

void CSarvane::ResolvePick() {
  if (m_PickCandidates.empty()) return;

  // Each candidate's place in the scene's draw order.
  size_t unplaced = m_PickCandidates.size();
  int position = 0;
  // The scan stops once every candidate has a place.
  for (const GeometryPtr& entry : CRenderQueue::GetInstance().List3D()) {
    if (unplaced == 0) break;
    const std::string& owner = entry->GetOwner()->GetName();
    for (const ActorPtr& candidate : m_PickCandidates) {
      // Candidates match queue entries by actor name.
      if (candidate->GetName() != owner) continue;
      PlanetOf(candidate)->m_PickPriority = position;
      --unplaced;
    }
    ++position;
  }
  // Stops the program when no candidate appears in the queue at all.
  if (unplaced == m_PickCandidates.size()) platform::FatalCheck("Invalid Compares");

  const std::string ring(Constants::SUBMESH_ARING);
  if (m_PickCandidates.size() == 1) {
    PlanetOf(m_PickCandidates.front())->m_PickPriority = -1;
    m_SelectedPlanet = m_PickCandidates.front();
  } else {
    // Every candidate has a place of its own; equal places would make the
    // order undefined, so they are caught before the sort.
    std::vector<int> priorities;
    for (const ActorPtr& candidate : m_PickCandidates) priorities.push_back(PlanetOf(candidate)->m_PickPriority);
    std::sort(priorities.begin(), priorities.end());
    if (std::adjacent_find(priorities.begin(), priorities.end()) != priorities.end()) {
      platform::FatalCheck("Invalid priority");
    }
    m_PickCandidates.sort(ComparePickPriority);
    for (const ActorPtr& candidate : m_PickCandidates) {
      candidate->GetMesh()->HideSubMesh(ring);
      PlanetOf(candidate)->m_PickPriority = -1;
    }
    // After the ascending sort the last candidate is the one drawn last, on top.
    m_SelectedPlanet = m_PickCandidates.back();
  }

  const ActorPtr header = FindActor("AddWatchListHeader");
  const bool watched = std::any_of(m_WatchList.begin(), m_WatchList.end(), [this](const ActorPtr& entry) {
    return entry && entry->GetName() == m_SelectedPlanet->GetName();
  });
  // While the right panel is folded the header is left as it is.
  if (PlanetOf(m_SelectedPlanet)->m_StockCode.empty() || watched) {
    header->DisableAllComponents();
  } else if (m_RightPanelFolded == 0) {
    header->EnableAllComponents();
  }
  m_SelectedPlanet->GetMesh()->ShowSubMesh(ring);
  m_PickCandidates.clear();
}
