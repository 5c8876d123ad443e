/*
 * Implements the screen fixture. One application object serves the whole program; SetUp resets the
 * fields these screens read, rebuilds the right panels, bottom bar, message box and two logo
 * sprites, and leaves a CUnderneath state alone on the real screen stack. Open creates the screen
 * from the registry once per test, then pushes and enters it. The input helpers wrap keys, clicks
 * and bare ids into messages for HandleMessage, and the query helpers read actors' transforms,
 * meshes and selection publishers. SetUpTestSuite points KAVLEN_URL_BASE at the static
 * FixedAnswerServer once, and TearDown exits an open screen, clears the stack and destroys every
 * actor.
 */
#include "tests/logon_screens/screen_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/game_state_manager.h"
#include "engine/geometry_component.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"
#include "engine/selection_component.h"
#include "engine/transform_component.h"
#include "platform/http_client.h"
#include "screens/logon/main_scene_builders.h"

namespace screen_test {

namespace {

// The play screen beneath: the pops of the screens under test resume it.
class CUnderneath : public IGameState {
 public:
  // Update goes through DefaultUpdate; Enter and Exit are empty, so a pop back to this state does
  // nothing of its own.
  void Update(float dt) override { DefaultUpdate(dt); }
  void Enter() override {}
  void Exit() override {}
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// KAVLEN_SOURCE_DIR must be set, because getenv's result goes straight into a std::string.
std::string PictureBytes() { return ReadFile(std::string(std::getenv("KAVLEN_SOURCE_DIR")) + "/resources/icon.png"); }

}  // namespace

FixedAnswerServer& ScreenTest::Server() {
  // A function-local static, built on first use and shared by every test; /secret.png and
  // /pics//b.png answer 200 so a request for a refused path would show up in the counts.
  static FixedAnswerServer server({{kPicture, {200, PictureBytes()}},
                                   {kOtherPicture, {200, PictureBytes()}},
                                   {kMissingPicture, {404, ""}},
                                   {"/secret.png", {200, PictureBytes()}},
                                   {"/pics//b.png", {200, PictureBytes()}}});
  return server;
}

void ScreenTest::SetUpTestSuite() {
  // The lambda runs once per process, although SetUpTestSuite runs for each suite.
  static const bool http_ready = [] {
    // The overwrite flag of 1 replaces any value already in the environment.
    setenv("KAVLEN_URL_BASE", Server().Address("/").c_str(), 1);
    platform::HttpGlobalInit();
    return true;
  }();
  (void)http_ready;
}

// One application object for the whole program, with the 33 fonts and the
// start pictures; each test starts from its defaults for what these screens touch.
void ScreenTest::SetUp() {
  // LoadStartResources runs only on the first SetUp; later tests reuse what it loaded.
  static const std::shared_ptr<CSarvane> shared_app = [] {
    auto created = std::make_shared<CSarvane>();
    created->LoadStartResources();
    return created;
  }();
  app = shared_app;
  app->m_Language = LANGUAGE_ENGLISH;
  app->m_GroupMap.clear();
  app->m_DataSetImages.clear();
  app->m_CurrentDataSet.clear();
  app->m_MessageBoxShown = 0;
  app->m_MessageLine1.clear();
  app->m_MessageLine2.clear();
  app->m_RightPanelFolded = 1;
  // New objects each test, so nothing an earlier test left in them is seen.
  app->m_AdBoxInfo = std::make_shared<AdBoxInfo>();
  app->m_CommentaryBanner = std::make_shared<CommentaryBanner>();
  // The camera and scene actors are built again because TearDown destroyed every actor.
  app->CreateCamera();
  BuildRightPanels(*app);
  BuildBottomBar(*app);
  BuildMessageBox(*app);
  // Named actors the screens look up, with no texture and an empty rect.
  CreateSpriteActor("CommentLogo", 0, 0, 1, 1, "", {0, 0, 0, 0}, 2);
  CreateSpriteActor("Logo", 0, 9.5f, 1, 1, "", {0, 0, 0, 0}, 2);
  auto& stack = CGameStateManager::GetInstance().Stack();
  stack.clear();
  stack.push_back(std::make_shared<CUnderneath>());
}

void ScreenTest::TearDown() {
  CGameStateManager& screens = CGameStateManager::GetInstance();
  // Exit is skipped when the screen is no longer on top of the stack.
  if (ScreenOpen()) screen->Exit();
  screens.Stack().clear();
  DestroyAllActors();
  screen.reset();
  // The application object is shared, so this only drops the test's own reference.
  app.reset();
}

void ScreenTest::Open(GameStateID id) {
  // Created once per test; later Opens push and enter the same object again, as the tests do after
  // an Exit and a pop.
  if (!screen) {
    screen = GameStateRegistry().Create(id);
    screen->SetApplication(app);
  }
  CGameStateManager::GetInstance().Stack().push_back(screen);
  screen->Enter();
}

// A zero time step, so only the queued actions run.
void ScreenTest::RunQueued() { CGameStateManager::GetInstance().ProcessActions(0.0f); }

bool ScreenTest::ScreenOpen() const {
  const auto& stack = CGameStateManager::GetInstance().Stack();
  // True only while the screen exists and is on top, so a popped screen counts as closed.
  return screen && !stack.empty() && stack.back() == screen;
}

void ScreenTest::Render(int frames) {
  for (int frame = 0; frame < frames; ++frame) screen->Render();
}

void ScreenTest::Click(const std::string& actor) {
  // A selection message from the found actor with a zero 2D point.
  screen->HandleMessage(MakeMessage(E_ACTOR_SELECTED, FindActor(actor), std::make_shared<CVec2fParameter>(std::make_shared<CVector2D<float>>())));
}

void ScreenTest::Key(int key) {
  screen->HandleMessage(MakeMessage(E_KEY_DOWN, nullptr, std::make_shared<CIntParameter>(std::make_shared<int>(key))));
}

void ScreenTest::Send(int message_id) { screen->HandleMessage(MakeMessage(message_id)); }

bool ScreenTest::Shown(const std::string& actor) {
  // Shown means the geometry component is enabled, not that the actor lies on screen.
  return FindActor(actor)->IsComponentEnabled(COMPONENT_GEOMETRY);
}

float ScreenTest::YOf(const std::string& actor) { return FindActor(actor)->GetTransform()->GetY(); }
float ScreenTest::XOf(const std::string& actor) { return FindActor(actor)->GetTransform()->GetX(); }

AtlasRect ScreenTest::PictureOf(const std::string& actor) {
  // Texture coordinates times 2048 give atlas pixels, and the min and max over all vertices form
  // the rect; with no vertices the 1e9 starting values come back unchanged.
  const auto& vertices = FindActor(actor)->GetMesh()->GetSubMesh("Default")->m_Vertices;
  AtlasRect rect{1e9f, 1e9f, -1e9f, -1e9f};
  for (const CVertex& vertex : vertices) {
    rect.x0 = std::min(rect.x0, vertex.u * 2048);
    rect.y0 = std::min(rect.y0, vertex.v * 2048);
    rect.x1 = std::max(rect.x1, vertex.u * 2048);
    rect.y1 = std::max(rect.y1, vertex.v * 2048);
  }
  return rect;
}

int ScreenTest::TextureOf(const std::string& actor) {
  return FindActor(actor)->GetMesh()->GetSubMesh("Default")->m_TextureId;
}

std::vector<std::shared_ptr<CPublisher>> ScreenTest::ClickPublishers(const std::vector<std::string>& buttons) {
  std::vector<std::shared_ptr<CPublisher>> publishers;
  for (const std::string& button : buttons) {
    // Each named button must have a selection component.
    const auto selection = FindActor(button)->GetComponentAs<CSelectionComponent>(COMPONENT_SELECTION);
    publishers.push_back(selection->GetPublisher(E_ACTOR_SELECTED));
  }
  return publishers;
}

size_t ScreenTest::Listeners(const std::vector<std::shared_ptr<CPublisher>>& publishers) {
  size_t count = 0;
  for (const auto& publisher : publishers) count += publisher->ListenerCount();
  return count;
}

void ExpectRect(const AtlasRect& actual, const AtlasRect& expected) {
  // Each edge must match within 0.01 atlas pixels.
  EXPECT_NEAR(actual.x0, expected.x0, 0.01f);
  EXPECT_NEAR(actual.y0, expected.y0, 0.01f);
  EXPECT_NEAR(actual.x1, expected.x1, 0.01f);
  EXPECT_NEAR(actual.y1, expected.y1, 0.01f);
}

}  // namespace screen_test
