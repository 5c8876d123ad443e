#pragma once
// The application object of the orbit tests with the main scene's furniture,
// a stand-in play screen underneath and a stand-in data-set switch; the
// category, market-data and import screens are the real ones, driven through
// the screen manager.
#include <map>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace market_test {

class MarketScreensTest : public orbit_test::SarvaneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Pushes the screen over the stand-in play screen and enters it.
  IGameState& Open(GameStateID id);
  // Runs the queued transitions, as the main loop does after an update.
  static void RunTransitions();
  static GameStatePtr Top();
  static bool OnTop(GameStateID id);
  static size_t StackSize();
  // How often the stand-in of that id was entered since SetUp.
  static int Entered(GameStateID id);

  void Click(const std::string& actor);
  void Send(int message_id);
  void HoldKey(int code);

  // The tick a row shows.
  static bool ShowsTicked(const std::string& actor);
  static bool Shown(const std::string& actor);
  static float YOf(const std::string& actor);
  static float HeightOf(const std::string& actor);

  // The current data set's categories, by id.
  void SetCategories(const std::map<std::u16string, std::u16string>& english_titles);
  // Groups of data sets (file names) in the table of contents, keyed so
  // that they keep the given order.
  void SetGroups(const std::vector<std::vector<std::u16string>>& groups);
  // Title tabs as the load screen and the import leave them.
  void SetTabs(const std::vector<std::u16string>& data_sets);
};

}  // namespace market_test
