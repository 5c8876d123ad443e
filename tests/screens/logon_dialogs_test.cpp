// The screens that nothing in the program opens: the login message boxes, the
// empty pause, the log-out box and the unload. Each is pushed directly over a
// main scene in the real application object, as the play screen would push
// it, and driven through the input manager. One test program: the screens
// exist once per process, and the last test logs out and shuts down.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera_component.h"
#include "engine/game_state_manager.h"
#include "engine/input.h"
#include "engine/message_ids.h"
#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "platform/window_message.h"
#include "screens/base/sprite_table.h"
#include "screens/logon/empty_state.h"
#include "screens/logon/main_scene_builders.h"
#include "tests/orbitapp/sarvane_fixture.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the splash and login screens, which would talk to the web
// service; counts its visits.
class CStandInScreen : public IGameState {
 public:
  // Update and Exit do nothing; Enter only counts visits, which lets the last test count entries
  // into the login screen.
  void Update(float) override {}
  void Enter() override { ++m_Entered; }
  void Exit() override {}
  int m_Entered = 0;
};

const std::u16string kDataSet = u"test.json";
// Alpha's code 00001 matches the Watch0 entry in the config below, so Alpha is found in the data
// set.
const orbit_test::StockSpec kAlpha = {"00001", {u"Alpha", u"甲", u"甲"}, 0.5f, 4.0f};

