/*
 * Checks the screen stack of CGameStateManager using recording screens that log their Enter, Exit,
 * Pause and Resume calls to g_log. Push, change and pop requests are only queued; ProcessActions
 * then runs them in order. Each completed request publishes E_GAMESTATE_CHANGED, which a listener
 * logs as "changed". The screens are registered once per suite, and every test starts from the
 * stack [Base].
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_state_manager.h"
#include "engine/message_ids.h"

namespace {

std::vector<std::string> g_log;

// A screen that records its life; "Chain" also requests a change in its Enter.
class RecordingScreen : public IGameState {
 public:
  explicit RecordingScreen(std::string name, int change_on_enter = -1)
      : m_Name(std::move(name)), m_ChangeOnEnter(change_on_enter) {}
  void Pause() override { g_log.push_back(m_Name + ".Pause"); }
  void Resume() override { g_log.push_back(m_Name + ".Resume"); }
  void Update(float) override {}
  void Enter() override {
    g_log.push_back(m_Name + ".Enter");
    // The request joins the queue the manager is already processing, so it runs in the same pass.
    if (m_ChangeOnEnter >= 0) CGameStateManager::GetInstance().ChangeState(static_cast<GameStateID>(m_ChangeOnEnter));
  }
  void Exit() override { g_log.push_back(m_Name + ".Exit"); }

 private:
  std::string m_Name;
  int m_ChangeOnEnter;
};

// Game state ids reused as test screens; kUnregistered has no REGISTER_GAME_STATE entry.
constexpr GameStateID kBase = E_INFO_STATE;
constexpr GameStateID kA = E_HELP_STATE;
constexpr GameStateID kB = E_SPLASH_STATE;
constexpr GameStateID kC = E_LOAD_STATE;
constexpr GameStateID kChain = E_PLAY_STATE;  // enters, then changes to kA
constexpr GameStateID kUnregistered = E_AD_BOX_STATE;

REGISTER_GAME_STATE(RegisterBase, kBase, [] { return std::make_shared<RecordingScreen>("Base"); });
REGISTER_GAME_STATE(RegisterA, kA, [] { return std::make_shared<RecordingScreen>("A"); });
REGISTER_GAME_STATE(RegisterB, kB, [] { return std::make_shared<RecordingScreen>("B"); });
REGISTER_GAME_STATE(RegisterC, kC, [] { return std::make_shared<RecordingScreen>("C"); });
REGISTER_GAME_STATE(RegisterChain, kChain, [] { return std::make_shared<RecordingScreen>("Chain", kA); });

struct RecordingAction : IAction {
  void Execute(float, const std::shared_ptr<CIntParameter>&) override {}
};

struct ChangeListener {
  void OnChanged(MessagePtr) { g_log.push_back("changed"); }
};

class ScreenStack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto& manager = CGameStateManager::GetInstance();
    for (GameStateID id : {kBase, kA, kB, kC, kChain}) manager.AddGameState(id);
    // The subscription holds the only reference to the listener, which keeps it alive for the
    // whole suite.
    Subscribe(manager, E_GAMESTATE_CHANGED, std::make_shared<ChangeListener>(), &ChangeListener::OnChanged);
  }
  // Every test starts from the stack [Base] with an empty log.
  void SetUp() override {
    manager.ChangeState(kBase);
    Run();
    g_log.clear();
  }
  void Run() { manager.ProcessActions(0); }
  CGameStateManager& manager = CGameStateManager::GetInstance();
};

TEST_F(ScreenStack, ChangeExitsEveryStackedScreenFromTheTop) {
  manager.PushState(kA);
  manager.PushState(kB);
  Run();
  g_log.clear();
  manager.ChangeState(kC);
  Run();
  // The screens below the top leave too, top first, before the new screen enters; a single change
  // message follows.
  EXPECT_EQ(g_log, (std::vector<std::string>{"B.Exit", "A.Exit", "Base.Exit", "C.Enter", "changed"}));
  EXPECT_EQ(manager.Stack().size(), 1u);
}

TEST_F(ScreenStack, PushPausesAndPopResumes) {
  manager.PushState(kA);
  Run();
  // The screen below is paused, not exited.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Base.Pause", "A.Enter", "changed"}));
  g_log.clear();
  manager.QueuePopState();
  Run();
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.Exit", "Base.Resume", "changed"}));
}

TEST_F(ScreenStack, QueuedRequestsRunInOrderWithTheirOwnTargets) {
  // Nothing happens before the queue runs.
  manager.ChangeState(kA);
  manager.ChangeState(kB);
  // Requests are only queued until Run.
  EXPECT_TRUE(g_log.empty());
  Run();
  // Each request uses its own target and finishes with its change message before the next one
  // starts.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Base.Exit", "A.Enter", "changed", "A.Exit", "B.Enter", "changed"}));
  g_log.clear();
  manager.PushState(kC);
  manager.QueuePopState();
  Run();
  EXPECT_EQ(g_log, (std::vector<std::string>{"B.Pause", "C.Enter", "changed", "C.Exit", "B.Resume", "changed"}));
}

TEST_F(ScreenStack, ChangeRequestedByEnterRunsInTheSamePass) {
  manager.ChangeState(kChain);
  Run();
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"Base.Exit", "Chain.Enter", "changed", "Chain.Exit", "A.Enter", "changed"}));
  // The chained change ran within the same Run, leaving nothing queued.
  EXPECT_FALSE(manager.HasQueuedActions());
}

TEST_F(ScreenStack, FatalChecks) {
  // With only Base on the stack, a pop dies.
  EXPECT_DEATH(
      {
        manager.QueuePopState();
        Run();
      },
      "No GameStates");
  EXPECT_DEATH(
      {
        manager.PushState(kUnregistered);
        Run();
      },
      "GameState not found");
  // Push and change report an unregistered target with different messages.
  EXPECT_DEATH(
      {
        manager.ChangeState(kUnregistered);
        Run();
      },
      "Invalid GameState");
  EXPECT_DEATH(manager.AddGameState(kA), "Duplicate GameState");
  // A state that has no registration entry cannot be added.
  EXPECT_DEATH(manager.AddGameState(kUnregistered), "Invalid RegEntry");
  EXPECT_DEATH(manager.QueueAction(std::make_shared<RecordingAction>()), "Action not found");
  // A push or change action taken from the manager and queued directly has no target set.
  for (int key : {ACTION_PUSH_STATE, ACTION_CHANGE_STATE}) {
    EXPECT_DEATH(
        {
          manager.QueueAction(manager.GetAction(key));
          Run();
        },
        "Push or change queued without a target screen")
        << key;
  }
  // GetCurrentState dies on an empty stack.
  EXPECT_DEATH(
      {
        manager.Stack().clear();
        manager.GetCurrentState();
      },
      "No current GameState");
}

}  // namespace
