#pragma once
// The application object of the orbit tests with the main scene's actors the
// watch screens use, planets of a data set of the demo service's market, and
// that service logged on; screens are created and driven directly.
#include <memory>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "tests/orbitapp/sarvane_fixture.h"
#include "tests/webservice/demo_service_process.h"

namespace browse_test {

class WatchScreensTest : public orbit_test::SarvaneTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Pushes the screen of that id over an inert screen, through the screen
  // manager; the transitions it queues run with RunTransitions.
  IGameState& Open(GameStateID id);
  // Pushes it over the screen on top.
  IGameState& Push(GameStateID id);
  // Runs the queued transitions; the top screen becomes screen_.
  void RunTransitions();
  // Leaves every screen (the one opened exits).
  void Close();
  void Click(const std::string& actor);
  void Key(int code);
  // The planet of the n-th stock (from 1; "Planet0" is the centre).
  ActorPtr Planet(int n) const;
  std::string CodeOf(int n) const;
  std::vector<std::string> Entries() const;
  static bool TransitionQueued();
  // Whether the screen of that id is the top screen.
  static bool OnTopIs(GameStateID id);

  static inline std::unique_ptr<DemoServiceProcess> service_;
  GameStatePtr screen_;  // the top screen
};

}  // namespace browse_test
