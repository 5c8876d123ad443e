// Planet filters: the visibility rule, the colour and category bits, and the
// seven filter buttons.
#include <gtest/gtest.h>

#include <functional>

#include "engine/geometry_component.h"
#include "engine/mesh_component.h"
#include "engine/texture_manager.h"
#include "engine/transform_component.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace orbit_test {
namespace {

struct Rgb {
  uint8_t r, g, b;
};
constexpr Rgb kRed{230, 20, 20}, kYellow{230, 230, 20}, kGreen{20, 230, 20}, kWhite{255, 255, 255};

// Per-planet settings that Load applies. Aggregate order matters: {kWhite, kWhite, {}} gives a
// planet no category, a fourth value sets the angular speed, a fifth the size and a sixth the
// orbit radius. Unset fields keep white layers, the single category "A", speed 1, size 0.5 and
// radius 5.
struct FilterStock {
  Rgb core = kWhite;
  Rgb crust = kWhite;
  std::vector<std::string> categories = {"A"};
  float speed = 1.0f;
  float size = 0.5f;
  float radius = 5.0f;
};

class Filters : public SarvaneTest {
 protected:
  void SetUp() override {
    SarvaneTest::SetUp();
    BuildFurniture();
  }
  // The centre and one planet per stock, laid out at their radii with their
  // bits built, as the view reset leaves them.
  void Load(const std::vector<FilterStock>& stocks) {
    // With an empty list only the centre, "Planet0", is created; Visible skips it, so its entries
    // line up with the stocks.
    LoadDataSet({});
    for (const FilterStock& stock : stocks) {
      // Every stock gets the same code and name; only the size varies, and the size filter reads
      // it.
      const ActorPtr actor = AddPlanet({"1", {u"Stock", u"", u""}, stock.size, 0.0f});
      const auto& mesh = actor->GetMesh();
      // The core colour goes on the "ZInner" sub-mesh and the crust colour on "Default"; the
      // colour buttons tell the two layers apart this way.
      mesh->SetSubMeshColour(stock.core.r, stock.core.g, stock.core.b, 255, "ZInner");
      mesh->SetSubMeshColour(stock.crust.r, stock.crust.g, stock.crust.b, 255, "Default");
      // Placing the planet on the x axis makes its distance from the origin equal to stock.radius,
      // which the distance case measures.
      actor->GetTransform()->SetPosition(stock.radius, 0, 0);
      PlanetOf(actor)->m_Categories = stock.categories;
      PlanetOf(actor)->m_fAngularSpeed = stock.speed;
    }
    // The bits are built only after every planet has its colours and categories, because they are
    // derived from the set present; a planet added after this would have none.
    app->BuildColourBits();
    app->BuildCategoryBits();
  }
  // Which stocks (not the centre) are shown.
  std::vector<bool> Visible() const {
    std::vector<bool> shown;
    for (const ActorPtr& actor : app->m_PlanetList) {
      // The result follows m_PlanetList order, and every expectation here assumes that order is
      // the order of the stocks given to Load.
      if (actor->GetName() != "Planet0") shown.push_back(actor->IsComponentEnabled(COMPONENT_GEOMETRY));
    }
    return shown;
  }
  // Texture id of the named actor's "Default" sub-mesh, used to see which picture a button shows.
  static int Texture(const std::string& actor) { return FindActor(actor)->GetMesh()->GetSubMesh("Default")->m_TextureId; }
  // The first vertex's u tells which atlas rectangle a button shows, e.g. 340/2048 for GreenCore
  // off and 399/2048 for it on.
  static float U0(const std::string& actor) { return FindActor(actor)->GetMesh()->GetSubMesh("Default")->m_Vertices[0].u; }
};

using Flags = std::vector<bool>;

// Each case loads its own stocks, changes one setting and applies the filters once; the expected
// flags list the stocks in Load order.
TEST_F(Filters, EachRuleHidesOnlyWhatItNames) {
  struct Case {
    const char* what;
    std::vector<FilterStock> stocks;
    std::function<void(CSarvane&)> change;
    Flags expected;
  };
  // Size case: with a limit of 0.5, 0.4999995 is kept but 0.4999 is hidden, so the tolerance lies
  // between 5e-7 and 1e-4. Distance case: radius 4 at limit 4 stays, so the limit is inclusive.
  // Direction cases: mask 1 keeps only the positive speed, mask 2 keeps speed 0, so 0 falls with
  // the negative speeds.
  const Case cases[] = {
      {"a planet without category is hidden at the first apply",
       {{kWhite, kWhite, {}}, {kWhite, kWhite, {"A"}}}, [](CSarvane&) {}, {false, true}},
      {"a planet in A and B stays while either is shown",
       {{kWhite, kWhite, {"A"}}, {kWhite, kWhite, {"B"}}, {kWhite, kWhite, {"A", "B"}}},
       [](CSarvane& app) { app.m_CategoryMask.Clear(1); }, {true, false, true}},
      {"speed 0 counts as clockwise",
       {{kWhite, kWhite, {"A"}, 0.0f}, {kWhite, kWhite, {"A"}, -1.0f}, {kWhite, kWhite, {"A"}, 0.5f}},
       [](CSarvane& app) { app.m_DirectionMask = 1; }, {false, false, true}},
      {"anticlockwise off leaves the clockwise ones",
       {{kWhite, kWhite, {"A"}, 0.0f}, {kWhite, kWhite, {"A"}, 0.5f}},
       [](CSarvane& app) { app.m_DirectionMask = 2; }, {true, false}},
      {"the size limit keeps a planet within the tolerance",
       {{kWhite, kWhite, {"A"}, 1, 0.4999995f}, {kWhite, kWhite, {"A"}, 1, 0.4999f}, {kWhite, kWhite, {"A"}, 1, 0.5f}},
       [](CSarvane& app) { app.m_MinSizeFilter = 0.5f; }, {true, false, true}},
      {"the distance limit measures the orbit radius",
       {{kWhite, kWhite, {"A"}, 1, 0.5f, 3.0f}, {kWhite, kWhite, {"A"}, 1, 0.5f, 4.0f}},
       [](CSarvane& app) { app.m_MinDistanceFilter = 4.0f; }, {false, true}},
  };
  for (const Case& c : cases) {
    Load(c.stocks);
    c.change(*app);
    app->ApplyFilters();
    EXPECT_EQ(Visible(), c.expected) << c.what;
    EXPECT_TRUE(Shown("Planet0")) << "the centre is never filtered: " << c.what;
    // TearDown before SetUp, so the next case starts from a fresh application rather than stacking
    // planets on the previous case's scene.
    TearDown();
    SetUp();
  }
}

// Stock 3's core (210, 0, 0) is reddish but stays shown under RedCore, so each button hides one
// colour, not every colour near it. RedCrust hides stock 1 and GreenCrust stock 0, the only stocks
// with those crusts.
TEST_F(Filters, EachColourButtonHidesTheFirstColourOfItsClass) {
  struct Case {
    const char* button;
    Flags expected;
  };
  // Stocks: red core / green crust, yellow core / red crust, green core /
  // white crust, a second red core, white core and crust.
  const Rgb second_red{210, 0, 0};
  const Case cases[] = {
      {"RedCore", {false, true, true, true, true}},   {"YellowCore", {true, false, true, true, true}},
      {"GreenCore", {true, true, false, true, true}}, {"RedCrust", {true, false, true, true, true}},
      {"GreenCrust", {false, true, true, true, true}},
  };
  for (const Case& c : cases) {
    Load({{kRed, kGreen}, {kYellow, kRed}, {kGreen, kWhite}, {second_red, kWhite}, {kWhite, kWhite}});
    // The state starts on, so the first toggle turns the filter off and hides; the second turns it
    // back on.
    app->m_CheckStates[c.button] = 1;
    // The first apply comes before the toggle, so the toggle works from filters that are already
    // applied.
    app->ApplyFilters();
    app->ToggleFilterButton(c.button);
    EXPECT_EQ(Visible(), c.expected) << c.button;
    EXPECT_EQ(app->m_CheckStates[c.button], 0) << c.button;
    app->ToggleFilterButton(c.button);
    EXPECT_EQ(Visible(), Flags(5, true)) << c.button << " on again";
    TearDown();
    SetUp();
  }
}

// No stock has a green core, so toggling GreenCore changes only its state and its atlas rectangle;
// both stocks stay shown.
TEST_F(Filters, AButtonWithoutAColourOfItsClassFlipsOnlyItsImage) {
  Load({{kRed, kRed}, {kYellow, kYellow}});
  app->ApplyFilters();
  app->m_CheckStates["GreenCore"] = 1;
  app->ToggleFilterButton("GreenCore");
  EXPECT_EQ(app->m_CheckStates["GreenCore"], 0);
  EXPECT_FLOAT_EQ(U0("GreenCore"), 340.0f / 2048) << "the off rectangle";
  EXPECT_EQ(Visible(), (Flags{true, true}));
  app->ToggleFilterButton("GreenCore");
  EXPECT_EQ(app->m_CheckStates["GreenCore"], 1);
  EXPECT_FLOAT_EQ(U0("GreenCore"), 399.0f / 2048) << "the on rectangle";
}

TEST_F(Filters, DirectionButtonsSwapTheirTextureAndHideTheirDirection) {
  Load({{kWhite, kWhite, {"A"}, -1.0f}, {kWhite, kWhite, {"A"}, 1.0f}});
  app->m_CheckStates["ClockWise"] = 1;
  // Ids of the two button pictures, compared below with the button's "Default" texture.
  const int on = CTextureManager::GetInstance().LoadTexture("DirectionOn.png", 2);
  const int off = CTextureManager::GetInstance().LoadTexture("DirectionOff.png", 2);
  // ClockWise off hides the stock with speed -1, the first one.
  app->ToggleFilterButton("ClockWise");
  EXPECT_EQ(Texture("ClockWise"), off);
  EXPECT_EQ(Visible(), (Flags{false, true}));
  app->ToggleFilterButton("AntiClockWise");
  EXPECT_EQ(app->m_CheckStates["AntiClockWise"], 1) << "an absent entry counts as off";
  EXPECT_EQ(Texture("AntiClockWise"), on);
  EXPECT_EQ(Visible(), (Flags{false, false}));
  // An unknown button name leaves the direction mask at 0, the value the two toggles above left it
  // at.
  app->ToggleFilterButton("Elsewhere");
  EXPECT_EQ(app->m_DirectionMask, 0);
}

TEST_F(Filters, ManyColoursAndCategoriesKeepBitsOfTheirOwn) {
  // 17 core and 17 crust colours, 33 categories: with 32-bit masks the 17th
  // core colour would share the first crust colour's bit, and category 33
  // the first category's.
  std::vector<FilterStock> stocks;
  for (uint8_t i = 0; i < 33; ++i) {
    // From i = 17 on, the colour repeats (15, 0, 0), so each layer has exactly 17 distinct
    // colours; e.g. i = 20 gives (15, 0, 0).
    const Rgb colour{static_cast<uint8_t>(i < 17 ? i : 15), 0, 0};
    stocks.push_back({colour, colour, {"C" + std::to_string(i)}});
  }
  // The 17th core colour becomes red, keeping the count at 17 and making RedCore pick out stock 16
  // alone.
  stocks[16].core = kRed;  // the 17th core colour, the only red one
  Load(stocks);
  ASSERT_EQ(app->m_CoreColours.size(), 17u);
  ASSERT_EQ(app->m_CategoryNames.size(), 33u);
  app->ApplyFilters();
  app->ToggleFilterButton("RedCore");
  Flags expected(33, true);
  expected[16] = false;
  EXPECT_EQ(Visible(), expected) << "only the red core's planet goes";

  app->ToggleFilterButton("RedCore");
  // Bit 32 is the 33rd category, "C32", which only the last stock has; the test expects bits to
  // follow the order categories are first seen.
  app->m_CategoryMask.Clear(32);
  app->ApplyFilters();
  expected.assign(33, true);
  expected[32] = false;
  EXPECT_EQ(Visible(), expected) << "only the 33rd category's planet goes";
}

// The first rectangle is shown while the state is on (u = 1/2048) and the second while it is off
// (u = 1024/2048 = 0.5).
TEST_F(Filters, ToggleButtonSpritesFollowTheirState) {
  app->FlipToggleButton("RedCore", {1, 1, 2, 2}, {1024, 1, 2, 2});
  EXPECT_EQ(app->m_CheckStates["RedCore"], 1) << "the first flip turns an absent entry on";
  EXPECT_FLOAT_EQ(U0("RedCore"), 1.0f / 2048);
  // With no entry, SetToggleButtonSprite creates one and shows the off rectangle.
  app->m_CheckStates.erase("YellowCore");
  app->SetToggleButtonSprite("YellowCore", {1, 1, 2, 2}, {1024, 1, 2, 2});
  EXPECT_EQ(app->m_CheckStates.count("YellowCore"), 1u);
  EXPECT_FLOAT_EQ(U0("YellowCore"), 0.5f);
}

// Bits 200 and 1000 lie past 32, so FilterBits is not limited to one machine word. Covers holds
// when every set bit of the argument is also set here. SharesBitBelow(bits, n) looks only at bits
// under n: bit 3 counts below 4 but not below 3.
TEST(FilterBitsTest, SetsMasksAndCoverage) {
  FilterBits bits;
  bits.Set(3);
  bits.Set(200);
  EXPECT_TRUE(bits.Test(200));
  EXPECT_FALSE(bits.Test(199));
  FilterBits mask = FilterBits::All();
  EXPECT_TRUE(mask.Covers(bits));
  mask.Clear(200);
  EXPECT_FALSE(mask.Covers(bits));
  EXPECT_TRUE(mask.Test(1000)) << "bits not named yet stay set";
  EXPECT_TRUE(mask.SharesBitBelow(bits, 4));
  EXPECT_FALSE(mask.SharesBitBelow(bits, 3));
  mask.Flip(200);
  EXPECT_EQ(mask, FilterBits::All());
  // An empty set covers nothing that has bits, and All() has bits at every index.
  EXPECT_FALSE(FilterBits().Covers(FilterBits::All()));
}

}  // namespace
}  // namespace orbit_test
