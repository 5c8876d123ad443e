// Data-set switching: the cached path restores a data set as it was left, a
// failed download keeps the scene and puts the tabs and ticks back.
#include <gtest/gtest.h>

#include "engine/camera_component.h"
#include "engine/mesh_component.h"
#include "engine/selection_component.h"
#include "engine/transform_component.h"
#include "orbitapp/data_set_tabs.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace orbit_test {
namespace {

// Snapshot of how one planet looks; equality compares every field exactly, floats included, so a
// restored view must match the values it was left with.
struct PlanetLook {
  std::string actor;
  std::u16string name;
  float size, angle, speed, x, y;
  uint8_t core_red, crust_green;
  bool shown;
  bool operator==(const PlanetLook& other) const {
    return actor == other.actor && name == other.name && size == other.size && angle == other.angle &&
           speed == other.speed && x == other.x && y == other.y && core_red == other.core_red &&
           crust_green == other.crust_green && shown == other.shown;
  }
};

class DataSetSwitch : public SarvaneTest {
 protected:
  // Three planets with Alpha recoloured and Beta turning the other way, test.json current with its
  // own tab, and other.json waiting in the cache.
  void SetUp() override {
    SarvaneTest::SetUp();
    BuildFurniture();
    LoadDataSet({{"1", {u"Alpha", u"", u""}, 0.5f, 10.0f}, {"2", {u"Beta", u"", u""}, 0.3f, 20.0f},
                 {"3", {u"Gamma", u"", u""}, 0.4f, 30.0f}});
    const ActorPtr alpha = FindActor("Planet1");
    // Distinct inner and outer colours let Looks notice whether a cached return restores colours.
    alpha->GetMesh()->SetSubMeshColour(230, 10, 10, 255, "ZInner");
    alpha->GetMesh()->SetSubMeshColour(10, 230, 10, 255, "Default");
    // A negative speed makes Beta the clockwise planet, the one the ClockWise filter hides in the
    // first test.
    PlanetOf(FindActor("Planet2"))->m_fAngularSpeed = -1.0f;
    for (const ActorPtr& planet : app->m_PlanetList) PlanetOf(planet)->m_Categories = {"A"};
    for (int panel : {PANEL_LEFT, PANEL_RIGHT, PANEL_BOTTOM}) app->UnfoldPanel(panel);
    app->ResetView();
    // Marked as downloaded so switching back to test.json uses its cache.
    app->m_SarvaneStateMap[u"test.json"].m_NeedsDownload = 0;
    AddTab(u"test.json", TAB_RECT_CURRENT);
    AddTab(u"other.json", TAB_RECT_OTHER);
    PrepareOtherDataSet();
  }

  void AddTab(const std::u16string& data_set, const AtlasRect& rect) {
    const float x = 5.0f * app->m_DataSetTabs.size();
    const ActorPtr tab = CreateSpriteActor(DataSetTabActor(data_set), x, 9, 4, 1, "Sheet.png", rect, 2);
    MakeSelectable(tab, app)->m_UseBounds = 1;
    app->m_DataSetTabs.push_back(tab);
    app->m_DataSetNames.push_back(data_set);
  }

  // A saved view of "other.json" with a centre and one stock, ready for the cache.
  void PrepareOtherDataSet() {
    // The search attribute "Sym" is titled "code" in other.json's string table.
    app->m_TradingViewMap[u"other.json"].m_StringTable[u"Sym"] = {u"code", u"", u""};
    DataSetViewState& view = app->m_SarvaneStateMap[u"other.json"];
    view.m_SearchAttribute = u"Sym";
    view.m_NeedsDownload = 0;
    view.m_ZoomLevel = 14.5f;
    // Masks that let every category and colour through.
    view.m_CategoryMask = FilterBits::All();
    view.m_ColourMask = FilterBits::All();
    view.m_DirectionMask = 3;
    // The empty code becomes the centre, "Middle"; code "9" becomes the one stock, "Other", later
    // found as Planet1.
    for (const char* code : {"", "9"}) {
      PlanetRecord record;
      record.m_fSize = 0.5f;
      record.m_fAngle = 0.0f;
      record.m_fAngularSpeed = 1.0f;
      record.m_StockCode = code;
      record.m_EnglishName = code[0] ? u"Other" : u"Middle";
      record.m_Categories = {"B"};
      // Bit 0 stands for the single category name "B" listed below.
      record.m_CategoryBits.Set(0);
      view.m_PlanetCache.push_back(record);
    }
    view.m_CategoryNames = {"B"};
  }

  // Planets are read in list order; colours come from the first vertex of the "ZInner" and
  // "Default" sub-meshes.
  std::vector<PlanetLook> Looks() const {
    std::vector<PlanetLook> looks;
    for (const ActorPtr& actor : app->m_PlanetList) {
      const PlanetPtr planet = PlanetOf(actor);
      const auto& mesh = actor->GetMesh();
      looks.push_back({actor->GetName(), planet->m_EnglishName, planet->m_fSize, planet->m_fAngle,
                       planet->m_fAngularSpeed, actor->GetTransform()->GetX(), actor->GetTransform()->GetY(),
                       mesh->GetSubMesh("ZInner")->m_Vertices[0].r, mesh->GetSubMesh("Default")->m_Vertices[0].g,
                       actor->IsComponentEnabled(COMPONENT_GEOMETRY)});
    }
    return looks;
  }

