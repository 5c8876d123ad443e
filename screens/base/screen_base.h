#pragma once
#include <cstdint>
#include "screens/base/table_view.h"
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "orbitapp/sarvane.h"
#include "screens/base/sprite_table.h"

// The base of every screen: the application object, the once-per-visit
// transition guard, and the sprites a visit owns (made from a table in Enter,
// destroyed with their subscriptions in Exit, after the screen's own exit).
class CScreenBase : public IGameState {
 public:
  void Update(float dt) override { DefaultUpdate(dt); }
  // Every visit starts with a cleared transition guard, then the screen's own entry.
  void Enter() final {
    BeginVisit();
    OnEnter();
  }
  void Exit() final {
    OnExit();
    DestroyOwnSprites();
  }

 protected:
  CSarvane& App() const { return *ToSarvane(m_Application); }

  // What a screen builds and resets on entering, after the guard is cleared.
  virtual void OnEnter() {}
  // What a screen undoes on leaving, while its own sprites still exist.
  virtual void OnExit() {}
  // A screen requests at most one transition per visit: these do nothing once
  // one was requested, and say whether they requested it.
  bool RequestChange(GameStateID target);
  bool RequestPush(GameStateID target);
  bool RequestPop();

  // Creates the table's sprites as this visit's own; Exit destroys them.
  void CreateOwnSprites(TableView<SpriteRow> table);
  // Makes an actor this visit created its own.
  void Own(const ActorPtr& actor) { m_OwnSprites.push_back(actor->GetName()); }
  // Destroys an own sprite before Exit; nothing when it went so earlier.
  void DestroyOwnSprite(const std::string& name);

  uint8_t m_TransitionRequested = 0;
  uint8_t m_PopQueued = 0;

 private:
  void BeginVisit();
  // Destroys this visit's own sprites, the last made first. Nobody else
  // destroys them: one already gone is fatal ("Actor not found").
  void DestroyOwnSprites();

  std::vector<std::string> m_OwnSprites;
};

// The counter of a screen with one long request: Enter starts it, the next
// Render draws the waiting text, the Render after it does the blocking work.
class CWaitingFrames {
 public:
  enum class Phase { kIdle, kShowWaiting, kWorkNow };

  void Start() { m_FramesLeft = 2; }
  void Stop() { m_FramesLeft = 0; }
  bool Waiting() const { return m_FramesLeft > 0; }
  // Called once per Render: what this frame does.
  Phase NextFrame();

 private:
  int m_FramesLeft = 0;
};
