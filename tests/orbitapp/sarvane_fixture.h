#pragma once
// A fresh application object per test in the program's window (opened once
// per test program), with its camera, the screen furniture the operations
// look up, and planets built the way the data-set reader builds them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/actor.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"

namespace orbit_test {

struct StockSpec {
  std::string code;     // empty for the centre
  LocalizedText names;  // English, Traditional, Simplified
  float size = 0.5f;
  float distance = 0.0f;
};

// A planet of the application as the reader leaves it: size, distance on x,
// the code as attribute "Code" (the string table's "Code" entry names it).
ActorPtr AddTestPlanet(CSarvane& app, const StockSpec& stock);

class SarvaneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ActorPtr AddPlanet(const StockSpec& stock) { return AddTestPlanet(*app, stock); }
  // The centre "Planet0" and one planet per stock, in a current data set
  // "test.json" with a saved view.
  void LoadDataSet(const std::vector<StockSpec>& stocks);
  // Every actor of the panels, the message box, the logo and the bottom bar,
  // as untextured sprites; buttons get a selection component.
  void BuildFurniture();
  // Selects the planet as picking does: its ring shown.
  void Select(const ActorPtr& planet);

  static bool Shown(const std::string& actor);
  static PlanetPtr PlanetOf(const ActorPtr& actor);

  std::shared_ptr<CSarvane> app;
};

}  // namespace orbit_test
