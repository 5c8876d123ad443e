/*
 * Keeps the per-visit transition guard and the list of a screen's own sprites. Each Request call
 * sets the guard before asking the game state manager, so any later request in the same visit is
 * refused. BeginVisit clears the guard on the next entry.
 */
#include "screens/base/screen_base.h"

#include <algorithm>

#include "engine/game_state_manager.h"

void CScreenBase::BeginVisit() {
  m_TransitionRequested = 0;
  m_PopQueued = 0;
}

bool CScreenBase::RequestChange(GameStateID target) {
  if (m_TransitionRequested) return false;
  m_TransitionRequested = 1;
  CGameStateManager::GetInstance().ChangeState(target);
  return true;
}

bool CScreenBase::RequestPush(GameStateID target) {
  if (m_TransitionRequested) return false;
  m_TransitionRequested = 1;
  CGameStateManager::GetInstance().PushState(target);
  return true;
}

bool CScreenBase::RequestPop() {
  if (m_TransitionRequested || m_PopQueued) return false;
  m_TransitionRequested = 1;
  m_PopQueued = 1;
  CGameStateManager::GetInstance().QueuePopState();
  return true;
}

void CScreenBase::CreateOwnSprites(TableView<SpriteRow> table) {
  for (const ActorPtr& actor : CreateSpritesFromTable(App(), table)) Own(actor);
}

void CScreenBase::DestroyOwnSprite(const std::string& name) {
  // Only names this visit still owns are destroyed, so a second call for the same name does
  // nothing.
  const auto own = std::find(m_OwnSprites.begin(), m_OwnSprites.end(), name);
  if (own == m_OwnSprites.end()) return;
  m_OwnSprites.erase(own);
  DestroyScreenActor(App(), name);
}

void CScreenBase::DestroyOwnSprites() {
  for (auto name = m_OwnSprites.rbegin(); name != m_OwnSprites.rend(); ++name) DestroyScreenActor(App(), *name);
  m_OwnSprites.clear();
}

CWaitingFrames::Phase CWaitingFrames::NextFrame() {
  if (m_FramesLeft == 0) return Phase::kIdle;
  --m_FramesLeft;
  // Start sets the counter to 2. The first call leaves 1 and shows the waiting text, the second
  // leaves 0 and does the work, and later calls stay idle until Start runs again.
  return m_FramesLeft == 1 ? Phase::kShowWaiting : Phase::kWorkNow;
}
