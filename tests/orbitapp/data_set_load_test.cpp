// The application's load of a data set: a rejected document writes its line
// and leaves no planet behind, so the corrected document loads from "Planet0".
#include <gtest/gtest.h>

#include "engine/mesh_component.h"
#include "engine/transform_component.h"
#include "platform/unicode.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace orbit_test {
namespace {

// ReadDataSetDocument takes UTF-16 text, so the UTF-8 test documents are converted first.
std::u16string Wide(const std::string& text) { return platform::Utf8ToUtf16(text); }

// rfind at position 0 is a prefix test, so any registered actor named from "Planet" counts, even
// one missing from m_PlanetList.
size_t PlanetActors() {
  size_t count = 0;
  for (const auto& entry : GetActorRegistry()) count += entry.first.rfind("Planet", 0) == 0 ? 1 : 0;
  return count;
}

class DataSetLoad : public SarvaneTest {
 protected:
  // Reads the document as the load screen does; true when it was accepted
  // and the planets were made.
  bool Load(const std::string& document) {
    app->m_CurrentTradingView = u"test";
    const std::optional<DataSetContent> content = app->ReadDataSetDocument(Wide(document));
    if (!content) return false;
    // Restarting the counter makes the centre Planet0 and the first stock Planet1, the names the
    // test looks up.
    PlanetNameCounter = 0;
    app->CustomParse(*content);
    return true;
  }
};

constexpr char kCentre[] = R"("center": {"size": "12.7", "color": "#102030", "name": {"english": "Index"}})";

struct Rejected {
  const char* what;
  std::string stocks;
  const char* line;
};

TEST_F(DataSetLoad, RejectedDocumentsLeaveNoPlanetAndTheCorrectedOneLoadsFromPlanet0) {
  // Each bad stock follows a valid stock "2", so a rejection must discard the whole document, not
  // only the bad entry.
  const Rejected rejected[] = {
      {"empty symbol", R"({"symbol": "", "stocparams": {"size": 5}})", "Invalid Category\n"},
      {"no symbol", R"({"category": "A", "stocparams": {"size": 5}})", "Invalid Category\n"},
      {"empty category", R"({"symbol": "1", "category": "", "stocparams": {"size": 5}})", "Invalid Category\n"},
      {"size 0", R"({"symbol": "1", "stocparams": {"size": 0}})", "INVALID size\n"},
  };
  for (const Rejected& row : rejected) {
    SCOPED_TRACE(row.what);
    const std::string document = std::string("{") + kCentre +
                                 R"(, "stocks": [{"symbol": "2", "stocparams": {"size": 3}}, )" + row.stocks + "]}";
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(Load(document));
    EXPECT_NE(::testing::internal::GetCapturedStdout().find(row.line), std::string::npos);
    // The registry must hold no planet actor, not merely an empty list.
    EXPECT_EQ(PlanetActors(), 0u);
    EXPECT_TRUE(app->m_PlanetList.empty());
  }

  ASSERT_TRUE(Load(std::string("{") + kCentre + R"(, "stocks": [{"symbol": "00005", "category": "A",
      "name": {"english": "Bank", "tchinese": "銀", "schinese": "银"},
      "stocparams": {"size": 10, "distance": 7.5, "velocity": -3, "innercolor": "#FF0000", "outercolor": "#00FF00"}}]})"));
  ASSERT_EQ(app->m_PlanetList.size(), 2u);
  const ActorPtr centre = FindActor("Planet0");
  // The centre's text size "12.7" is read as 12 and scaled by 0.02.
  EXPECT_FLOAT_EQ(PlanetOf(centre)->m_fSize, 12 * 0.02f) << "a size text is read as its leading integer";
  const ActorPtr stock = FindActor("Planet1");
  const PlanetPtr planet = PlanetOf(stock);
  EXPECT_EQ(planet->m_StockCode, "00005");
  EXPECT_EQ(planet->m_TraditionalName, u"銀");
  // Stock sizes use the same scale: 10 times 0.02 is 0.2.
  EXPECT_FLOAT_EQ(planet->m_fSize, 0.2f);
  // Velocity is scaled by 0.01, so -3 becomes -0.03.
  EXPECT_FLOAT_EQ(planet->m_fAngularSpeed, -0.03f);
  // The distance becomes the starting x position.
  EXPECT_FLOAT_EQ(stock->GetTransform()->GetX(), 7.5f);
  // The ring's bounding radius is 1.2 times the body's.
  EXPECT_NEAR(stock->GetMesh()->GetBoundingRadius("ARing") / stock->GetMesh()->GetBoundingRadius("Default"), 1.2f,
              1e-4f);
}

}  // namespace
}  // namespace orbit_test