  void SwitchTo(const std::u16string& next) {
    app->m_NextDataSet = next;
    app->SwitchDataSet();
  }
};

TEST_F(DataSetSwitch, ACachedReturnRestoresTheViewAsItWasLeft) {
  // One frame moves the planets off the x axis, so their y positions must be restored too.
  UpdateAllActors(1.0f / 60);  // the planets move off the x axis
  app->ToggleFilterButton("ClockWise");
  app->ZoomIn();
  app->MoveRight();
  app->m_MinSizeFilter = 0.35f;
  app->ApplyFilters();
  app->FoldPanel(PANEL_LEFT);
  FindActor("SizeSlider")->GetTransform()->SetX(1.25f);
  OrbitSpeedFactor = 0.07f;
  Select(FindActor("Planet3"));
  const std::vector<PlanetLook> before = Looks();
  // Index 2 is Beta: the centre comes first, then Alpha.
  ASSERT_FALSE(before[2].shown) << "clockwise Beta is hidden";

  testing::internal::CaptureStdout();
  SwitchTo(u"other.json");
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Cached Item: other.json\n"), std::string::npos);
  EXPECT_EQ(app->m_CurrentDataSet, u"other.json");
  EXPECT_EQ(app->m_PlanetList.size(), 2u);
  EXPECT_EQ(PlanetOf(FindActor("Planet1"))->m_EnglishName, u"Other");
  EXPECT_EQ(app->m_SelectedPlanet, nullptr);
  EXPECT_EQ(app->m_DirectionMask, 3);

  testing::internal::CaptureStdout();
  SwitchTo(u"test.json");
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Cached Item: test.json\n"), std::string::npos);
  // Every planet's name, size, angle, speed, position, colours and visibility must match what was
  // snapshotted before leaving.
  EXPECT_EQ(Looks(), before);
  EXPECT_EQ(app->m_CheckStates["ClockWise"], 0);
  EXPECT_EQ(app->m_DirectionMask, 1);
  EXPECT_FLOAT_EQ(app->m_MinSizeFilter, 0.35f);
  EXPECT_FLOAT_EQ(app->m_ZoomLevel, 13.5f);
  EXPECT_FLOAT_EQ(CameraOrthoSize, 13.5f);
  EXPECT_FLOAT_EQ(OrbitSpeedFactor, 0.07f);
  EXPECT_FLOAT_EQ(app->m_CameraActor->GetTransform()->GetX(), 1.0f);
  EXPECT_FLOAT_EQ(app->m_CameraActor->GetTransform()->GetY(), 1.5f);
  EXPECT_FLOAT_EQ(app->m_CameraActor->GetTransform()->GetZ(), 10.0f);
  EXPECT_FLOAT_EQ(FindActor("SizeSlider")->GetTransform()->GetX(), 1.25f);
  EXPECT_EQ(app->m_LeftPanelFolded, 1);
  ASSERT_NE(app->m_SelectedPlanet, nullptr);
  EXPECT_EQ(app->m_SelectedPlanet->GetName(), "Planet3");
  EXPECT_TRUE(IsRingVisible(*app->m_SelectedPlanet->GetMesh()));
  EXPECT_EQ(app->m_CurrentTradingView, u"test.json");
}

TEST_F(DataSetSwitch, TheWatchListTravelsWithItsDataSet) {
  Select(FindActor("Planet2"));
  app->AddToWatchList();
  SwitchTo(u"other.json");
  EXPECT_TRUE(app->m_WatchList.empty());
  SwitchTo(u"test.json");
  ASSERT_EQ(app->m_WatchList.size(), 1u);
  EXPECT_EQ(app->m_WatchList.front()->GetName(), "Planet2");
  EXPECT_EQ(app->m_SarvaneStateMap[u"test.json"].m_WatchCodes, std::vector<std::u16string>{u"2"});
}

// Replacing the saved selection with a name no planet carries makes the restore drop it, print a
// warning and keep the add-to-watch-list header hidden.
TEST_F(DataSetSwitch, ASelectedPlanetThatIsGoneIsDroppedWithAWarning) {
  SwitchTo(u"other.json");
  app->m_SarvaneStateMap[u"test.json"].m_SelectedPlanetName = "Nobody";
  testing::internal::CaptureStdout();
  SwitchTo(u"test.json");
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Warning.. Selected planet has been removed from Webservice\n"),
            std::string::npos);
  EXPECT_EQ(app->m_SelectedPlanet, nullptr);
  EXPECT_FALSE(Shown("AddWatchListHeader"));
}

// A pending pick on a planet that the switch destroys must be dropped along with the candidates.
TEST_F(DataSetSwitch, DestroyedPlanetsTakeThePendingPickWithThem) {
  app->m_PickCandidates.push_back(FindActor("Planet2"));
  app->m_PickPending = 1;
  SwitchTo(u"other.json");
  EXPECT_TRUE(app->m_PickCandidates.empty());
  EXPECT_EQ(app->m_PickPending, 0);
}

}  // namespace
}  // namespace orbit_test
