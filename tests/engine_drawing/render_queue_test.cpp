/*
 * Exercises the render queue singleton and the drawing built on it. Geometry sits in the queue's
 * 3-D and 2-D lists. AppendTo feeds geometry into a CDrawBatch that groups consecutive entries of
 * equal draw state into CDrawRun records for a callback. CDrawCache keeps such an array between
 * frames and redraws it through its own callback. The tests check list order and moves, run
 * merging and vertex layout, how flags and primitive choose the state, that the cache matches
 * CollectScene after each change, and that rendering needs a camera. The queue outlives each test,
 * so TearDown destroys every actor to empty it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "engine/draw_cache.h"
#include "engine/render_queue.h"
#include "tests/engine_drawing/drawing_support.h"

using namespace drawing_test;

namespace {

// Kept at file scope so that RecordRun, a plain function passed as the batch callback, can reach
// it. SetUp and the per-case loops clear it.
std::vector<CDrawRun> g_runs;
void RecordRun(const CDrawRun& run) { g_runs.push_back(run); }

class RenderQueue : public ::testing::Test {
 protected:
  void SetUp() override { g_runs.clear(); }
  void TearDown() override { DestroyAllActors(); }

  // Maps each queued geometry to its owning actor's name, so list contents and order compare as
  // strings.
  static std::vector<std::string> NamesOf(const std::list<GeometryPtr>& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry->GetOwner()->GetName());
    return names;
  }
  static CRenderQueue& Queue() { return CRenderQueue::GetInstance(); }
};

using Names = std::vector<std::string>;

TEST_F(RenderQueue, ListsKeepOrderAndMovesTakeEveryCopy) {
  const ActorPtr a = CreateQuadActor("A", 0, 0, 1, 1);
  const ActorPtr b = CreateQuadActor("B", 0, 0, 1, 1);
  const ActorPtr c = CreateQuadActor("C", 0, 0, 1, 1);
  // Creating the actors already queued A, B and C in the 3-D list. Adding A again appends a second
  // copy at the end, since no duplicate is checked.
  Queue().Add(GeometryOf(a));
  EXPECT_EQ(NamesOf(Queue().List3D()), (Names{"A", "B", "C", "A"})) << "no duplicate check";

  // Set2D takes every copy of A out of the 3-D list and appends a single copy to the 2-D list.
  GeometryOf(a)->Set2D();
  GeometryOf(c)->Set2D();
  EXPECT_EQ(NamesOf(Queue().List3D()), (Names{"B"}));
  EXPECT_EQ(NamesOf(Queue().List2D()), (Names{"A", "C"})) << "one copy each, in the order made 2-D";

  // Held before A is destroyed. Destruction already took A out of the 2-D list, and the later
  // Remove must leave C in place.
  const GeometryPtr geometry_a = GeometryOf(a);
  DestroyActor("A");
  Queue().Remove(geometry_a);  // absent by now: nothing happens
  EXPECT_EQ(NamesOf(Queue().List2D()), (Names{"C"}));
  DestroyActor("B");
  EXPECT_TRUE(Queue().List3D().empty());

  // Listed in both lists: a removal takes only the copies of the list the flag names.
  Queue().Add(GeometryOf(c));
  // Add appends to the 3-D list even for 2-D geometry, so C now sits once in the 2-D list and
  // twice in the 3-D list.
  Queue().Add(GeometryOf(c));
  Queue().Remove(GeometryOf(c));
  EXPECT_TRUE(Queue().List2D().empty());
  EXPECT_EQ(NamesOf(Queue().List3D()), (Names{"C", "C"}));
  // Clearing m_Is2D points the next Remove at the 3-D list, which then loses both copies.
  GeometryOf(c)->m_Is2D = 0;
  Queue().Remove(GeometryOf(c));
  EXPECT_TRUE(Queue().List3D().empty());
}

// Planets as the application builds them: three textured, coloured quads
// whose ring is hidden.
ActorPtr CreatePlanet(const std::string& name, float x, float y, int texture) {
  const ActorPtr planet = CreateQuadActor(name, x, y, 1, 1);
  const auto& mesh = planet->GetMesh();
  mesh->AddQuad("ZInner");
  mesh->AddQuad("ARing");
  // With ARing hidden, only Default and ZInner reach a batch: two quads, eight vertices and twelve
  // indices per planet.
  mesh->HideSubMesh("ARing");
  mesh->SetSubMeshColour(0, 0, 255, 255, "ARing");
  mesh->SetSubMeshColour(10, 20, 30, 255, "ZInner");
  const auto geometry = GeometryOf(planet);
  // One texture id on every sub-mesh, so all of a planet's quads share one draw state and can join
  // a single run.
  for (const char* sub_mesh : {"ZInner", "Default", "ARing"}) geometry->SetTexture(sub_mesh, texture);
  geometry->m_Flags |= GEOMETRY_VERTEX_COLOURS;
  return planet;
}

TEST_F(RenderQueue, ConsecutiveEntriesOfOneStateBecomeOneRunInDrawingOrder) {
  const ActorPtr first = CreatePlanet("Planet0", 1, 2, 7);
  const ActorPtr second = CreatePlanet("Planet1", -3, 0, 7);
  const ActorPtr other_texture = CreatePlanet("Planet2", 0, 0, 8);
  const ActorPtr third = CreatePlanet("Planet3", 0, 5, 7);
  // RecordRun receives each run. The checks wait for Flush, so the last run has been handed over
  // too.
  CDrawBatch batch(RecordRun);
  // Textures are 7, 7, 8, 7 in this order. The first two planets merge, and the third and fourth
  // each start a run of their own.
  for (const auto& planet : {first, second, other_texture, third}) GeometryOf(planet)->AppendTo(batch);
  batch.Flush();

  ASSERT_EQ(g_runs.size(), 3u) << "the texture change splits the stretch; nothing merges across it";
  EXPECT_EQ(g_runs[0].state, (CDrawState{7, true, PRIM_TRIANGLES}));
  EXPECT_EQ(g_runs[1].state.texture, 8);
  EXPECT_EQ(g_runs[2].state.texture, 7);
  const CDrawRun& run = g_runs[0];
  // 16 = 2 planets × 2 quads × 4 vertices; 24 = 4 quads × 6 indices.
  ASSERT_EQ(run.vertices.size(), 16u) << "two planets of two visible quads each";
  ASSERT_EQ(run.indices.size(), 24u);
  // "Default" before "ZInner" within a planet, planets in queue order, each
  // moved by its own world matrix.
  EXPECT_FLOAT_EQ(run.vertices[0].x, 1 - 0.5f);
  // Vertex 0 is the unit quad's corner (-0.5, 0.5) moved by Planet0's position (1, 2).
  EXPECT_FLOAT_EQ(run.vertices[0].y, 2 + 0.5f);
  // Default has r 255 while ZInner was given 10, so vertices 0 to 3 are Default's and 4 to 7 are
  // ZInner's.
  EXPECT_EQ(run.vertices[0].r, 255);
  EXPECT_EQ(run.vertices[4].r, 10) << "ZInner follows Default";
  // Vertex 8 opens Planet1's vertices: its x is -3 - 0.5.
  EXPECT_FLOAT_EQ(run.vertices[8].x, -3 - 0.5f);
  // The second quad's six indices are the quad pattern shifted by 4, the number of vertices placed
  // before it.
  EXPECT_EQ((std::vector<uint32_t>(run.indices.begin() + 6, run.indices.begin() + 12)),
            (std::vector<uint32_t>{4, 5, 7, 6, 7, 5}))
      << "indices follow their vertices";
}

TEST_F(RenderQueue, DrawStateFollowsFlagsAndPrimitive) {
  struct Case {
    const char* what;
    int flags;
    int sub_mesh_texture;
    int primitive;
    bool drawn;
    CDrawState state;
  };
  // Texture follows the sub-mesh only when GEOMETRY_TEXTURED is set, and vertex_colours follows
  // GEOMETRY_VERTEX_COLOURS. A primitive other than triangles or lines yields no run at all.
  const Case cases[] = {
      {"textured", GEOMETRY_TEXTURED, 5, PRIM_TRIANGLES, true, {5, false, PRIM_TRIANGLES}},
      {"textured flag, texture 0", GEOMETRY_TEXTURED, 0, PRIM_TRIANGLES, true, {0, false, PRIM_TRIANGLES}},
      {"texture without the flag", 0, 5, PRIM_TRIANGLES, true, {0, false, PRIM_TRIANGLES}},
      {"vertex colours, lines", GEOMETRY_VERTEX_COLOURS, 0, PRIM_LINES, true, {0, true, PRIM_LINES}},
      {"other primitive", 0, 0, 4, false, {}},
  };
  for (const Case& c : cases) {
    g_runs.clear();
    // The same name is used each pass, so the actor is destroyed at the end of the pass before the
    // next one is made.
    const ActorPtr actor = CreateQuadActor("Quad", 0, 0, 1, 1);
    // The texture is written on the sub-mesh directly, so the flags come only from the assignment
    // below, which replaces whatever the actor was created with.
    actor->GetMesh()->GetSubMesh("Default")->m_TextureId = c.sub_mesh_texture;
    GeometryOf(actor)->m_Flags = c.flags;
    GeometryOf(actor)->m_Primitive = c.primitive;
    CDrawBatch batch(RecordRun);
    GeometryOf(actor)->AppendTo(batch);
    batch.Flush();
    ASSERT_EQ(g_runs.size(), c.drawn ? 1u : 0u) << c.what;
    if (c.drawn) {
      EXPECT_EQ(g_runs[0].state, c.state) << c.what;
    }
    DestroyActor("Quad");
  }
}

// What a draw puts on screen, in order: each index as its draw state and
// vertex.
using DrawnVertex = std::tuple<int, bool, int, std::vector<uint8_t>>;
// Expands an indexed draw into one record per index holding the draw state and the vertex's raw
// bytes. Two draws compare equal only with the same states, vertices and order.
void AddDrawn(std::vector<DrawnVertex>& drawn, const CDrawState& state, const CBatchVertex* vertices,
              const uint32_t* indices, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&vertices[indices[i]]);
    drawn.emplace_back(state.texture, state.vertex_colours, state.primitive,
                       std::vector<uint8_t>(bytes, bytes + sizeof(CBatchVertex)));
  }
}

// CollectScene's runs, flattened the same way as the cache's callback output, serve as the
// reference the cache is checked against.
std::vector<DrawnVertex> DrawnFresh() {
  std::vector<DrawnVertex> drawn;
  for (const CDrawRun& run : CRenderQueue::GetInstance().CollectScene()) {
    AddDrawn(drawn, run.state, run.vertices.data(), run.indices.data(), run.indices.size());
  }
  return drawn;
}

// The cached array is kept between frames, yet after any change of an entry
// it draws exactly what a batch built afresh draws; a move alone only moves
// vertices. (Changes of the list itself are the queue's to announce.)
TEST_F(RenderQueue, CachedSceneDrawsWhatAFreshBatchDrawsAfterEveryChange) {
  // builds_anew tells whether exactly one rebuild, rather than none, is expected after the change.
  struct Case {
    const char* what;
    std::function<void()> change;
    bool builds_anew;
  };
  const auto mesh = [](const char* actor) { return FindActor(actor)->GetMesh(); };
  // Cases run in order on one scene, each after the ones before. "flags set as they are" ORs
  // GEOMETRY_TEXTURED into flags that "flags" already set to it, and "hidden again" hides an
  // already hidden actor, so neither change calls for a rebuild.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"moved", [] { FindActor("Planet1")->GetTransform()->SetPosition(4, 4, 0); }, false},
      {"recoloured", [&] { mesh("Planet0")->SetSubMeshColour(1, 2, 3, 4, "Default"); }, true},
      {"ring shown", [&] { mesh("Planet2")->ShowSubMesh("ARing"); }, true},
      {"scaled", [&] { mesh("Planet0")->SetScale(2, 2, 1, "ZInner"); }, true},
      {"edited through the sub-mesh", [&] { mesh("Planet1")->GetSubMesh("Default")->m_Vertices[0].u = 0.25f; }, true},
      {"texture", [] { GeometryOf(FindActor("Planet1"))->SetTexture("ZInner", 9); }, true},
      {"flags", [] { GeometryOf(FindActor("Planet0"))->m_Flags = GEOMETRY_TEXTURED; }, true},
      {"flags added", [] { GeometryOf(FindActor("Planet0"))->m_Flags |= GEOMETRY_VERTEX_COLOURS; }, true},
      {"flags set as they are", [] { GeometryOf(FindActor("Planet0"))->m_Flags |= GEOMETRY_TEXTURED; }, false},
      {"flags assigned from another field",
       [] { GeometryOf(FindActor("Planet1"))->m_Flags = GeometryOf(FindActor("Planet0"))->m_Primitive; }, true},
      {"primitive", [] { GeometryOf(FindActor("Planet2"))->m_Primitive = PRIM_LINES; }, true},
      {"hidden", [] { FindActor("Planet1")->DisableAllComponents(); }, true},
      {"hidden again", [] { FindActor("Planet1")->DisableAllComponents(); }, false},
      {"shown", [] { FindActor("Planet1")->EnableAllComponents(); }, true},
      {"one component hidden", [] { FindActor("Planet2")->DisableComponent(COMPONENT_GEOMETRY); }, true},
  };
  // Planet2 carries texture 8, so the scene holds two draw states.
  CreatePlanet("Planet0", 1, 2, 7);
  CreatePlanet("Planet1", -3, 0, 7);
  CreatePlanet("Planet2", 0, 5, 8);
  std::vector<DrawnVertex> drawn;
  CDrawCache cache([&drawn](const CDrawState& state, const CBatchVertex* vertices, const uint32_t* indices,
                            size_t count) { AddDrawn(drawn, state, vertices, indices, count); });
  // The first draw builds the cache, so each case's count covers only what its own change
  // triggers.
  cache.Draw(Queue().List3D());
  for (const Case& c : cases) {
    c.change();
    // Taken after the change, so the difference counts the rebuilds of the Draw below.
    const size_t rebuilds_before = cache.Rebuilds();
    drawn.clear();
    cache.Draw(Queue().List3D());
    // Cached and freshly collected output must agree byte for byte, in the same order.
    EXPECT_EQ(drawn, DrawnFresh()) << c.what;
    EXPECT_EQ(cache.Rebuilds() - rebuilds_before, c.builds_anew ? 1u : 0u) << c.what;
  }
}

// Render3D dies with the same message as the scene manager's camera lookup, even with nothing
// queued.
TEST_F(RenderQueue, SceneDrawingWithoutACameraIsFatalEvenWhenEmpty) {
  ASSERT_TRUE(Queue().List3D().empty());
  EXPECT_DEATH(Queue().Render3D(), "Not active Camera");
}

}  // namespace