// Config.txt as the program writes it: two byte-order marks, UTF-16LE, CRLF.
std::string ConfigBytes(const std::u16string& text) {
  // The two byte-order marks are written as literal bytes, then each UTF-16 unit goes low byte
  // first: '{' (0x007B) becomes 7B 00, and 甲 (U+7532) becomes 32 75.
  std::string bytes = "\xFF\xFE\xFF\xFE";
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

// Alpha is in the data set; Beta, watched second, is not.
const std::string kConfigWithAlphaAndBeta = ConfigBytes(
    u"{\r\nDataset test.json\r\nWatch0 00001\r\nWatch1 00002\r\nWatch2 Empty\r\n"
    u"Watch0E Alpha\r\nWatch0S 甲\r\nWatch0T 甲\r\nWatch1E Beta\r\nWatch1S 乙\r\nWatch1T 乙\r\n"
    u"Watch2E Empty\r\nWatch2S Empty\r\nWatch2T Empty\r\n}\r\n{\r\nLanguage English\r\n}\r\n");

// Reads the whole file as raw bytes, so the test can compare them exactly with the expected
// encoding.
std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The pause's clock returns this value, so a test moves time just by assigning to it.
uint64_t g_now = 0;  // the empty pause's clock

// All tests share one application and one screen stack held in static members, so they run in
// order and each must leave only the play screen on the stack.
class LogonDialogs : public ::testing::Test {
 protected:
  // The folder name carries the pid, so runs at the same time never share a Config.txt; the
  // working directory moves there because the program reads and writes Config.txt relative to it.
  static void SetUpTestSuite() {
    s_home = fs::current_path();
    s_folder = fs::temp_directory_path() / ("kavlen-dialogs-" + std::to_string(getpid()));
    fs::create_directories(s_folder);
    fs::current_path(s_folder);
    std::ofstream(s_folder / "Config.txt", std::ios::binary) << kConfigWithAlphaAndBeta;

    for (GameStateID id : {E_SPLASH_STATE, E_LOGIN_STATE}) {
      GameStateRegistry().Register(id, [] { return std::make_shared<CStandInScreen>(); });
    }
    s_app = std::make_shared<CSarvane>();
    s_app->LoadStartResources();
    s_app->Start();
    Step();
    LoadMainScene();
    CGameStateManager::GetInstance().ChangeState(E_PLAY_STATE);
    Step();
  }

  // The last test has already stopped the application, so Stop runs only if it is still running;
  // the working directory goes back home before its folder is removed.
  static void TearDownTestSuite() {
    if (s_app->IsRunning()) s_app->Stop();
    s_app.reset();
    fs::current_path(s_home);
    fs::remove_all(s_folder);
  }

  // What the load screen builds, with the data set made here instead of
  // downloaded (the centre and Alpha) and without the feeds.
  static void LoadMainScene() {
    CSarvane& app = *s_app;
    // One key names the data set, its trading view and its saved state; the unload later saves the
    // watch list under this key in m_SarvaneStateMap.
    app.m_CurrentDataSet = kDataSet;
    app.m_CurrentTradingView = kDataSet;
    app.m_TradingViewMap[kDataSet].m_StringTable[u"Code"] = {u"Code", u"代號", u"代号"};
    app.m_SarvaneStateMap[kDataSet] = DataSetViewState();
    app.CreateOrbitRing();
    // The centre planet has an empty code; Alpha is added after it.
    orbit_test::AddTestPlanet(app, {"", {u"Centre", u"中", u"中"}, 0.2f, 0.0f});
    orbit_test::AddTestPlanet(app, kAlpha);
    BuildPanelsAndBars(app);
    FinishMainScene(app);
  }

  // One update of a sixtieth of a second.
  static void Step() { s_app->Update(1.0f / 60); }
  // The step after the push lets the pushed screen enter and run once before the test inspects it.
  static void Push(GameStateID id) {
    CGameStateManager::GetInstance().PushState(id);
    Step();
  }
  static GameStatePtr Top() { return CGameStateManager::GetInstance().GetCurrentState(); }
  static GameStatePtr Screen(GameStateID id) { return CGameStateManager::GetInstance().FindRegistered(id); }
  // The play screen alone on the stack.
  static void ExpectBackOnPlay() {
    EXPECT_EQ(Top(), Screen(E_PLAY_STATE));
    EXPECT_EQ(CGameStateManager::GetInstance().Stack().size(), 1u);
  }

  // Down then up, like one short key press.
  static void PressEnter() {
    CInput::GetInstance().OnKeyDown(platform::VK_RETURN);
    CInput::GetInstance().OnKeyUp(platform::VK_RETURN);
  }
  // A left click at the window pixel of a 2-D overlay point (38.4 pixels a unit).
  static void Click(float x, float y) {
    // A point is turned into pixels with casts that cut toward zero: OK at (0.1, -0.45) gives px =
    // 512 + 3 = 515 and py = 384 - (-17) = 401, packed as 515 + 401 × 65536 in the message's
    // position word.
    const int px = 512 + static_cast<int>(x * 38.4f);
    const int py = 384 - static_cast<int>(y * 38.4f);
    const intptr_t position = static_cast<intptr_t>(px) | (static_cast<intptr_t>(py) << 16);
    CInput::GetInstance().HandleWindowMessage(platform::WM_LBUTTONDOWN, 0, position);
    CInput::GetInstance().HandleWindowMessage(platform::WM_LBUTTONUP, 0, position);
  }

  // Draws one frame in the given language and reads back 1024 × 768 RGBA pixels, then sets the
  // language back to English so later tests still draw in English.
  static std::vector<uint8_t> DrawnFrame(int language) {
    s_app->m_Language = language;
    s_app->Render();
    std::vector<uint8_t> pixels(1024 * 768 * 4);
    // glFinish makes the frame complete before it is read, and a pack alignment of 1 keeps the
    // rows tightly packed in the buffer.
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    s_app->m_Language = LANGUAGE_ENGLISH;
    return pixels;
  }

  static inline fs::path s_home;
  static inline fs::path s_folder;
  static inline std::shared_ptr<CSarvane> s_app;
};

struct LoginBox {
  GameStateID id;
  float ok_x, ok_y;  // the centre of "OKButton"
  // Marks the box that stays English and ignores Enter; both login-box tests rely on this one
  // flag.
  bool english_only;
};
const LoginBox kLoginBoxes[] = {
    {E_INVALID_LOGIN_STATE, 0.1f, -0.45f, false},
    {E_BLANK_LOGIN_STATE, 0.1f, -0.45f, false},
    {E_TOKEN_EXPIRED_STATE, 0.0f, -1.0f, true},
};

TEST_F(LogonDialogs, LoginBoxesPopOnceOnEnterAndOkWhileTheExpiredTokenBoxWaitsForOk) {
  for (const LoginBox& box : kLoginBoxes) {
    SCOPED_TRACE(box.id);
    Push(box.id);
    ASSERT_EQ(Top(), Screen(box.id));
    EXPECT_TRUE(ActorExists("MsgBox") && ActorExists("OKButton"));
    // The expired-token box is first shown to stay open after Enter by itself.
    if (box.english_only) {
      PressEnter();
      Step();
      ASSERT_EQ(Top(), Screen(box.id)) << "Enter does not close the expired-token box";
    }
    // Enter and the OK click arrive in the same step; a stack of exactly one afterwards shows the
    // box popped only once and the play screen stayed.
    PressEnter();
    Click(box.ok_x, box.ok_y);
    Step();
    ExpectBackOnPlay();
    EXPECT_FALSE(ActorExists("MsgBox") || ActorExists("OKButton"));
  }
}

TEST_F(LogonDialogs, LoginBoxesDrawInTheLanguageExceptTheExpiredTokenBox) {
  for (const LoginBox& box : kLoginBoxes) {
    SCOPED_TRACE(box.id);
    Push(box.id);
    const std::vector<uint8_t> english = DrawnFrame(LANGUAGE_ENGLISH);
    for (int language : {LANGUAGE_CHINESE_T, LANGUAGE_CHINESE_S}) {
      // Every other language draws a different frame, except for the English-only box, whose
      // frames must match English byte for byte.
      EXPECT_EQ(DrawnFrame(language) == english, box.english_only) << "language " << language;
    }
    Click(box.ok_x, box.ok_y);
    Step();
    ExpectBackOnPlay();
  }
}

TEST_F(LogonDialogs, EmptyPauseIgnoresInputAndPopsOnlyAfterTwoSeconds) {
  // Time now comes from g_now: the push happens at 1000, and 3000 is exactly 2000 ms later.
  std::dynamic_pointer_cast<CEmptyState>(Screen(E_EMPTY_STATE))->SetClock([] { return g_now; });
  g_now = 1000;
  Push(E_EMPTY_STATE);
  ASSERT_EQ(Top(), Screen(E_EMPTY_STATE));
  // The pause creates no message box actor.
  EXPECT_EQ(GetActorRegistry().count("MsgBox"), 0u);
  g_now = 3000;
  PressEnter();
  Click(0, 0);
  Step();
  EXPECT_EQ(Top(), Screen(E_EMPTY_STATE)) << "2000 ms is not yet more than 2000 ms";
  s_app->Render();
  // At 3001 the elapsed time is 2001 ms, more than 2000, so the pause pops; at 3002 nothing more
  // pops.
  g_now = 3001;
  Step();
  ExpectBackOnPlay();
  g_now = 3002;
  Step();
  ExpectBackOnPlay();
}

TEST_F(LogonDialogs, LogOutCancelClosesTheBoxAndSceneButtonsUnderItDoNothing) {
  Push(E_LOGOUT_STATE);
  ASSERT_EQ(Top(), Screen(E_LOGOUT_STATE));
  for (const char* actor : {"LogOutMsgBox", "LogOutOKBtn", "CancelBtn"}) EXPECT_TRUE(ActorExists(actor)) << actor;

  // Element 5 of the texture matrix is its y scale, and it is read right after a frame that draws
  // the box's texts.
  s_app->Render();
  GLfloat texture[16];
  glGetFloatv(GL_TEXTURE_MATRIX, texture);
  EXPECT_EQ(texture[5], -1.0f) << "the texture matrix mirrors y again after the texts";

  // A selection of a scene actor under the box must not reach the scene or close the box.
  const auto selected = std::make_shared<CVec2fParameter>(std::make_shared<CVector2D<float>>(0.0f, 0.0f));
  s_app->HandleMessage(MakeMessage(E_ACTOR_SELECTED, FindActor("RedCore"), selected));
  Step();
  EXPECT_EQ(Top(), Screen(E_LOGOUT_STATE));

  // Cancel at (1.5, -0.5): px = 512 + 57 = 569 and py = 384 + 19 = 403.
  Click(1.5f, -0.5f);
  Step();
  ExpectBackOnPlay();
  for (const char* actor : {"LogOutMsgBox", "LogOutOKBtn", "CancelBtn"}) EXPECT_FALSE(ActorExists(actor)) << actor;
}

// Last: it logs out and shuts the application down.
TEST_F(LogonDialogs, LogOutWithOkAndEnterHeldUnloadsOnceSavesEveryWatchEntryAndQuitsWithoutWriting) {
  ASSERT_EQ(s_app->m_WatchList.size(), 2u);
  // Beta, missing from the data set, leaves an empty second entry while Alpha's entry is filled.
  EXPECT_TRUE(s_app->m_WatchList.front() && !s_app->m_WatchList.back()) << "Beta is missing from the data set";
  // The file is removed first, so a later byte-for-byte match shows the unload wrote it again.
  fs::remove(s_folder / "Config.txt");
  // The old camera is kept to show later that the unload made a new one.
  const ActorPtr old_camera = s_app->m_CameraActor;

  Push(E_LOGOUT_STATE);
  // OK at (-1.5, -0.5) comes out at pixel (455, 403).
  Click(-1.5f, -0.5f);  // "Ok" as well, in the same frame
  // Two key-downs and an input update in each of three frames imitate a held, repeating Enter; the
  // checks below still expect a single unload.
  for (int frame = 0; frame < 3; ++frame) {  // held: the key-down repeats
    CInput::GetInstance().OnKeyDown(platform::VK_RETURN);
    CInput::GetInstance().OnKeyDown(platform::VK_RETURN);
    CInput::GetInstance().Update();
    Step();
  }
  CInput::GetInstance().OnKeyUp(platform::VK_RETURN);

  const auto login = std::static_pointer_cast<CStandInScreen>(Screen(E_LOGIN_STATE));
  EXPECT_EQ(Top(), login);
  EXPECT_EQ(CGameStateManager::GetInstance().Stack().size(), 1u);
  // One entry into login in total, so neither the repeated Enter nor the click started a second
  // unload.
  EXPECT_EQ(login->m_Entered, 1) << "one change to the unload, one to the login";

  // The rewritten file is byte-equal to the original, Beta's entries included, though Beta is not
  // in the data set.
  EXPECT_EQ(ReadBytes(s_folder / "Config.txt"), kConfigWithAlphaAndBeta);
  const DataSetViewState& saved = s_app->m_SarvaneStateMap.at(kDataSet);
  // The saved state keeps both watched codes, and also Beta's English name taken from the config.
  EXPECT_EQ(saved.m_WatchCodes, (std::vector<std::u16string>{u"00001", u"00002"}));
  ASSERT_EQ(saved.m_WatchNames.size(), 2u);
  EXPECT_EQ(saved.m_WatchNames[1].m_English, u"Beta");

  // After the unload, only the camera made afresh is left in the actor registry.
  ASSERT_EQ(GetActorRegistry().size(), 1u) << "only the new camera";
  EXPECT_EQ(GetActorRegistry().count("Camera"), 1u);
  EXPECT_NE(s_app->m_CameraActor, old_camera);
  EXPECT_TRUE(s_app->m_PlanetList.empty() && s_app->m_WatchList.empty() && s_app->m_CheckStates.empty() &&
              s_app->m_DataSetTabs.empty() && !s_app->m_SelectedPlanet);
  // The orbit speed and camera size are back at their start-up values.
  EXPECT_FLOAT_EQ(OrbitSpeedFactor, 0.05f);
  EXPECT_FLOAT_EQ(CameraOrthoSize, 14.5f) << "the camera made as at start-up";

  fs::remove(s_folder / "Config.txt");
  s_app->Stop();
  // The file was removed after the unload, so its absence shows that Stop did not write it again.
  EXPECT_FALSE(fs::exists(s_folder / "Config.txt")) << "the unload wrote Config.txt; quitting does not again";
}

}  // namespace
