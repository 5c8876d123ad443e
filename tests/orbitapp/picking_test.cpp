// Picking: the candidate drawn on top wins, its ring alone shows, and the
// add-to-watch-list button follows the choice.
#include <gtest/gtest.h>

#include "engine/mesh_component.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace orbit_test {
namespace {

// Each test starts with the centre as Planet0 and the stocks "1" to "4" as Planet1 to Planet4.
// They all stand at distance 5 and differ only in size, so picking is decided by size alone.
// Planet2 and Planet4 share the size 0.4 so that ties can be tested.
class Picking : public SarvaneTest {
 protected:
  void SetUp() override {
    SarvaneTest::SetUp();
    BuildFurniture();
    LoadDataSet({{"1", {u"Large", u"", u""}, 1.0f, 5.0f},
                 {"2", {u"Small", u"", u""}, 0.4f, 5.0f},
                 {"3", {u"Medium", u"", u""}, 0.6f, 5.0f},
                 {"4", {u"Twin", u"", u""}, 0.4f, 5.0f}});
    app->LayoutPlanets();
    // An open right panel lets the add-to-watch-list header show after a pick, as the case table
    // below relies on.
    app->m_RightPanelFolded = 0;
  }
  // Candidates go in in the order given, and that order reaches ResolvePick. The tie test depends
  // on it.
  void Click(std::initializer_list<int> planets) {
    for (int number : planets) app->m_PickCandidates.push_back(Planet(number));
    app->ResolvePick();
  }
  static ActorPtr Planet(int number) { return FindActor("Planet" + std::to_string(number)); }
  // The names come in m_PlanetList order, and only planets whose ARing sub-mesh is visible are
  // listed.
  std::vector<std::string> Rings() const {
    std::vector<std::string> shown;
    for (const ActorPtr& planet : app->m_PlanetList) {
      if (IsRingVisible(*planet->GetMesh())) shown.push_back(planet->GetName());
    }
    return shown;
  }
};

using Strings = std::vector<std::string>;

// Planet1 is selected with its ring shown before the click. Of the sizes 1.0, 0.4 and 0.6, Planet2
// at 0.4 is the smallest, so it wins. Resolving also hides the old ring, empties the candidate
// list and puts every m_PickPriority back to -1.
TEST_F(Picking, TheSmallestOfOverlappingPlanetsWinsAndAloneShowsItsRing) {
  Select(Planet(1));
  Click({1, 2, 3});
  EXPECT_EQ(app->m_SelectedPlanet, Planet(2));
  EXPECT_EQ(Rings(), Strings{"Planet2"});
  EXPECT_TRUE(app->m_PickCandidates.empty());
  for (const ActorPtr& planet : app->m_PlanetList) EXPECT_EQ(PlanetOf(planet)->m_PickPriority, -1);
  EXPECT_TRUE(Shown("AddWatchListHeader"));
}

// Planet4 and Planet2 tie at 0.4. Planet4 is pushed first and still wins, and it stands later in
// m_PlanetList.
TEST_F(Picking, OfEqualSizesTheLaterPlanetWins) {
  Click({4, 2});
  EXPECT_EQ(app->m_SelectedPlanet, Planet(4));
}

// The second ResolvePick runs with no candidates, so the selection from the first pick must
// survive it.
TEST_F(Picking, OneCandidateIsSelectedAndAnEmptyListDoesNothing) {
  Click({3});
  EXPECT_EQ(app->m_SelectedPlanet, Planet(3));
  EXPECT_EQ(Rings(), Strings{"Planet3"});
  app->ResolvePick();
  EXPECT_EQ(app->m_SelectedPlanet, Planet(3));
}

TEST_F(Picking, TheAddButtonFollowsTheSelection) {
  struct Case {
    const char* what;
    int planet;
    bool watched;
    int32_t right_folded;
    bool shown_before;
    bool shown_after;
  };
  // Planet 0 is the centre, the one entry with no code. The two folded cases show that a folded
  // panel keeps the header as it was before the click.
  const Case cases[] = {
      {"the centre is no stock", 0, false, 0, true, false},
      {"a watched stock cannot be added again", 2, true, 0, true, false},
      {"a stock shows it while the panel is open", 2, false, 0, false, true},
      {"a folded panel leaves it hidden", 2, false, 1, false, false},
      {"a folded panel leaves it shown", 2, false, 1, true, true},
  };
  for (const Case& c : cases) {
    app->m_WatchList.clear();
    // A watched case puts the clicked planet itself on the watch list. Only then can the header
    // have to hide for it.
    if (c.watched) app->m_WatchList.push_back(Planet(c.planet));
    app->m_RightPanelFolded = c.right_folded;
    const ActorPtr header = FindActor("AddWatchListHeader");
    if (c.shown_before) {
      header->EnableAllComponents();
    } else {
      header->DisableAllComponents();
    }
    Click({c.planet});
    EXPECT_EQ(Shown("AddWatchListHeader"), c.shown_after) << c.what;
  }
}

// Planet2 is passed twice. The process must abort with "Invalid priority". The threadsafe style
// runs the death test in a fresh run of the test binary.
TEST_F(Picking, ACandidateTwiceIsABrokenInvariantFoundBeforeSorting) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Click({2, 3, 2}), "Invalid priority");
}

}  // namespace
}  // namespace orbit_test
