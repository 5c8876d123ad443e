/*
 * Records the clock at entry and pops itself once more than kPauseMs have passed on it; until then
 * it draws only the 3-D scene and the overlay texts.
 */
#include "screens/logon/empty_state.h"

#include "engine/render_queue.h"

void CEmptyState::OnEnter() {
  m_EnteredAt = m_Clock();
}

void CEmptyState::Update(float) {
  if (static_cast<float>(m_Clock() - m_EnteredAt) > kPauseMs) RequestPop();
}

void CEmptyState::Render() {
  CRenderQueue::GetInstance().Render3D();
  App().DrawOverlayTexts();
}

REGISTER_GAME_STATE(RegisterEmptyState, E_EMPTY_STATE, [] { return std::make_shared<CEmptyState>(); });
